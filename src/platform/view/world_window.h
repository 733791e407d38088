#pragma once

#include "platform/view/input_reader.h"
#include "platform/view/scene_view.h"
#include "platform/view/screen_saver.h"

#include <chrono>

#include <QQuickView>
#include <QTimer>

namespace velmo {

/// Shows a world and steps it at its target frame rate. A timer drives the frames, so they go on while nothing is
/// drawn. Closing the window asks the world to quit.
class WorldWindow : public QQuickView {
    Q_OBJECT

public:
    /// Settles what must be known before the `QGuiApplication` is made.
    static void PrepareProcess();

    /// Throws when the QML cannot be loaded.
    WorldWindow(World& world, const QUrl& content);
    ~WorldWindow() override;

Q_SIGNALS:
    /// The world has finished quitting and gets no more frames.
    void ended();

protected:
    bool event(QEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void FollowScreen();

    World& world_;
    SceneView scene_;
    InputReader inputReader_;
    ScreenSaver screenSaver_;
    QTimer timer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

} // namespace velmo
