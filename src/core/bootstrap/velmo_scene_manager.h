#pragma once

#include "core/config/velmo_config.h"

namespace velmo {

/// The bootstrap scene's only component: it replaces that scene with the one for the platform.
class VelmoSceneManager : public Component {
public:
    std::string desktopSceneName;
    std::string mobileSceneName;
    std::shared_ptr<VelmoConfig> config;

    PlatformEnum CurrentPlatform() const { return config->Platform(); }

private:
    void Start() override;
};

} // namespace velmo
