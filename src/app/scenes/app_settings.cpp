#include "app/scenes/app_settings.h"

#include "platform/system/qt/network_http_client.h"

namespace velmo {

namespace {

std::string ReadWebAddress(SettingsFile& file, const std::string& key)
{
    std::string address = file.RequiredText(key);
    if (!IsSafeWebAddress(address))
        file.Fail(key, "must be an https address (plain http is accepted for this machine only)");
    return address;
}

WebSettings ReadWeb(SettingsFile& file)
{
    WebSettings web{ReadWebAddress(file, "web.apiHost"), ReadWebAddress(file, "web.probePage")};
    if (web.apiHost.ends_with('/'))
        web.apiHost.pop_back();
    return web;
}

void ReadDebugSwitches(SettingsFile& file, VelmoConfig& config)
{
    config.debugMode = file.Flag("debug.debugMode");
    config.simulatePlatform =
        static_cast<PlatformEnum>(file.Choice("debug.simulatePlatform", {"UseActual", "Desktop", "Mobile"}));
    config.simulateRole =
        static_cast<RoleEnum>(file.Choice("debug.simulateRole", {"UseApiResult", "Counselor", "Client"}));
    config.connectToTestApiEndpoint = file.Flag("debug.connectToTestApiEndpoint");
    config.debugChatExportOnDisconnected = file.Flag("debug.debugChatExportOnDisconnected");
    config.alwaysShowMobileTrackingDialog = file.Flag("debug.alwaysShowMobileTrackingDialog");
    config.isDisplayDetailedDebugItems = file.Flag("debug.isDisplayDetailedDebugItems");
    config.displayDetailedDebugItemsDuration = static_cast<float>(
        file.Number("debug.displayDetailedDebugItemsDuration", config.displayDetailedDebugItemsDuration, 0.1, 3600));
}

} // namespace

AppSettings ReadAppSettings(SettingsFile& file)
{
    constexpr int mostPlayers = 16;
    AppSettings settings;
    settings.web = ReadWeb(file);

    VelmoConfig& config = *(settings.config = std::make_shared<VelmoConfig>());
    ReadDebugSwitches(file, config);
    config.roomConfig.maxPlayerCount =
        file.Integer("room.maxPlayerCount", config.roomConfig.maxPlayerCount, 1, mostPlayers);

    file.RejectUnreadKeys();
    return settings;
}

} // namespace velmo
