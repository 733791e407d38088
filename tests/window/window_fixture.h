#pragma once

#include "simulation/simulation.h"
#include "window_driver/window_driver.h"

#include <QApplication>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace velmo::test {

/// Lets a test open real windows.
struct WindowTest : testing::Test {
    WindowTest()
    {
        WorldWindow::PrepareProcess();
        qt.emplace(argc, &program);
    }

    int argc = 1;
    char* program = const_cast<char*>("test-window");
    std::optional<QApplication> qt;
};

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
