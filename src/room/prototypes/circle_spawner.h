#pragma once

#include "room/prototypes/custom_network_manager.h"

namespace velmo {

/// On the host, spreads the player objects evenly round the origin, each facing it.
class CircleSpawner : public Component {
public:
    /// In metres.
    float radius = 5;
    Handle<CustomNetworkManager> networkManager;

private:
    void Start() override;
    void UpdatePlayerPositions();
};

} // namespace velmo
