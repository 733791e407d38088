/*
 * Turns the network manager's overridable callbacks into events, so that other components can
 * follow connections without deriving from it.
 */
#include "room/prototypes/custom_network_manager.h"

#include "platform/base/log.h"

namespace velmo {

void CustomNetworkManager::OnStartHost()
{
    log::Info("Host has started.");
}

void CustomNetworkManager::OnStopHost()
{
    log::Info("Host has stopped.");
}

void CustomNetworkManager::OnClientConnect()
{
    log::Info("クライアントとして接続された");
    NetworkManager::OnClientConnect();
    OnClientConnected.Raise();
}

void CustomNetworkManager::OnClientDisconnect()
{
    log::Info("クライアントとして切断された");
    OnClientDisconnected.Raise();
}

void CustomNetworkManager::OnServerAddPlayer(NetworkConnection& connection)
{
    // Runs before the events, so that subscribers find the base class's handling of the new player
    // done.
    NetworkManager::OnServerAddPlayer(connection);
    OnPlayerCountChanged.Raise();
    OnNewPlayerJoined.Raise(connection);
}

void CustomNetworkManager::OnServerDisconnect(NetworkConnection& connection)
{
    // Subscribers get the connection after the base class has handled its departure.
    NetworkManager::OnServerDisconnect(connection);
    OnPlayerCountChanged.Raise();
    OnPlayerLeft.Raise(connection);
}

} // namespace velmo
