#pragma once

#include "platform/net/remote_call.h"

namespace velmo {

/// Tells each newcomer which of the preset backgrounds the host shows.
class VelmoSyncBackgroundManager : public NetworkComponent {
public:
    /// Host only. Every peer shows that background.
    void SetBackgroundByHost(int backgroundIndex) const;

private:
    void Start() override;

    void OnPlayerEnteredRoom(NetworkConnection& connection) const;
    bool IsServerOrLog() const;
    void SetBackgroundOf(NetId netId, int backgroundIndex) const;
    void SetBackground(int backgroundIndex) const;

    /// Only the owner of the player object with that id obeys.
    ClientCall<NetId, int> RpcSetBackgroundOf{this, &VelmoSyncBackgroundManager::SetBackgroundOf};
    ClientCall<int> RpcSetBackground{this, &VelmoSyncBackgroundManager::SetBackground};
};

} // namespace velmo
