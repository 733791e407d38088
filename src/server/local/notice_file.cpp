/*
 * Keeps a file of whole lines by cutting it back whenever a write stops halfway. Opening finds the
 * last line break and drops what follows it; each append notes the size beforehand and returns to
 * it on failure. A cut that fails is remembered in `unfinishedFrom_` and blocks later appends
 * until it succeeds.
 */
#include "server/local/notice_file.h"

#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

std::string Cause(int error)
{
    return std::generic_category().message(error);
}

/// The length of the file up to and with its last line break; `size` when it ends with one. -1 on an error.
long long EndOfLastLine(int descriptor, long long size)
{
    std::array<char, 4096> block{};
    // Reads blocks from the end backwards, so a long file costs little when its last line break is
    // near the end. For "ab\ncd" the size is 5, the break is at index 2, and the result is 3.
    for (long long end = size; end > 0;) {
        const long long start = std::max(0LL, end - static_cast<long long>(block.size()));
        const ssize_t read = pread(descriptor, block.data(), static_cast<std::size_t>(end - start), start);
        if (read < 0 && errno == EINTR)
            continue;
        if (read != end - start)
            return -1;
        for (long long at = end; at > start; --at) {
            if (block[static_cast<std::size_t>(at - start - 1)] == '\n')
                return at;
        }
        end = start;
    }
    // Without any line break the whole content is one unfinished line, and an empty file is
    // already whole.
    return 0;
}

} // namespace

// O_APPEND puts each write at the current end, so no seek is needed after a cut.
NoticeFile::NoticeFile(Path path)
    : path_(std::move(path))
    , descriptor_(open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600))
{
    if (descriptor_ < 0)
        throw FileError(path_, Cause(errno));
    struct stat status { };
    const long long size = fstat(descriptor_, &status) == 0 ? status.st_size : -1;
    const long long whole = size < 0 ? -1 : EndOfLastLine(descriptor_, size);
    if (whole < 0 || (whole < size && !CutBackTo(whole))) {
        // Saved first, as `close` may change errno.
        const int cause = errno;
        close(descriptor_);
        throw FileError(path_, Cause(cause));
    }
    if (whole < size)
        log::Warning("{}: cut off an unfinished last line of {} bytes", path_.string(), size - whole);
}

NoticeFile::~NoticeFile()
{
    close(descriptor_);
}

bool NoticeFile::Append(std::string_view line)
{
    if (unfinishedFrom_ >= 0 && !CutBackTo(unfinishedFrom_))
        return Refuse(errno);
    struct stat status { };
    if (fstat(descriptor_, &status) != 0)
        return Refuse(errno);

    std::string text(line);
    text += '\n';
    // A write may take only part of the text, so the loop goes on with the rest.
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = write(descriptor_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A full disk often takes the first part of a line and then nothing more.
            const int cause = written < 0 ? errno : ENOSPC;
            // If this cut fails too, it leaves its target in `unfinishedFrom_` for the next
            // append.
            CutBackTo(status.st_size);
            return Refuse(cause);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (refusing_)
        log::Warning("{}: taking notices again", path_.string());
    refusing_ = false;
    return true;
}

bool NoticeFile::CutBackTo(long long end)
{
    while (ftruncate(descriptor_, end) != 0) {
        if (errno != EINTR) {
            unfinishedFrom_ = end;
            return false;
        }
    }
    unfinishedFrom_ = -1;
    return true;
}

bool NoticeFile::Refuse(int cause)
{
    // Warns once per run of failures; the next line that is written clears the flag.
    if (!refusing_)
        log::Warning("{}: refusing notices, as they cannot be written: {}", path_.string(), Cause(cause));
    refusing_ = true;
    return false;
}

} // namespace velmo
