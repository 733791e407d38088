/*
 * Brings the local player's object under the common parent, swaps the offline avatar for the
 * online one and places the players on a circle. Joining leads through SpawnPlayer to the player's
 * own camera, and leaving turns the initial camera back on. Seating runs as a coroutine that waits
 * until the parent has as many children as the player list has entries, then works out the seats
 * from the network ids.
 */
#include "room/sync/velmo_avatar_spawn_manager.h"

#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/online_avatar_manager.h"
#include "room/sync/seating.h"

#include <limits>

namespace velmo {

namespace {

// In seconds. Running out only logs an error; the seating itself is still awaited.
constexpr double AppearanceTimeout = 10;
constexpr double SettlingSeconds = 1;

NetId IdOf(const Handle<VelmoPlayerManager>& player)
{
    return player->Identity().Id();
}

} // namespace

bool VelmoAvatarSpawnManager::IsHosting() const
{
    return VelmoNetworkManager::Instance()->IsServerActive();
}

void VelmoAvatarSpawnManager::Start()
{
    VelmoNetworkManager::Instance()->OnClientDisconnected.Subscribe(this, &VelmoAvatarSpawnManager::OnLeftRoom);
}

void VelmoAvatarSpawnManager::OnJoinedRoom()
{
    log::Info("Joined Room");
    SpawnPlayer();
}

void VelmoAvatarSpawnManager::OnLeftRoom() const
{
    log::Info("OnLeftRoom");
    if (initialCamera)
        initialCamera->Object().SetActive(true);
}

// Needs a spawned local player and a set parent, since neither is checked. The avatar index is
// read from the offline manager before its avatar is destroyed.
void VelmoAvatarSpawnManager::SpawnPlayer()
{
    SceneObject& player = VelmoPlayerManager::LocalPlayer()->Object();
    player.SetParent(playerSpawnParent->Object());
    // The copies of those who were in the room before may have arrived a frame earlier.
    player.SetSiblingIndex(0);
    onlineAvatarManager = player.GetComponent<OnlineAvatarManager>();
    onlineAvatarManager->ChangeOnlineAvatar(avatarManager->currentAvatarIndex);
    avatarManager->DestroyOfflineAvatar();
    SwitchToCameraOf(player);
}

void VelmoAvatarSpawnManager::SwitchToCameraOf(const SceneObject& object) const
{
    if (initialCamera)
        initialCamera->Object().SetActive(false);
    Camera& camera = *object.GetComponentInChildren<Camera>();
    camera.Object().SetActive(true);
}

void VelmoAvatarSpawnManager::RearrangePlayers()
{
    StartTask(Rearrange());
}

Routine VelmoAvatarSpawnManager::Rearrange()
{
    auto appear = WaitForObjectToBeCreated(AppearanceTimeout);
    co_await appear;
    if (!HaveAllPlayersAppeared())
        log::Error("プレイヤーを円形に並べる処理がタイムアウト");

    // A change in the number of players ends this pause early. If a fourth player is listed after
    // 0.4 s, the loop stops, and the next wait lasts until the fourth object hangs under the
    // parent.
    const std::size_t count = VelmoPlayerManager::PlayerList().size();
    const double settled = GetWorld().Time() + SettlingSeconds;
    while (VelmoPlayerManager::PlayerList().size() == count && GetWorld().Time() < settled)
        co_await NextFrame();

    // With an infinite deadline only matching counts end this wait, so nobody is seated while an
    // object is still missing.
    auto appearAgain = WaitForObjectToBeCreated(std::numeric_limits<double>::infinity());
    co_await appearAgain;
    SeatPlayers();
}

Routine VelmoAvatarSpawnManager::WaitForObjectToBeCreated(double seconds)
{
    const double deadline = GetWorld().Time() + seconds;
    while (!HaveAllPlayersAppeared() && GetWorld().Time() < deadline)
        co_await NextFrame();
}

bool VelmoAvatarSpawnManager::HaveAllPlayersAppeared() const
{
    // Compares numbers only, so any other child under the parent would upset the result.
    return std::ssize(VelmoPlayerManager::PlayerList()) == playerSpawnParent->Object().ChildCount();
}

void VelmoAvatarSpawnManager::SeatPlayers() const
{
    VelmoPlayerManager::List& players = VelmoPlayerManager::PlayerList();
    // Sorts the shared list itself, not a copy. Ordering by id makes the result independent of the
    // order in which the players arrived.
    std::ranges::sort(players, {}, IdOf);
    const Handle<VelmoPlayerManager> local = VelmoPlayerManager::LocalPlayer();
    if (!local || players.empty())
        return;

    std::vector<NetId> others;
    for (const Handle<VelmoPlayerManager>& player : players) {
        if (player != local)
            others.push_back(IdOf(player));
    }
    const std::vector<NetId> order = SeatingOrder(IdOf(local), std::move(others));
    for (const Handle<VelmoPlayerManager>& player : players) {
        // The seat is the place in the order: with ids 7, 3, 9 in that order, player 9 gets seat 2
        // of 3.
        const auto seat = static_cast<int>(std::ranges::find(order, IdOf(player)) - order.begin());
        Transform& transform = player->GetTransform();
        transform.localPosition = SeatPosition(seat, static_cast<int>(order.size()), SpawnRadius());
        // Reads the world position, so the local position must have been set first.
        const Vector3 toCentre = Normalized(playerSpawnParent->Position() - transform.Position());
        transform.SetRotation(Quaternion::LookRotation(lookCenter ? toCentre : -ForwardAxis));
        player->UpdatePositionIndex(seat);
    }
}

} // namespace velmo
