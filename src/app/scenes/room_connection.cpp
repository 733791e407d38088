#include "app/scenes/room_connection.h"

#include "app/scenes/player.h"
#include "platform/audio/scene/audio_source.h"
#include "platform/controls/builders.h"
#include "platform/system/app_info.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "room/voice/voice_objects.h"

namespace velmo {

namespace {

/// One who is turned away, or replaces an older copy of the account, is connected for a moment too.
constexpr int SpareConnections = 4;
/// In the data folder: what lets a counselor whose application ended take its room back at once.
constexpr auto ClaimFileName = "room-claim.json";

} // namespace

void AddRoomConnection(SceneObject& root, VelmoGameManager& game, const AppSettings& settings)
{
    SceneObject& object = game.Object();
    auto& matchmaking = object.AddComponent<MatchmakingClient>();
    matchmaking.matchmaker = settings.network.matchmaker;
    matchmaking.claimFile = App().dataFolder / ClaimFileName;

    auto& network = object.AddComponent<VelmoNetworkManager>();
    network.relay = settings.network.relay;
    network.maxConnections = settings.config->roomConfig.MaxPlayerCount() + SpareConnections;
    network.playerTemplate = [settings](SceneObject& player) { BuildPlayer(player, settings); };

    auto& room = object.AddComponent<VelmoRoomManager>();
    room.searchOwnMatchAndRecreatePeriodically = true;
    room.joinAudioClip = MakeJoinChime();
    room.leaveAudioClip = MakeLeaveChime();
    object.AddComponent<AudioSource>();

    Add<VelmoSlackNotify>(object, "FailureReport").url = settings.web.failureWebhook;
    AddVoiceObjects(root, network);
}

} // namespace velmo
