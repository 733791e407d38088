#pragma once

#include <string>
#include <vector>

class QQuickWindow;

namespace velmo::test {

/// One line for each usable control that has no accessible name, is too small to touch or lies under another, and for
/// each control or text that reaches out of the window.
std::vector<std::string> LayoutFaults(const QQuickWindow& window);

} // namespace velmo::test
