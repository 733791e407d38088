#pragma once

#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"

namespace velmo {

/// The small panel in which a phone's user chooses the picture quality.
class VelmoPerformanceOptionUIManager : public Component {
public:
    Handle<Button> openSettingButton;
    Handle<Button> closeSettingButton;
    /// Its options stand in the order of `PerformanceOptions`.
    Handle<Dropdown> performanceOptionsDropdown;
    Handle<SceneObject> performanceOption;

private:
    void Start() override { InitUI(); }

    void InitUI();
    void ShowStoredOption() const;
};

} // namespace velmo
