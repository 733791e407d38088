#pragma once

#include "platform/phone/java_bridge.h"

namespace velmo::test {

/// Stands in for the face-mesh plug-in and sends nothing. A test sends its messages with `SendToObject`.
class IdlePlugin : public JavaObject {
public:
    int Call(std::string_view, const std::vector<int>&) override { return 0; }
};

} // namespace velmo::test
