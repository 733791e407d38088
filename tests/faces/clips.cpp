/*
 * Passes raw 8-bit grey pictures between the tests and an ffmpeg process over a pipe. On the way
 * in, ffmpeg scales and pads to one fixed size, so that every picture is the same number of bytes
 * and needs no header. On the way out, the first picture gives the size for all. Both directions
 * end in `Finish`, which turns a failure of ffmpeg into an exception.
 */
#include "faces/clips.h"

#include "platform/base/format.h"

#include <cstdio>
#include <memory>

namespace velmo::test {

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

using Pipe = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Pipe StartFfmpeg(const std::string& arguments, const char* direction)
{
    // popen hands the text to a shell, which is why paths have to go through `Quoted`. The deleter
    // closes the pipe when an exception cuts the work short; the exit status is then ignored.
    Pipe pipe(popen(("ffmpeg -nostdin -v error " + arguments).c_str(), direction), pclose);
    if (!pipe)
        throw std::runtime_error("ffmpeg cannot be started");
    return pipe;
}

void Finish(Pipe pipe, const Path& video)
{
    // Released first, or the deleter would close the pipe a second time. pclose waits for ffmpeg,
    // so a written video is complete after this.
    if (pclose(pipe.release()) != 0)
        throw FileError(video, "ffmpeg has failed");
}

std::string Quoted(const Path& path)
{
    // Within single quotes only the quote itself is special to the shell: it's becomes 'it'\''s'.
    // An absolute path also cannot be taken for an option.
    std::string quoted = "'";
    for (const char letter : std::filesystem::absolute(path).string())
        quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
}

} // namespace

void ForEachPicture(const Path& video, std::string_view filter,
                    const std::function<void(const vision::GrayImage&)>& visit)
{
    Pipe pipe = StartFfmpeg(Format("-i {0} -vf '{1},scale={2}:{3}:force_original_aspect_ratio=decrease,"
                                   "pad={2}:{3}:-1:-1' -f rawvideo -pix_fmt gray -",
                                   Quoted(video), filter, Width, Height),
                            "r");
    vision::GrayImage picture{Width, Height, Bytes(Width * Height)};
    // Asked for as one item, a picture counts only when it is whole. The buffer is used again for
    // the next one, so `visit` must copy what it wants to keep.
    while (std::fread(picture.pixels.data(), picture.pixels.size(), 1, pipe.get()) == 1)
        visit(picture);
    Finish(std::move(pipe), video);
}

const vision::GrayImage& Portrait()
{
    // Decoded once, on the first call. The crop of 400 x 225 is 16:9 already, so it grows by 3.2
    // to 1280 x 720 without padding.
    static const vision::GrayImage portrait = [] {
        vision::GrayImage only;
        ForEachPicture("/usr/lib/python3/dist-packages/imageio/resources/images/astronaut.png", "crop=400:225:24:10",
                       [&](const vision::GrayImage& picture) { only = picture; });
        return only;
    }();
    return portrait;
}

void WriteVideo(const Path& video, std::span<const vision::GrayImage> pictures)
{
    // Needs at least one picture, because the size is taken from the first.
    Pipe pipe =
        StartFfmpeg(Format("-f rawvideo -pix_fmt gray -s {}x{} -r {} -i - -pix_fmt yuv420p -preset ultrafast -y {}",
                           pictures.front().width, pictures.front().height, PicturesPerSecond, Quoted(video)),
                    "w");
    for (const vision::GrayImage& picture : pictures)
        std::fwrite(picture.pixels.data(), picture.pixels.size(), 1, pipe.get());
    Finish(std::move(pipe), video);
}

} // namespace velmo::test
