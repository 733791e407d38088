/*
 * Shows the stored picture-quality option in a dropdown, opens and closes the panel around it, and
 * passes a newly chosen index on to the performance manager.
 */
#include "ui/performance/velmo_performance_option_ui_manager.h"

#include "room/performance/velmo_mobile_performance_manager.h"

namespace velmo {

void VelmoPerformanceOptionUIManager::InitUI()
{
    ShowStoredOption();
    performanceOption->SetActive(false);
    openSettingButton->onClick.Subscribe(this, [this] {
        // The manager's own buttons may have changed it since.
        ShowStoredOption();
        performanceOption->SetActive(true);
        performanceOptionsDropdown->Select();
    });
    closeSettingButton->onClick.Subscribe(this, [this] { performanceOption->SetActive(false); });
    performanceOptionsDropdown->onValueChanged.Subscribe(
        this, [](int value) { VelmoMobilePerformanceManager::Instance()->SetPerformanceOption(value); });
}

void VelmoPerformanceOptionUIManager::ShowStoredOption() const
{
    // Set without notifying, so that showing the stored option does not come back through
    // onValueChanged as a new choice.
    performanceOptionsDropdown->SetValueWithoutNotify(static_cast<int>(VelmoMobilePerformanceManager::StoredOption()));
}

} // namespace velmo
