// The arguments of a client's command on the voice text channel, through a host to another client.

#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "memory_network/memory_network.h"
#include "platform/audio/scene/voice_comms.h"
#include "platform/net/network_manager.h"
#include "platform/transport/client_endpoint.h"
#include "sounds/stepped_sound_devices.h"

namespace velmo::fuzz {

namespace {

/// The sender comes third, after the host and the listener.
constexpr NetId SenderObject = 3;
// Voice ids are object numbers written as text, so these two must change along with the order of
// joining.
constexpr const char* SenderVoiceId = "3";
constexpr const char* ListenerVoiceId = "2";

// One application's share of the test: a machine, a world with a network manager and voice, and
// the texts it has heard. The subscription captures `this`, so a peer must stay where it was
// built.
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
    // Declared after `heard`, so it is destroyed first and no callback can reach a list that is
    // gone.
    World world;
    Handle<NetworkManager> manager;
};

// A host, a listener and a bare sender, joined in that order. The order gives them the objects 1,
// 2 and 3, on which the constants above depend.
struct Room {
    Room()
    {
        {
            // The scope ends with this block, before `Settle` steps both worlds.
            const World::Scope scope(host.world);
            host.manager->StartDirectHost();
        }
        Settle();
        transport::ServerAccess access = host.manager->PublicEndpoint().value();
        // The port and fingerprint are used as the host reports them, but the address has to be
        // the machine's name in this network.
        access.address.host = host.network->Host();

        const World::Scope scope(listener.world);
        listener.manager->networkAddress = access.address.host;
        listener.manager->networkPort = access.address.port;
        listener.manager->hostFingerprint = access.fingerprint;
        listener.manager->StartClient();
        Settle();

        // The sender is an endpoint without a world, so nothing stands between the input and the
        // wire. It may connect only after the listener has settled, or it would take the
        // listener's number.
        sender.emplace(senderMachine, access, std::make_shared<transport::VoicePath>());
        Settle();
        // No network manager does this for a bare endpoint, so the room itself says that the
        // client is ready.
        Send(MakeMessage(MessageKind::Ready));
    }

    void Send(const NetworkWriter& message)
    {
        sender->Send(message.Written());
        sender->Flush();
        Settle();
        // Takes what the host sent back, which would otherwise pile up while one room serves many
        // inputs.
        sender->Poll();
    }

    void Settle()
    {
        // The worlds step by the same 20 ms as the internet, so their clocks agree. A text has to
        // reach the host and then the listener, so one round may not do; three make 60 ms.
        for (int frame = 0; frame < 3; ++frame) {
            internet.Advance(std::chrono::milliseconds(20));
            host.world.Step(0.02F);
            listener.world.Step(0.02F);
        }
    }

    // Declared first, as the machines below refer to it and must be gone before it is.
    test::MemoryInternet internet;
    Peer host{internet};
    Peer listener{internet};
    test::MemoryNetwork senderMachine{internet};
    std::optional<transport::ClientEndpoint> sender;
};

Bytes Arguments(bool toPlayer, const NullableString& recipient, const NullableString& text)
{
    NetworkWriter writer;
    writer.Write(toPlayer, recipient, text);
    return writer.Written();
}

// Reads in the order in which `Arguments` writes, and refuses bytes left over at the end.
void ReadArguments(NetworkReader reader)
{
    reader.Read<bool>();
    reader.Read<NullableString>();
    reader.Read<NullableString>();
    reader.ExpectEnd();
}

} // namespace

bool Run(ByteView input)
{
    // The host would close the connection, and a handshake takes as long as a thousand inputs.
    if (!Accepts<ProtocolError>([&] { ReadArguments(NetworkReader(input)); }))
        return false;

    static Room room;
    constexpr std::uint32_t first = 0;
    NetworkWriter command = MakeMessage(MessageKind::Command, SenderObject, first, first);
    command.WriteRaw(input);
    room.Send(command);

    Require(room.listener.manager->IsClientConnected(), "one client cannot end another's connection");
    // The host's own connection, the listener's and the sender's make three, which is also the
    // sender's object number.
    Require(room.host.manager->Connections().size() == SenderObject, "the host takes a well-formed text");
    room.host.heard.clear();
    // Both lists are emptied for each input, as the room lives on and an old text would count for
    // the next one.
    const std::vector<VoiceTextMessage> heard = std::exchange(room.listener.heard, {});
    for (const VoiceTextMessage& text : heard) {
        Require(text.sender == SenderVoiceId, "the sender cannot be forged");
        Require(!text.toPlayer || text.recipient == ListenerVoiceId, "a whisper reaches nobody else");
    }
    // Accepted means that exactly one text reached the listener, so a well-formed whisper to
    // somebody else gives false.
    return heard.size() == 1;
}

std::vector<Bytes> Seeds()
{
    return {Arguments(false, "Global", "こんにちは"), Arguments(true, ListenerVoiceId, "内緒")};
}

} // namespace velmo::fuzz
