#pragma once

#include "platform/controls/control.h"

#include <vector>

namespace velmo {

/// Moves the keyboard focus round a fixed list of controls with Tab and Shift+Tab. It moves on from the control
/// that it selected last, wherever the pointer has put the focus since.
class TabNavigation : public Component {
public:
    std::vector<Handle<Control>> selectables;

private:
    void OnEnable() override { index = 0; }
    void Update() override;

    int index = 0;
};

} // namespace velmo
