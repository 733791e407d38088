#pragma once

#include "core/config/velmo_config.h"
#include "platform/system/settings_file.h"
#include "platform/transport/server_access.h"
#include "tracking/desktop/tracker_settings.h"

namespace velmo {

/// The addresses of the operator's web servers.
struct WebSettings {
    /// Scheme and host of the back-end, without a closing slash.
    std::string apiHost;
    std::string probePage;
    /// Where debug mode reports a failed room entry; may be empty.
    std::string failureWebhook;
};

/// The servers through which rooms are found and reached.
struct NetworkSettings {
    transport::ServerAccess matchmaker;
    transport::ServerAccess relay;
};

/// Everything in the configuration file; config/velmo.toml explains each key.
struct AppSettings {
    std::shared_ptr<VelmoConfig> config;
    WebSettings web;
    NetworkSettings network;
    TrackerSettings tracker;
};

/// Throws `SettingsError` for a missing, wrong or unknown key.
AppSettings ReadAppSettings(SettingsFile& file);

} // namespace velmo
