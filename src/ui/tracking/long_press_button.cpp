/*
 * Times a press frame by frame: the pointer events start and reset the timer, and `Update` raises
 * the event and flips the debug items when their limits are reached, once each per press.
 */
#include "ui/tracking/long_press_button.h"

#include "core/game/velmo_game_manager.h"
#include "platform/controls/press_area.h"

namespace velmo {

void LongPressButton::OnCreate()
{
    PressArea& area = *Object().GetComponent<PressArea>();
    area.onPointerDown.Subscribe(this, &LongPressButton::OnPointerDown);
    area.onPointerUp.Subscribe(this, &LongPressButton::OnPointerUp);
}

void LongPressButton::OnPointerDown()
{
    pointerDown = true;
    log::Info("OnPointerDown");
}

void LongPressButton::OnPointerUp()
{
    pointerDown = false;
    pointerDownTimer = 0;
    _longPressEventExecuted = false;
    _veryLongPressEventExecuted = false;
    log::Info("OnPointerUp");
}

void LongPressButton::Update()
{
    if (!pointerDown)
        return;
    pointerDownTimer += GetWorld().DeltaTime();
    // This return also holds back the toggle below: with a duration under `requiredHoldTime` it
    // still waits for the long press.
    if (pointerDownTimer < requiredHoldTime)
        return;

    if (!std::exchange(_longPressEventExecuted, true)) {
        OnLongPress.Raise();
        log::Info("Long press detected.");
    }

    VelmoConfig& config = VelmoGameManager::Instance()->Config();
    // The exchange comes last, so the mark is set only once the duration is reached.
    if (config.DebugMode() && pointerDownTimer >= config.DisplayDetailedDebugItemsDuration()
        && !std::exchange(_veryLongPressEventExecuted, true)) {
        log::Info("超ロングタップを検知");
        config.UpdateIsDisplayDetailedDebugItems(!config.IsDisplayDetailedDebugItems());
    }
}

} // namespace velmo
