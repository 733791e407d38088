/*
 * Settles which platform the application behaves as and guards the debug settings that change at
 * run time.
 */
#include "core/config/velmo_config.h"

#include "platform/base/log.h"
#include "platform/system/app_info.h"

namespace velmo {

PlatformEnum VelmoConfig::Platform() const
{
    // The order decides: the choice for this run beats the simulated platform, which beats the
    // real one.
    if (platformForThisRun != PlatformEnum::UseActual)
        return platformForThisRun;
    if (debugMode && simulatePlatform != PlatformEnum::UseActual)
        return simulatePlatform;

    const RuntimePlatform actual = App().platform;
    const bool mobile = actual == RuntimePlatform::Android || actual == RuntimePlatform::Ios;
    if (showPlatformLog) {
        log::Info("Running on platform: {}", ToString(actual));
        log::Info("{}", mobile ? "This is a mobile platform." : "This is not a mobile platform.");
    }
    return mobile ? PlatformEnum::Mobile : PlatformEnum::Desktop;
}

void VelmoConfig::CheckPlatform()
{
    // The flag is raised for this one call, so ordinary calls of Platform stay silent. An override
    // returns before the detailed lines, and then only the result is logged.
    showPlatformLog = true;
    log::Info("プラットフォーム判定={0}", ToString(Platform()));
    showPlatformLog = false;
}

void VelmoConfig::SetSimulateRole(RoleEnum role)
{
    if (!debugMode) {
        log::Error("非デバッグモード中 役割シミュレーションは機能しない");
        return;
    }
    if (!backendOnThisMachine) {
        log::Error("このマシン上のサーバー以外では役割シミュレーションは機能しない");
        return;
    }
    // Reached only after both checks; a refused call leaves the earlier role in place.
    simulateRole = role;
    log::Info("役割シミュレーションを変更 => {0}", ToString(role));
}

void VelmoConfig::UpdateIsDisplayDetailedDebugItems(bool value)
{
    log::Info("詳細デバッグUI表示フラグ更新 -> [{0}] ", value);
    isDisplayDetailedDebugItems = value;
}

} // namespace velmo
