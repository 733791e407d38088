/*
 * Draws a contact sheet of avatars, one row for each file and one column for each entry of
 * `Columns`. `WriteAvatarSheet` checks the output format and lets `DrawRow` render each file in a
 * `Studio` of its own. It then pastes the finished rows under the headings and writes the encoded
 * picture in one go. A `Studio` measures the avatar once when it is built, and `Take` uses those
 * heights to frame each cell. The Qt application must exist before text is drawn and until drawing
 * is over.
 */
#include "tools/avatar_sheet.h"

#include "platform/avatar/blend_shape_proxy.h"
#include "platform/avatar/body_solver.h"
#include "platform/avatar/build_avatar.h"
#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/render/camera.h"
#include "platform/render/software/software_renderer.h"
#include "platform/scene/world.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace velmo::tools {

namespace {

using enum BlendShapePreset;

constexpr int CellSize = 256;
constexpr int HeadingHeight = 36;
// The files' names stand at the left of their rows.
constexpr int LabelWidth = 240;
constexpr int LabelMargin = 12;
const QColor Background(0xDD, 0xE6, 0xE4);
constexpr float CameraDistance = 3;

// The defaults describe a close-up of the resting face, so an entry names just what differs from
// that.
struct Column {
    const char* heading;
    BlendShapePreset shape = Neutral;
    Vector3 headAngles;
    bool wholeFigure = false;
};

// The order here is the order on the sheet, for cells and headings alike, and the number of
// entries sets the sheet's width. An entry added here needs no other change.
constexpr Column Columns[]{
    {"Neutral"},
    {"Blink", Blink},
    {"A", A},
    {"I", I},
    {"U", U},
    {"E", E},
    {"O", O},
    {"Joy", Joy},
    {"Angry", Angry},
    {"Sorrow", Sorrow},
    {"Fun", Fun},
    {"Turned", Neutral, {8, 35, 5}},
    {"Figure", Neutral, {}, true},
};

/// One avatar in a world of its own, with a camera facing it.
class Studio {
public:
    // Sets the avatar up and measures it. The head bone's height is read before `Take` first turns
    // the head or moves the camera.
    explicit Studio(const std::shared_ptr<const AvatarModel>& model)
    {
        BuildAvatar(avatar_, model);
        auto& animator = *avatar_.GetComponent<Animator>();
        animator.controller = AnimatorController::Relaxed();
        solver_.head = {headTarget_, 0, 1};
        solver_.plantFeet = false;
        camera_.lens.orthographic = true;
        camera_.GetTransform().SetLocalEulerAngles({0, 180, 0});
        neck_ = animator.GetBoneTransform(HumanBone::Head)->Position().y;
        // Must stay ahead of the first `Take`, which moves the camera that `HighestPoint` captures
        // through. `SmallestHead` keeps the head's height in `Take` at 0.15 or more, even if no
        // vertex lies above the head bone; otherwise the view could shrink to nothing.
        top_ = std::max(HighestPoint(), neck_ + SmallestHead);
    }

    Shot Take(const Column& column)
    {
        // Frames from `bottom` to a little above the head. With the neck at 1.3 and the top at
        // 1.5, `head` is 0.2 and a close-up spans 1.2 to 1.524. Half of that, 0.162, is the
        // orthographic size, and the camera stands at the middle, 1.362. The whole figure starts
        // at -0.04 instead, which leaves a margin below the feet.
        const float head = top_ - neck_;
        const float bottom = column.wholeFigure ? -0.2F * head : neck_ - 0.5F * head;
        camera_.lens.orthographicSize = (top_ + 0.12F * head - bottom) / 2;
        camera_.GetTransform().localPosition = {0, bottom + camera_.lens.orthographicSize, CameraDistance};
        // Set for every column, so a turned head does not carry over into the next one. The solver
        // has to run after this and before the capture to bring the pose in line.
        headTarget_.SetLocalEulerAngles(column.headAngles);
        solver_.Solve();

        auto& face = *avatar_.GetComponent<BlendShapeProxy>();
        // The shape is at full weight just for the capture and goes back to 0 afterwards;
        // otherwise the shapes of earlier columns would add up on the face.
        face.ImmediatelySetValue(column.shape, 1);
        Shot shot = camera_.Capture();
        face.ImmediatelySetValue(column.shape, 0);
        return shot;
    }

private:
    static constexpr float SmallestHead = 0.15F;

    /// While the camera still stands on the floor.
    float HighestPoint() const
    {
        float highest = 0;
        std::vector<Vertex> vertices;
        // Uses deformed vertices, so the height is that of the posed avatar with its hair, not of
        // the stored mesh.
        for (const PosedMesh& mesh : camera_.Capture().meshes) {
            mesh.Deform(vertices);
            for (const Vertex& vertex : vertices)
                highest = std::max(highest, vertex.position.y);
        }
        return highest;
    }

    // The references below point into `world_`, so it has to be declared first. Members are built
    // in this order and destroyed in reverse, which ends `scope_` before the world goes.
    World world_;
    World::Scope scope_{world_};
    SceneObject& avatar_ = world_.Root().AddChild("Avatar");
    BodySolver& solver_ = avatar_.AddComponent<BodySolver>();
    Transform& headTarget_ = world_.Root().AddChild("HeadTarget").transform;
    Camera& camera_ = world_.Root().AddChild("Camera").AddComponent<Camera>();
    float neck_ = 0;
    float top_ = 0;
};

/// Qt draws text only inside an application, which needs no display.
std::unique_ptr<QGuiApplication> StartQt()
{
    // Static because `QGuiApplication` keeps references to the count and the arguments for as long
    // as it lives.
    static char name[] = "velmo-tools";
    static char* arguments[]{name, nullptr};
    static int count = 1;
    // Read when the application is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Null means that an application already exists and is used as it is. Otherwise the caller
    // owns the new one and must hold it while drawing.
    return QGuiApplication::instance() ? nullptr : std::make_unique<QGuiApplication>(count, arguments);
}

// The image borrows the pixels without copying them, so `picture` must outlive it. Four bytes a
// pixel also meet Qt's rule that rows are aligned to 32 bits.
QImage ViewOf(Picture& picture)
{
    return {picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBA8888};
}

/// What the name's extension asks for, which Qt must be able to write.
QByteArray FormatOf(const Path& output)
{
    // "sheet.PNG" has the extension ".PNG", which becomes "png". A name without an extension gives
    // an empty format and is refused below.
    const QByteArray format = QByteArray::fromStdString(output.extension().string()).mid(1).toLower();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        QStringList known;
        for (const QByteArray& writable : QImageWriter::supportedImageFormats())
            known << QString::fromLatin1(writable);
        // Only the separators carry a dot, so the first format gets its own: "." and "bmp, .jpg"
        // make ".bmp, .jpg".
        throw FileError(output, "the name must end in a picture format: ." + known.join(", .").toStdString());
    }
    return format;
}

/// One avatar's cells, side by side.
QImage DrawRow(SoftwareRenderer& renderer, const Path& file)
{
    Studio studio(LoadVrm(file));
    QImage row(CellSize * static_cast<int>(std::size(Columns)), CellSize, QImage::Format_RGBA8888);
    row.fill(Background);
    QPainter painter(&row);
    for (int column = 0; column < std::ssize(Columns); ++column) {
        // Kept in a variable because `ViewOf` merely borrows its pixels until `drawImage` has
        // copied them.
        Picture cell = renderer.DrawPicture(studio.Take(Columns[column]), CellSize, CellSize);
        painter.drawImage(column * CellSize, 0, ViewOf(cell));
    }
    return row;
}

// Encodes into memory, so an encoder that fails does so before the output file is touched.
Bytes Encode(const QImage& sheet, const QByteArray& format, const Path& output)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // JPEG keeps no transparency, and the sheet has none to keep.
    if (!writer.write(sheet.convertToFormat(QImage::Format_RGB32)))
        throw FileError(output, writer.errorString().toStdString());
    return {encoded.begin(), encoded.end()};
}

} // namespace

std::vector<std::string> WriteAvatarSheet(const Path& output, const std::vector<Path>& files)
{
    // Declared first so that it is destroyed last, after the images, the font and the painter.
    const auto qt = StartQt();
    // Checked before any avatar is loaded, so a wrong name fails at once and not after all the
    // drawing.
    const QByteArray format = FormatOf(output);

    SoftwareRenderer renderer;
    std::vector<std::string> skipped;
    std::vector<std::pair<Path, QImage>> rows;
    for (const Path& file : files) {
        // A file that throws costs its own row and nothing else; its message goes to the caller
        // through `skipped`.
        try {
            rows.emplace_back(file, DrawRow(renderer, file));
        } catch (const std::exception& error) {
            skipped.emplace_back(error.what());
        }
    }
    if (rows.empty())
        throw FileError(output, "no avatar could be drawn");

    // The height is known only now, as skipped files take no row. With 13 columns and two rows the
    // sheet is 240 + 13 * 256 = 3568 wide and 36 + 2 * 256 = 548 high.
    QImage sheet(LabelWidth + CellSize * static_cast<int>(std::size(Columns)),
                 HeadingHeight + CellSize * static_cast<int>(rows.size()), QImage::Format_RGBA8888);
    sheet.fill(Background);
    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(HeadingHeight * 2 / 3);
    painter.setFont(font);
    for (int column = 0; column < std::ssize(Columns); ++column)
        painter.drawText(LabelWidth + column * CellSize, 0, CellSize, HeadingHeight, Qt::AlignCenter,
                         Columns[column].heading);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [file, picture] = rows[row];
        const int top = HeadingHeight + row * CellSize;
        painter.drawText(QRect(LabelMargin, top, LabelWidth - 2 * LabelMargin, CellSize),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere,
                         QString::fromStdString(file.filename().string()));
        painter.drawImage(LabelWidth, top, picture);
    }
    // The painter must let go of the sheet before it is read for encoding.
    painter.end();
    WriteFileAtomically(output, Encode(sheet, format, output), FileReaders::AsUmaskAllows);
    return skipped;
}

} // namespace velmo::tools
