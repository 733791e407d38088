// Replication messages to a host whose player objects carry the voice text channel, which passes them on to a client.

#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "memory_network/memory_network.h"
#include "platform/audio/devices/stepped_sound_devices.h"
#include "platform/audio/scene/voice_comms.h"
#include "platform/net/network_manager.h"
#include "platform/transport/client_endpoint.h"

namespace velmo::fuzz {

namespace {

/// The sender comes third, after the host and the listener.
constexpr NetId SenderObject = 3;
constexpr const char* SenderVoiceId = "3";
constexpr const char* ListenerVoiceId = "2";

struct Peer {
    explicit Peer(test::MemoryInternet& internet)
        : network(std::make_shared<test::MemoryNetwork>(internet))
    {
        const World::Scope scope(world);
        WatchLog(world);
        world.Provide<transport::Network>(network);
        world.Provide<audio::SoundDevices>(std::make_shared<audio::SteppedSoundDevices>());
        manager = world.Root().AddComponent<NetworkManager>();
        manager->playerTemplate = [](SceneObject& player) { player.AddComponent<VoiceTextRelay>(); };
        auto& comms = world.Root().AddComponent<VoiceComms>();
        comms.text.onMessageReceived.Subscribe(&comms, [this](const VoiceTextMessage& text) { heard.push_back(text); });
    }

    std::shared_ptr<test::MemoryNetwork> network;
    std::vector<VoiceTextMessage> heard;
    World world;
    Handle<NetworkManager> manager;
};

struct Room {
    Room()
    {
        {
            const World::Scope scope(host.world);
            host.manager->StartDirectHost();
        }
        Settle();
        access = host.manager->PublicEndpoint().value();
        access.address.host = host.network->Host();

        const World::Scope scope(listener.world);
        listener.manager->networkAddress = access.address.host;
        listener.manager->networkPort = access.address.port;
        listener.manager->hostFingerprint = access.fingerprint;
        listener.manager->StartClient();
        Settle();
    }

    void Settle()
    {
        for (int frame = 0; frame < 3; ++frame) {
            internet.Advance(std::chrono::milliseconds(20));
            host.world.Step(0.02F);
            listener.world.Step(0.02F);
        }
    }

    test::MemoryInternet internet;
    Peer host{internet};
    Peer listener{internet};
    transport::ServerAccess access;
};

Bytes Text(bool toPlayer, const NullableString& recipient, const NullableString& text)
{
    constexpr std::uint32_t first = 0;
    return MakeMessage(MessageKind::Command, SenderObject, first, first, toPlayer, recipient, text).Written();
}

} // namespace

bool Run(ByteView input)
{
    Room room;
    test::MemoryNetwork machine(room.internet);
    transport::ClientEndpoint sender(machine, room.access, std::make_shared<transport::VoicePath>());
    room.Settle();
    sender.Send(MakeMessage(MessageKind::Ready).Written());
    const std::vector<ByteView> messages = Split(input);
    for (const ByteView message : messages)
        sender.Send(message);
    sender.Flush();
    room.Settle();

    Require(room.listener.manager->IsClientConnected(), "one client cannot end another's connection");
    for (const VoiceTextMessage& text : room.listener.heard) {
        Require(text.sender == SenderVoiceId, "the sender cannot be forged");
        Require(!text.toPlayer || text.recipient == ListenerVoiceId, "a whisper reaches nobody else");
    }
    return room.listener.heard.size() == messages.size();
}

std::vector<Bytes> Seeds()
{
    return {Join({Text(false, "Global", "こんにちは"), Text(true, ListenerVoiceId, "内緒")})};
}

} // namespace velmo::fuzz
