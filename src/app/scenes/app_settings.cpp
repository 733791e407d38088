/*
 * Turns the settings file into a typed `AppSettings`, checking values as they are read.
 * `ReadAppSettings` passes the same file through the readers in turn; they report a bad value
 * under its key with `Fail` and count on not continuing after it. Avatars and backgrounds are
 * loaded here as well, so a broken preset file is reported like a wrong setting. The last step
 * rejects keys that no reader asked for.
 */
#include "app/scenes/app_settings.h"

#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/base/format.h"
#include "platform/system/qt/network_http_client.h"
#include "platform/system/text.h"
#include "platform/transport/security/secrets.h"

namespace velmo {

namespace {

std::string ReadWebAddress(SettingsFile& file, const std::string& key)
{
    std::string address = file.RequiredText(key);
    if (!IsSafeWebAddress(address))
        file.Fail(key, "must be an https address (plain http is accepted for this machine only)");
    return address;
}

// The API host and the probe page are required, and the webhook may be left out.
WebSettings ReadWeb(SettingsFile& file)
{
    WebSettings web{ReadWebAddress(file, "web.apiHost"), ReadWebAddress(file, "web.probePage")};
    // One closing slash is dropped, so that a host written with or without it gives the same
    // value.
    if (web.apiHost.ends_with('/'))
        web.apiHost.pop_back();
    // An absent key leaves the webhook empty, but one that is present must pass the same address
    // check.
    if (file.Has("web.failureWebhook"))
        web.failureWebhook = ReadWebAddress(file, "web.failureWebhook");
    return web;
}

/// A key that the servers could never hold is refused here, before a search that they would refuse.
std::string ReadAccessKey(SettingsFile& file)
{
    const std::string key = file.RequiredText("network.accessKey");
    if (key.size() < transport::MinAccessKeySize || key.size() > transport::MaxAccessKeySize)
        file.Fail("network.accessKey",
                  Format("must have {} to {} characters, as the servers' key has", transport::MinAccessKeySize,
                         transport::MaxAccessKeySize));
    return key;
}

// Called once for the matchmaker and once for the relay. Both get the same `network.accessKey`;
// host, port and fingerprint come from the server's own table.
transport::ServerAccess ReadServer(SettingsFile& file, const std::string& table)
{
    constexpr std::size_t fingerprintDigits = 64;
    transport::ServerAccess server{.accessKey = ReadAccessKey(file)};
    server.address.host = file.RequiredText(table + ".host");
    // `Integer` would put its default of 0 in place of a missing port, so absence is checked
    // first.
    if (!file.Has(table + ".port"))
        file.Fail(table + ".port", "is missing");
    // The range of 1 to 65535 is what makes the narrowing cast lossless.
    server.address.port = static_cast<std::uint16_t>(file.Integer(table + ".port", 0, 1, UINT16_MAX));
    // Lowercased before the check, so that capital digits are accepted and the stored form is
    // uniform.
    server.fingerprint = AsciiLower(file.Text(table + ".fingerprint"));
    const bool isHexadecimal = server.fingerprint.find_first_not_of("0123456789abcdef") == std::string::npos;
    // No fingerprint at all is accepted; 63 digits, or 64 characters with a `g` among them, are
    // not.
    if (!server.fingerprint.empty() && (server.fingerprint.size() != fingerprintDigits || !isHexadecimal))
        file.Fail(table + ".fingerprint", "must be 64 hexadecimal digits");
    return server;
}

/// Loads the files that the key lists, or else the ones that ship in a resource folder.
template <class Load>
auto ReadPresets(SettingsFile& file, const std::string& key, const char* resourceFolder, Load load)
{
    std::vector<decltype(load(Path()))> presets;
    std::vector<Path> paths = file.FilePaths(key);
    // The listing of the shipped files is inside the `try` too, so its failure also names the key.
    try {
        if (paths.empty())
            paths = ResourceFiles(resourceFolder);
        std::ranges::transform(paths, std::back_inserter(presets), load);
    } catch (const std::runtime_error& error) {
        file.Fail(key, error.what());
    }
    return presets;
}

void ReadDebugSwitches(SettingsFile& file, VelmoConfig& config)
{
    config.debugMode = file.Flag("debug.debugMode");
    // The result of `Choice` is cast straight to the enum, so the names here must keep the order
    // of the enumerators. The same holds for the role below.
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
    settings.network = {ReadServer(file, "network.matchmaker"), ReadServer(file, "network.relay")};
    settings.tracker.Read(file);

    VelmoConfig& config = *(settings.config = std::make_shared<VelmoConfig>());
    ReadDebugSwitches(file, config);
    // Derived from the API address, not read from the file, so the two cannot disagree.
    config.backendOnThisMachine = IsLoopbackWebAddress(settings.web.apiHost);
    config.roomConfig.maxPlayerCount =
        file.Integer("room.maxPlayerCount", config.roomConfig.maxPlayerCount, 1, mostPlayers);

    config.avatarConfig.presetAvatarList = ReadPresets(file, "presets.avatars", "avatars", LoadVrm);
    config.backgroundConfig.presetBackgroundList =
        ReadPresets(file, "presets.backgrounds", "backgrounds", Sprite::FromFile);

    // Must stay behind all the reads: a key read after this would be rejected as unknown.
    file.RejectUnreadKeys();
    return settings;
}

} // namespace velmo
