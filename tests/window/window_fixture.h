#pragma once

#include "platform/view/world_window.h"

#include <QApplication>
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

} // namespace velmo::test
