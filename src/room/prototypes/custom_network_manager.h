#pragma once

#include "platform/base/event.h"
#include "platform/net/network_manager.h"

namespace velmo {

/// The prototypes' network manager, which tells who comes and goes.
class CustomNetworkManager : public NetworkManager {
public:
    /// On the host; each time before `OnNewPlayerJoined` or `OnPlayerLeft`.
    Event<> OnPlayerCountChanged;
    Event<> OnClientConnected;
    Event<> OnClientDisconnected;
    Event<NetworkConnection&> OnNewPlayerJoined;
    Event<NetworkConnection&> OnPlayerLeft;

private:
    void OnStartHost() override;
    void OnStopHost() override;
    void OnClientConnect() override;
    void OnClientDisconnect() override;
    void OnServerAddPlayer(NetworkConnection& connection) override;
    void OnServerDisconnect(NetworkConnection& connection) override;
};

} // namespace velmo
