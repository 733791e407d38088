/*
 * Puts several peers into one process, each with its own World, manager and matchmaking client,
 * joined by an in-memory internet. Time moves only when Run is called, which makes the order of
 * events repeatable. Callbacks and log lines are noted in the journal of the World that is
 * current, and tests compare these journals. Code that acts for a peer goes through Do, which
 * makes that peer's World current.
 */
#pragma once

#include "memory_network/memory_servers.h"
#include "platform/net/matchmaking_client.h"
#include "platform/net/network_manager.h"
#include "platform/net/network_transform.h"
#include "platform/net/sync_var.h"
#include "platform/scene/world.h"

#include <list>

#include <gmock/gmock.h>

namespace velmo::test {

/// What happened on one peer, in order.
struct Journal : std::vector<std::string> { };

template <class... Args>
void Note(fmt::format_string<Args...> pattern, Args&&... args)
{
    World::Current().State<Journal>().push_back(Format(pattern, std::forward<Args>(args)...));
}

// The replication tests send raw messages that give CmdShout as 1 and RpcShout as 2, which is
// their place among the calls declared here. A call added before them would have to be followed
// there.
class Probe : public NetworkComponent {
public:
    SyncVar<std::int32_t> number{this};
    SyncVar<NullableString> name{this, &Probe::OnNameChanged};
    Command<NullableString> CmdSetName{this, [this](const NullableString& value) { name.Set(value); }};
    Command<std::int32_t> CmdShout{this, [this](std::int32_t value) { RpcShout(value); }};
    ClientCall<std::int32_t> RpcShout{this, [this](std::int32_t value) { Note("{} shouts {}", Id(), value); }};

private:
    NetId Id() const { return Identity().Id(); }
    void OnStartLocalPlayer() override { Note("{} is mine", Id()); }
    void OnDestroy() override { Note("{} is gone", Id()); }
    void OnNameChanged(const NullableString&, const NullableString& value) { Note("{} is named {}", Id(), *value); }
};

class NotingManager : public NetworkManager {
    void OnClientError(std::string_view error, const std::string&) override { Note("{}", error); }
    void OnClientDisconnect() override { Note("disconnected"); }
};

struct Peer {
    Peer(MemoryInternet& internet, const MemoryServers& servers)
        : network(std::make_shared<MemoryNetwork>(internet))
    {
        // The components are added and set up with this peer's World current, and the network is
        // provided before them.
        const World::Scope scope(world);
        world.Provide<transport::Network>(network);
        // Log lines share the journal with the events, so an unexpected warning breaks an exact
        // comparison.
        world.log.write = [](log::Level, std::string_view line) { Note("log: {}", line); };
        manager = world.Root().AddComponent<NotingManager>();
        manager->relay = servers.Relay();
        // The Probe sits on the player and the NetworkTransform on a child, and handwritten spawn
        // messages give their states in this order.
        manager->playerTemplate = [](SceneObject& player) {
            player.AddComponent<Probe>();
            player.AddChild("Head").AddComponent<NetworkTransform>();
        };
        matchmaking = world.Root().AddComponent<MatchmakingClient>();
        matchmaking->matchmaker = servers.Matchmaker();
        matchmaking->connectOnStart = true;
    }

    /// Runs `action` as this peer.
    void Do(const std::function<void()>& action)
    {
        const World::Scope scope(world);
        action();
    }

    // The player must already have been spawned on this peer, since the result of the search is
    // dereferenced unchecked.
    SceneObject& Player(NetId id) const { return *world.Root().FindChild(Format("Player{}", id)); }
    Probe& ProbeOf(NetId id) const { return *Player(id).GetComponent<Probe>(); }
    Transform& HeadOf(NetId id) const { return Player(id).FindChild("Head")->transform; }
    std::vector<std::string> TakeJournal() { return std::exchange(world.State<Journal>(), {}); }

    std::shared_ptr<MemoryNetwork> network;
    World world;
    Handle<NetworkManager> manager;
    Handle<MatchmakingClient> matchmaking;
};

/// Bare network managers on the in-memory internet. The first hosts, and players are numbered from 1 as they come.
class Peers : public testing::Test {
protected:
    // After these frames the host's own player exists as number 1, so the first peer to join gets
    // number 2.
    Peers()
    {
        host.Do([&] { host.manager->StartHost(); });
        Run();
    }

    Peer& AddPeer() { return peers.emplace_back(internet, servers); }

    Peer& Join() { return Join(host.manager->PublicEndpoint().value()); }

    Peer& Join(const transport::ServerAccess& target)
    {
        Peer& client = AddPeer();
        Connect(client, target);
        return client;
    }

    /// Starts a peer that is already there as a client of `target`, and runs the frames in which it enters.
    void Connect(Peer& client, const transport::ServerAccess& target)
    {
        client.manager->networkAddress = target.address.host;
        client.manager->networkPort = target.address.port;
        client.manager->hostFingerprint = target.fingerprint;
        client.Do([&] { client.manager->StartClient(); });
        Run();
    }

    // The network moves before the peers do, so they find what has arrived by then. A frame is a
    // sixtieth of a second on both clocks, and the default of 30 makes half a second.
    void Run(int frames = 30)
    {
        for (int frame = 0; frame < frames; ++frame) {
            internet.Advance(std::chrono::microseconds(16'667));
            for (Peer& peer : peers)
                peer.world.Step(1.0F / 60);
        }
    }

    void ClearJournals()
    {
        for (Peer& peer : peers)
            peer.TakeJournal();
    }

    MemoryInternet internet;
    MemoryServers servers{internet};
    // A list keeps its elements in place, so the references handed out by AddPeer and Join stay
    // valid as more peers come.
    std::list<Peer> peers;
    // Must stay below the internet, the servers and the list, because AddPeer uses all three while
    // the members are being initialised.
    Peer& host = AddPeer();
};

} // namespace velmo::test
