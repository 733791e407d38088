#include "platform/view/world_window.h"

#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>

namespace velmo {

namespace {

/// After a stall, time in the world moves on by at most this much.
constexpr float LongestFrameSeconds = 1.0F / 3;

constexpr const char* ColourEmojiFamily = "Noto Color Emoji";

/// For a character that its font lacks, Qt takes the first font in the system's order that has it, and a plain font
/// there draws many emoji as outlines beside the coloured ones. The colour font now comes first after each family.
void PreferColourEmoji()
{
    const QString emoji = ColourEmojiFamily;
    if (!QFontDatabase::hasFamily(emoji))
        return;
    for (const QString& family : QFontDatabase::families()) {
        if (family != emoji && !QFont::substitutes(family).contains(emoji))
            QFont::insertSubstitution(family, emoji);
    }
}

} // namespace

void WorldWindow::PrepareProcess()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Distance fields take long to make for Japanese glyphs and blur their thin strokes.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

WorldWindow::WorldWindow(World& world, const QUrl& content)
    : world_(world)
    , scene_(world, *engine())
    , inputReader_(*this, scene_)
{
    PreferColourEmoji();
    setResizeMode(SizeRootObjectToView);
    FollowScreen();
    engine()->addImportPath("qrc:/");
    setSource(content);
    if (status() != Ready)
        throw std::runtime_error(Format("cannot load {}", content.toString().toStdString()));

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WorldWindow::RunFrame);
    timer_.start(0);
}

WorldWindow::~WorldWindow()
{
    // The items refer to the scene's views, which end before the base class would delete them.
    delete rootObject();
}

bool WorldWindow::event(QEvent* event)
{
    if (event->type() != QEvent::Close || world_.HasQuit())
        return QQuickView::event(event);
    world_.RequestQuit();
    event->ignore();
    return true;
}

void WorldWindow::RunFrame()
{
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
    world_.screen.size = {width(), height()};
    world_.Step(std::min(elapsed.count(), LongestFrameSeconds));
    FollowScreen();
    scene_.Refresh();
    if (world_.HasQuit()) {
        Q_EMIT ended();
        return;
    }

    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / world_.screen.targetFrameRate;
    nextFrame_ = std::max(nextFrame_ + period, Clock::now());
    timer_.start(std::chrono::round<std::chrono::milliseconds>(std::max(nextFrame_ - Clock::now(), {})));
}

void WorldWindow::FollowScreen()
{
    screenSaver_.KeepAwake(world_.screen.sleepTimeout == SleepTimeout::Never);
    if (const std::optional<ScreenSize> size = std::exchange(world_.screen.requestedSize, std::nullopt)) {
        setWindowStates(Qt::WindowNoState);
        resize(size->width, size->height);
        world_.screen.size = *size;
    }
}

} // namespace velmo
