/*
 * Connects the room controller to the network manager's events at start and advances its entry
 * timer, heartbeat and connection guard on each update. Entering, leaving, match creation and
 * errors are thus handled as the network manager raises them, while time limits depend on the
 * updates. The manager accessors look their instance up on each call and dereference it unchecked,
 * so both managers must exist before they are used.
 */
#include "room/connection/velmo_room_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/connection/velmo_network_manager.h"

namespace velmo {

std::string VelmoRoomManager::LocalPlayerNickName()
{
    // No local player and a player whose name holds no value both give an empty string, so callers
    // cannot tell them apart.
    return LocalPlayer() ? LocalPlayer()->playerNickName.Value().value_or("") : "";
}

int VelmoRoomManager::MaxPlayerCount()
{
    return Game().Config().roomConfig.MaxPlayerCount();
}

void VelmoRoomManager::Start()
{
    VelmoNetworkManager& network = Network();
    network.OnNewPlayerJoined.Subscribe(this, &VelmoRoomManager::OnPlayerEnteredRoom);
    network.OnPlayerLeft.Subscribe(this, &VelmoRoomManager::OnPlayerLeftRoom);
    network.OnClientConnected.Subscribe(this, &VelmoRoomManager::OnJoinedRoom);
    network.OnClientDisconnected.Subscribe(this, &VelmoRoomManager::OnLeftRoom);
    network.OnMatchCreated.Subscribe(this, &VelmoRoomManager::OnMatchCreated);
    network.OnGotFatalError.Subscribe(this, &VelmoRoomManager::OnFatalError);
    network.OnClientGotError.Subscribe(this, &VelmoRoomManager::OnClientGotError);
    network.OnMatchmakingServerLostConnection.Subscribe(this, &VelmoRoomManager::OnMatchmakingServerLostConnection);
}

void VelmoRoomManager::Update()
{
    TickEntryTimer();
    TickHeartbeat();
    GuardConnections();
}

VelmoGameManager& VelmoRoomManager::Game()
{
    return *VelmoGameManager::Instance();
}

VelmoNetworkManager& VelmoRoomManager::Network()
{
    return *VelmoNetworkManager::Instance();
}

MatchmakingClient& VelmoRoomManager::MatchClient() const
{
    return *Object().GetComponent<MatchmakingClient>();
}

} // namespace velmo
