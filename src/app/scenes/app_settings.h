#pragma once

#include "core/config/velmo_config.h"
#include "platform/system/settings_file.h"

namespace velmo {

/// The addresses of the operator's web servers.
struct WebSettings {
    /// Scheme and host of the back-end, without a closing slash.
    std::string apiHost;
    std::string probePage;
};

/// Everything in the configuration file; config/velmo.toml explains each key.
struct AppSettings {
    std::shared_ptr<VelmoConfig> config;
    WebSettings web;
};

/// Throws `SettingsError` for a missing, wrong or unknown key.
AppSettings ReadAppSettings(SettingsFile& file);

} // namespace velmo
