/*
 * Claims Tab in each frame unless the list is empty or a modal layer covers this object.
 */
#include "ui/controls/tab_navigation.h"

#include "platform/controls/modal_layer.h"
#include "platform/scene/world.h"

namespace velmo {

void TabNavigation::Update()
{
    if (selectables.empty() || ModalLayer::Covers(Object()))
        return;
    Input& input = GetWorld().input;
    input.CaptureTab();
    if (!input.WentDown(Key::Tab))
        return;
    const auto count = static_cast<int>(selectables.size());
    // Adding `count - 1` steps back without going negative: with 3 controls, Shift+Tab from 0
    // gives (0 + 2) % 3 = 2.
    index = (index + (input.IsHeld(Key::Shift) ? count - 1 : 1)) % count;
    selectables[index]->Select();
}

} // namespace velmo
