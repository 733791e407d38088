#pragma once

#include "platform/base/format.h"
#include "simulation/simulation.h"
#include "support/qt_application.h"
#include "window_driver/window_driver.h"

#include <QApplication>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace velmo::test {

inline testing::Environment* const qtOfTheProcess =
    AddQtApplication<QApplication>("test-window", WorldWindow::PrepareProcess);

/// A scene and the size of its window, for the tests that run at several.
struct Shape {
    const char* scene;
    int width;
    int height;

    std::string Name() const { return Format("{}{}x{}", scene, width, height); }
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name(); }
};

/// Lets a test open real windows, on the process's one application.
struct WindowTest : testing::Test { };

/// The real window on a simulated application. The simulation runs while the driver waits, and a warning from QML
/// fails the test.
struct AppWindowTest : WindowTest {
    void Open(SimulatedApp& app, ScreenSize size)
    {
        app.world.screen.requestedSize = size;
        window.emplace(app.world, QUrl("qrc:/Velmo/Main.qml"));
        QObject::connect(window->engine(), &QQmlEngine::warnings,
                         [](const QList<QQmlError>& errors) { ADD_FAILURE() << qPrintable(errors[0].toString()); });
        window->show();
        driver.emplace(app.world, *window);
        window->requestActivate();
        driver->WaitUntil("the window's focus", [this] { return window->isActive(); });
        driver->watch = [this] { simulation.Step(); };
    }

    Simulation simulation;
    std::optional<WorldWindow> window;
    std::optional<WindowDriver> driver;
};

} // namespace velmo::test
