/*
 * Records what a simulated host and a simulated client send, for use as seeds. The host is
 * recorded first, by a rogue client in its room; its match data and messages are then played to a
 * real client by a rogue host, which records the answers. Repeated calls are thinned out on both
 * sides.
 */
#include "fuzz/room/recorded_visit.h"

#include "fuzz/room/rogue_host.h"
#include "fuzz/support/watched_world.h"
#include "platform/net/matchmaking_client.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/velmo_background_manager.h"
#include "simulation/rogue_client.h"
#include "simulation/room_visit.h"

namespace velmo::fuzz {

using namespace test;

namespace {

/// Long enough for all that an application sends by itself after entering.
constexpr double VisitSeconds = 1.5;

std::vector<Bytes> WithoutRepeats(std::vector<Bytes> messages)
{
    // The kind, the object, the component and the call.
    constexpr std::size_t headSize = 4;
    // The count goes up before it is compared, so the third message with the same head is the
    // first to go. A message shorter than the head counts under all the bytes it has.
    constexpr int mostOfOneCall = 2;
    std::map<std::string, int> counts;
    std::erase_if(messages, [&](const Bytes& message) {
        return ++counts[std::string(AsText(message).substr(0, headSize))] > mostOfOneCall;
    });
    return messages;
}

/// So that the host has a picture to send.
void ChooseOwnBackground(SimulatedApp& host)
{
    host.chosenFile = host.storage->dataFolder / "own.png";
    // Four pixels of four bytes each.
    WriteFileAtomically(host.chosenFile, EncodePng({2, 2, Bytes(16, 200)}));
    auto& backgrounds = host.Get<VelmoBackgroundManager>();
    const auto show = [&backgrounds](int index) { backgrounds.UpdateBackground(index); };
    backgrounds.StartRoutine(backgrounds.AddLocslBackgroundImage(show));
    host.simulation.Step(6);
}

void RecordHost(RecordedVisit& visit)
{
    Simulation simulation;
    SimulatedApp& host = EnterRoom(simulation, "counselor");
    ChooseOwnBackground(host);
    // `RecordClient` needs this match to pose as the same host.
    visit.match = host.Get<MatchmakingClient>().CurrentMatch()->data;

    SimulatedApp& account = simulation.Launch();
    ReachEntryPanel(account, RecordedVisit::Account);
    // This application only supplies its user id. The recorder goes into the room in its place.
    const std::string userId = account.Game().UserId();
    RogueClient recorder(simulation, host);
    recorder.GetReady();
    recorder.Introduce(userId);
    constexpr std::uint32_t setNickName = 1;
    recorder.Command<VelmoPlayerManager>(setNickName, NullableString("ゲスト"));

    // A second client comes, writes and leaves, so that the recording also holds what the host
    // tells about others. It is removed before the messages are taken, with a few steps for the
    // news to arrive.
    SimulatedApp& other = EnterRoom(simulation, "client1");
    other.Get<VelmoChatManager>().SendTextMessage("こんにちは", false, {});
    // Addressed to the recorder's user id.
    host.Get<VelmoChatManager>().SendTextMessage("どうぞ", true, userId);
    simulation.Run(VisitSeconds);
    simulation.Remove(other);
    simulation.Step(6);
    visit.fromHost = WithoutRepeats(recorder.Messages());
}

void RecordClient(RecordedVisit& visit)
{
    Simulation simulation;
    RogueHost host(simulation, visit.match);
    SimulatedApp& client = simulation.Launch();
    host.Receive(client, RecordedVisit::Account);
    // Sent in the order in which they were recorded, since later messages can refer to objects
    // that earlier ones made.
    for (const Bytes& message : visit.fromHost)
        host.Send(message);
    simulation.Run(VisitSeconds);
    client.Get<VelmoChatManager>().SendTextMessage("こんにちは", false, {});
    // Gives the text time to reach the host before its messages are taken.
    simulation.Step(6);
    visit.fromClient = WithoutRepeats(host.TakeMessages());
}

} // namespace

const RecordedVisit& RecordedVisit::Get()
{
    // Runs once, and later calls share the result. The order matters: the second recording plays
    // back what the first has stored. Each keeps its simulation as a local, so the first is gone
    // before the second begins.
    static const RecordedVisit recorded = [] {
        RecordedVisit visit;
        RecordHost(visit);
        RecordClient(visit);
        return visit;
    }();
    return recorded;
}

void PrepareForFuzzing(SimulatedApp& app)
{
    WatchLog(app.world);
    for (const std::string& microphone : app.sound->MicrophoneNames())
        app.sound->Unplug(microphone);
    app.sound->SetSpeakerPlugged(false);
}

} // namespace velmo::fuzz
