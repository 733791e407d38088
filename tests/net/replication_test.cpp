/*
 * Checks how variables, calls and poses travel between a host and its clients, and what happens to
 * a side that misbehaves. Orderly cases use whole peers and compare their journals. For broken
 * messages a test uses a bare endpoint in place of one side, since a Probe can't be made to send
 * them. Player numbers follow from the order of joining, with the host as 1.
 */
#include "net/peers.h"
#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Replication = Peers;

TEST_F(Replication, ANewcomerGetsTheFullStateAndThenEachRealChangeOnce)
{
    host.Do([&] {
        host.ProbeOf(1).number.Set(-7);
        host.ProbeOf(1).name.Set("Aoi");
    });
    Peer& client = Join();
    EXPECT_THAT(client.TakeJournal(), ElementsAre("1 is named Aoi", "2 is mine"));
    // This variable has no change callback and leaves nothing in the journal, so its value is read
    // directly.
    EXPECT_EQ(client.ProbeOf(1).number.Value(), -7);

    ClearJournals();
    // The second round sets the same name again, which must not count as a change on either side.
    for (int times = 0; times < 2; ++times) {
        client.Do([&] { client.ProbeOf(2).CmdSetName("Ren"); });
        Run();
    }
    EXPECT_THAT(host.TakeJournal(), ElementsAre("2 is named Ren"));
    EXPECT_THAT(client.TakeJournal(), ElementsAre("2 is named Ren"));
}

TEST_F(Replication, CallsReachAllClientsOrOnlyTheirTargetInOrder)
{
    Peer& second = Join();
    Peer& third = Join();
    ClearJournals();

    second.Do([&] { second.ProbeOf(2).CmdShout(1); });
    Run();
    host.Do([&] {
        // The newest connection is the third peer's, so the 2 shows up in its journal alone, ahead
        // of the 3 that goes to everyone.
        host.ProbeOf(1).RpcShout(host.manager->Connections().back(), 2);
        host.ProbeOf(1).CmdShout(3);
    });
    Run();
    EXPECT_THAT(host.TakeJournal(), ElementsAre("2 shouts 1", "1 shouts 3"));
    EXPECT_THAT(second.TakeJournal(), ElementsAre("2 shouts 1", "1 shouts 3"));
    EXPECT_THAT(third.TakeJournal(), ElementsAre("2 shouts 1", "1 shouts 2", "1 shouts 3"));
}

TEST_F(Replication, WhatOnlyTheHostOrTheOwnerMayDoIsRefusedWithAnError)
{
    Peer& client = Join();
    ClearJournals();
    client.Do([&] {
        // Player 1 belongs to the host. All three attempts end as errors in the client's own
        // journal, and the host notices nothing.
        client.ProbeOf(1).CmdShout(1);
        client.ProbeOf(2).RpcShout(2);
        client.ProbeOf(2).name.Set("Ren");
    });
    Run();
    EXPECT_THAT(client.TakeJournal(), ElementsAre(HasSubstr("own"), HasSubstr("server"), HasSubstr("server")));
    EXPECT_THAT(host.TakeJournal(), IsEmpty());
}

TEST_F(Replication, StoppingDeliversWhatWasQueuedAndRaisesOneDisconnect)
{
    Peer& client = Join();
    ClearJournals();
    host.Do([&] {
        // The call is still queued when the host stops in the same action, so stopping has to send
        // it first. The second stop must not raise another disconnect, nor must the client's own
        // stop further down.
        host.ProbeOf(1).RpcShout(9);
        host.manager->StopHost();
        host.manager->StopHost();
    });
    Run();
    client.Do([&] { client.manager->StopClient(); });
    EXPECT_THAT(host.TakeJournal(), ElementsAre("disconnected", "1 is gone", "2 is gone"));
    EXPECT_THAT(client.TakeJournal(), ElementsAre("1 shouts 9", "disconnected", "1 is gone", "2 is gone"));
}

TEST_F(Replication, AClientThatBreaksTheProtocolLosesOnlyItsOwnConnection)
{
    using enum MessageKind;
    Peer& honest = Join();
    // These are places in the order of declaration: the Probe is the player's first component, and
    // its calls count from CmdSetName at 0.
    constexpr std::uint32_t probe = 0;
    constexpr std::uint32_t cmdShout = 1;
    constexpr std::uint32_t rpcShout = 2;
    const std::map<std::string, std::function<NetworkWriter(NetId own)>> offences{
        {"unknown kind", [](NetId) { return MakeMessage(MessageKind{99}); }},
        {"second player", [](NetId) { return MakeMessage(Ready); }},
        {"another's object", [=](NetId) { return MakeMessage(Command, NetId{2}, probe, cmdShout, 1); }},
        {"no such component", [=](NetId own) { return MakeMessage(Command, own, 9U, cmdShout, 1); }},
        {"client call as command", [=](NetId own) { return MakeMessage(Command, own, probe, rpcShout, 1); }},
        {"client call", [=](NetId own) { return MakeMessage(ClientCall, own, probe, rpcShout, 1); }},
        {"missing argument", [=](NetId own) { return MakeMessage(Command, own, probe, cmdShout); }},
        {"extra argument", [=](NetId own) { return MakeMessage(Command, own, probe, cmdShout, 1, 1); }},
    };

    // The honest client is player 2. Each round raises the number before use, so the eight
    // offenders are players 3 to 10.
    NetId id = 2;
    for (const auto& [name, offence] : offences) {
        SCOPED_TRACE(name);
        ClearJournals();
        MemoryNetwork machine(internet);
        transport::ServerAccess target = host.manager->PublicEndpoint().value();
        // With the right key and secret the offender is let in, so what costs it the connection is
        // the offence itself.
        target.accessKey = MemoryServers::AccessKey;
        target.entranceSecret = host.manager->entranceSecret;
        transport::ClientEndpoint offender(machine, target, std::make_shared<transport::VoicePath>());
        Run();
        offender.Send(MakeMessage(Ready).Written());
        offender.Send(offence(++id).Written());
        // A valid command behind the offence must no longer be carried out, or the honest client
        // would note a shout besides the departure.
        offender.Send(MakeMessage(Command, id, probe, cmdShout, 1).Written());
        offender.Flush();
        Run();
        EXPECT_EQ(offender.Poll().back().kind, transport::ClientEvent::Kind::Disconnected);
        EXPECT_THAT(honest.TakeJournal(), ElementsAre(Format("{} is gone", id)));
        EXPECT_EQ(host.manager->Connections().size(), 2U);
    }
}

TEST_F(Replication, AClientLeavesAHostThatBreaksTheProtocol)
{
    using enum MessageKind;
    // The sizes must match the bytes that follow. The Probe takes one byte for the number 0 and
    // one for the null name, the pose seven floats of four bytes, which makes 28.
    const auto spawn = [](NetId id, bool isYours) {
        const std::uint32_t probeSize = 2;
        const std::uint32_t transformSize = 28;
        return MakeMessage(Spawn, id, isYours, probeSize, 0, NullableString(), transformSize, NetworkPose());
    };
    std::map<std::string, std::vector<NetworkWriter>> offences{
        {"none", {spawn(1, true), MakeMessage(Command)}},
        {"the same object twice", {spawn(1, false), spawn(1, false)}},
        {"two objects of its own", {spawn(1, true), spawn(2, true)}},
        {"state cut short", {MakeMessage(Spawn, NetId{1}, true, 100U)}},
        {"no such object", {MakeMessage(Despawn, NetId{1})}},
        {"no such variable", {spawn(1, true), MakeMessage(Changes, NetId{1}, 0U, 4U)}},
    };
    // These 99 spawns are each valid by themselves, so the client needs a limit on their number.
    for (NetId id = 1; id < 100; ++id)
        offences["objects without end"].push_back(spawn(id, false));

    for (const auto& [name, messages] : offences) {
        MemoryNetwork machine(internet);
        transport::HostEndpoint offender(machine, {.local = {"", 5000}, .accessKey = MemoryServers::AccessKey});
        Peer& client = Join({{machine.Host(), 5000}, offender.Fingerprint()});
        // The client is the first to connect to this endpoint, which makes it the peer right after
        // the host.
        for (const NetworkWriter& message : messages)
            offender.Send(transport::HostPeer + 1, message.Written());
        offender.Flush();
        Run();
        EXPECT_EQ(client.manager->IsClientActive(), name == "none") << name;
    }
}

TEST_F(Replication, AClientThatFloodsIsDroppedBeforeTheOthersSuffer)
{
    Peer& honest = Join();
    Peer& flooder = Join();
    for (char letter = 'a'; letter <= 'z' && flooder.manager->IsClientActive(); ++letter) {
        // A new letter makes each name a real change that has to go out to everyone. With the same
        // letter the later rounds would cause no traffic.
        flooder.Do([&] { flooder.ProbeOf(3).CmdSetName(std::string(MaxEncodedLength, letter)); });
        Run(6);
    }
    Run();
    EXPECT_FALSE(flooder.manager->IsClientActive());
    EXPECT_TRUE(honest.manager->IsClientConnected());
}

TEST_F(Replication, TheLongestValueDoesNotKeepNewcomersOut)
{
    Peer& first = Join();
    first.Do([&] { first.ProbeOf(2).CmdSetName(std::string(MaxEncodedLength, 'a')); });
    Run();
    // A newcomer gets the long name as part of the spawned state, so limits on message size or
    // traffic must leave room for it.
    EXPECT_EQ(Join().ProbeOf(2).name.Value(), first.ProbeOf(2).name.Value());
}

TEST_F(Replication, APoseGlidesToTheOthersAndAnUnusableOneIsIgnored)
{
    Peer& owner = Join();
    Peer& other = Join();
    const NetworkPose pose{{0.1F, 1.5F, 0}, Quaternion::FromEuler({10, 40, 0})};
    const auto expectPose = [&](const Peer& peer) {
        EXPECT_LT(Length(peer.HeadOf(2).localPosition - pose.position), 1e-3F);
        EXPECT_LT(AngleBetween(peer.HeadOf(2).localRotation, pose.rotation), 0.1F);
    };

    owner.HeadOf(2).localPosition = pose.position;
    owner.HeadOf(2).localRotation = pose.rotation;
    // Four frames are too few to arrive: the height has left 0 but not reached 1.5, which shows
    // that the pose glides and does not jump.
    Run(4);
    EXPECT_GT(other.HeadOf(2).localPosition.y, 0.1F);
    EXPECT_LT(other.HeadOf(2).localPosition.y, 1.4F);

    // One value is not a number, the other is finite but close to the largest float. Only x is
    // spoilt, yet the whole pose must be dropped and the last good one kept.
    for (const float unusable : {std::nanf(""), 3e38F}) {
        owner.HeadOf(2).localPosition.x = unusable;
        Run();
    }
    expectPose(host);
    expectPose(other);
    // Someone who joins afterwards must be given the last good pose as well, not the owner's
    // present one.
    expectPose(Join());
}

TEST_F(Replication, AHostWithAnotherCertificateIsAnErrorAndOneDisconnect)
{
    Peer& client = Join();
    client.Do([&] { client.manager->StopClient(); });
    Run();
    ClearJournals();
    // The relay's fingerprint is well formed but belongs to another server. The address and port
    // are still those of the first visit, so nothing else can make the connection fail.
    client.manager->hostFingerprint = servers.Relay().fingerprint;
    client.Do([&] { client.manager->StartClient(); });
    Run();
    EXPECT_THAT(client.TakeJournal(), ElementsAre("ConnectionFailed", "disconnected"));
}

} // namespace
} // namespace velmo::test
