#pragma once

#include "common/platform_enum.h"
#include "common/role_enum.h"
#include "core/config/avatar_config.h"
#include "core/config/background_config.h"
#include "core/config/room_config.h"

namespace velmo {

/// The application's configuration. The fields hold what is stored; read them through the accessors, because every
/// switch but the chat export takes effect only in debug mode. Changes at run time are not written back.
class VelmoConfig {
public:
    bool debugMode = false;
    PlatformEnum simulatePlatform = PlatformEnum::UseActual;
    RoleEnum simulateRole = RoleEnum::UseApiResult;
    bool connectToTestApiEndpoint = false;
    bool debugChatExportOnDisconnected = false;
    bool alwaysShowMobileTrackingDialog = false;
    bool isDisplayDetailedDebugItems = false;
    /// Seconds of the long press that toggles the detailed debug items.
    float displayDetailedDebugItemsDuration = 10;
    BackgroundConfig backgroundConfig;
    AvatarConfig avatarConfig;
    RoomConfig roomConfig;

    /// The platform chosen on the command line for this one run. It needs no debug mode.
    PlatformEnum platformForThisRun = PlatformEnum::UseActual;
    /// The back-end runs on this machine, as the local server's does. A simulated role needs it too: against an
    /// operator's back-end it would let any client host its room as the counselor.
    bool backendOnThisMachine = false;

    bool DebugMode() const { return debugMode; }

    /// `Desktop` or `Mobile`.
    PlatformEnum Platform() const;
    /// Logs how `Platform` decides.
    void CheckPlatform();

    RoleEnum SimulateRole() const { return debugMode && backendOnThisMachine ? simulateRole : RoleEnum::UseApiResult; }
    /// Refused outside debug mode, and with a back-end elsewhere.
    void SetSimulateRole(RoleEnum role);

    bool ConnectToTestApiEndpoint() const { return debugMode && connectToTestApiEndpoint; }
    bool DebugChatExportOnDisconnected() const { return debugChatExportOnDisconnected; }
    bool AlwaysShowMobileTrackingDialog() const { return debugMode && alwaysShowMobileTrackingDialog; }

    bool IsDisplayDetailedDebugItems() const { return debugMode && isDisplayDetailedDebugItems; }
    void UpdateIsDisplayDetailedDebugItems(bool value);
    float DisplayDetailedDebugItemsDuration() const { return displayDetailedDebugItemsDuration; }

private:
    bool showPlatformLog = false;
};

} // namespace velmo
