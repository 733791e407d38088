/*
 * Writes the preset avatars and backgrounds to disk. An avatar goes from its character to a
 * figure, then to a portrait of that figure, and both end up in one VRM file; a background goes
 * from an SVG drawing through an image to JPEG bytes. Avatars are made in parallel, backgrounds
 * one after another.
 */
#include "tools/presets/presets.h"

#include "tools/presets/portrait.h"
#include "tools/presets/vrm_writer.h"

#include <future>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace velmo::presets {

namespace {

constexpr QSize BackgroundSize{1920, 1080};
constexpr int JpegQuality = 95;

void MakeFolder(const Path& folder)
{
    // An existing folder is not an error here, so repeated runs pass.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FileError(folder, error.message());
}

void MakeAvatar(const Path& folder, const Character& character)
{
    const Figure figure = BuildFigure(character);
    const Picture thumbnail = RenderPortrait(figure, character.backdrop);
    WriteFileAtomically(folder / (character.fileName + ".vrm"), WriteVrm(figure, character.title, thumbnail));
}

QImage RenderDrawing(const Path& drawing)
{
    QSvgRenderer renderer(QByteArray::fromStdString(std::string(AsText(ReadFile(drawing)))));
    if (!renderer.isValid())
        throw FileError(drawing, "not an SVG drawing");
    QImage image(BackgroundSize, QImage::Format_RGB32);
    // JPEG has no transparency, so whatever a drawing leaves bare comes out white.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

void MakeAvatars(const Path& folder)
{
    MakeFolder(folder);
    std::vector<std::future<void>> jobs;
    // `std::async` copies the folder and the character, so a job does not depend on the loop
    // variable.
    for (const Character& character : Cast())
        jobs.push_back(std::async(std::launch::async, MakeAvatar, folder, character));
    // `get` rethrows a job's exception. The futures left over then wait for their jobs as they are
    // destroyed, so no job outlives this call.
    for (std::future<void>& job : jobs)
        job.get();
}

void MakeBackgrounds(const Path& folder, const std::vector<Path>& drawings)
{
    MakeFolder(folder);
    for (const Path& drawing : drawings) {
        // Only the file name counts: "dawn.svg" becomes "dawn.jpg", and drawings of the same name
        // from two folders would overwrite each other.
        const Path file = folder / drawing.filename().replace_extension(".jpg");
        QBuffer jpeg;
        if (!RenderDrawing(drawing).save(&jpeg, "JPEG", JpegQuality))
            throw FileError(file, "cannot be encoded");
        WriteFileAtomically(file, AsBytes(jpeg.data().toStdString()));
    }
}

} // namespace velmo::presets
