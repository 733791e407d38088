/*
 * Checks who gets a text message among three peers, a host and two clients, by noting what each
 * one's comms receive in its journal.
 */
#include "net/peers.h"
#include "platform/audio/scene/voice_comms.h"
#include "sounds/stepped_sound_devices.h"

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextChannel : public Peers {
protected:
    static VoiceComms& AddComms(Peer& peer)
    {
        const World::Scope scope(peer.world);
        // Provided first, so that the devices are there when `VoiceComms` is created.
        peer.world.Provide<audio::SoundDevices>(std::make_shared<audio::SteppedSoundDevices>());
        peer.manager->playerTemplate = [](SceneObject& player) { player.AddComponent<VoiceTextRelay>(); };
        auto& comms = peer.world.Root().AddComponent<VoiceComms>();
        comms.voicePath = peer.manager->Voice();
        comms.text.onMessageReceived.Subscribe(&comms, [](const VoiceTextMessage& message) {
            Note("{} to {} {}: {}", message.sender, message.toPlayer ? "player" : "channel", message.recipient,
                 message.text);
        });
        return comms;
    }

    VoiceComms& JoinWithComms(Peer& client)
    {
        // The comms come before the connection, so that the template is set by the time the player
        // is made.
        VoiceComms& comms = AddComms(client);
        Connect(client, host.manager->PublicEndpoint().value());
        return comms;
    }
};

TEST_F(TextChannel, AChannelReachesAllTheOthersAndAWhisperOnlyOne)
{
    // The running host has no comms yet; it is restarted so that its own player, too, is made from
    // the template with the relay.
    host.Do([&] { host.manager->StopHost(); });
    AddComms(host);
    host.Do([&] { host.manager->StartHost(); });
    Run();
    Peer& first = AddPeer();
    Peer& second = AddPeer();
    VoiceComms& sender = JoinWithComms(first);
    const std::string recipient = JoinWithComms(second).LocalPlayerName();
    ClearJournals();

    first.Do([&] {
        sender.text.Send("Global", "こんにちは");
        sender.text.Whisper(recipient, "内緒");
    });
    Run();
    // The sender gets neither of its own messages back, and the host does not see the whisper.
    EXPECT_THAT(first.TakeJournal(), IsEmpty());
    EXPECT_THAT(host.TakeJournal(), ElementsAre("2 to channel Global: こんにちは"));
    EXPECT_THAT(second.TakeJournal(), ElementsAre("2 to channel Global: こんにちは", "2 to player 3: 内緒"));
}

} // namespace
} // namespace velmo::test
