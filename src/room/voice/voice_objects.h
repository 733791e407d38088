#pragma once

#include "platform/net/network_manager.h"

namespace velmo {

/// Adds voice chat over `network`, and lip sync, to a scene that is still hidden.
void AddVoiceObjects(SceneObject& scene, const NetworkManager& network);

} // namespace velmo
