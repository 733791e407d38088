/*
 * Builds three small trial scenes on one common base: a network manager, a matchmaking client, a
 * spawner with a floor to match, and a list of players. Each scene passes the base a function that
 * builds its player, then adds to the manager's object the component that drives the matchmaking.
 * The player functions are stacked as well, since the speaking player is the plain one with voice
 * components on top. The network has to exist before the voice objects, which take their voice
 * path from it.
 */
#include "app/scenes/prototype_scenes.h"

#include "app/scenes/developer_scene.h"
#include "platform/controls/builders.h"
#include "platform/render/primitives.h"
#include "room/prototypes/circle_spawner.h"
#include "room/prototypes/hosted_transform.h"
#include "room/prototypes/mic_permission.h"
#include "room/prototypes/mute_controller.h"
#include "room/prototypes/my_example_matchmaker.h"
#include "room/prototypes/net_player_test.h"
#include "room/prototypes/player_list_gui.h"
#include "room/prototypes/player_voice.h"
#include "room/prototypes/simple_multiplayer_gui.h"
#include "room/prototypes/text_chat_gui.h"

namespace velmo {

namespace {

constexpr Color FloorColor{0.36F, 0.5F, 0.45F, 1};
constexpr Color BodyColor{0.95F, 0.7F, 0.55F, 1};
constexpr Color EyeColor{0.2F, 0.19F, 0.17F, 1};

// Position and scale are local, so a shape placed this way moves and turns with the object it was
// added to.
void Place(MeshRenderer& shape, Color color, Vector3 position, Vector3 scale)
{
    shape.tint = color;
    shape.GetTransform().localPosition = position;
    shape.GetTransform().localScale = scale;
}

/// A pawn with eyes, which tell where it faces.
void AddFigure(SceneObject& player)
{
    // One sphere mesh serves the head and both eyes. They differ only in tint, position and scale.
    const auto sphere = MakeSphere(PlainMaterial());
    Place(AddShape(player, "Body", MakeCylinder(PlainMaterial())), BodyColor, {0, 0.5F, 0}, {0.7F, 0.5F, 0.7F});
    Place(AddShape(player, "Head", sphere), BodyColor, {0, 1.4F, 0}, {0.9F, 0.9F, 0.9F});
    // The head is centred at z = 0 and the eyes at z = 0.4, so the figure looks along its positive
    // z axis.
    for (const float x : {-0.16F, 0.16F})
        Place(AddShape(player, "Eye", sphere), EyeColor, {x, 1.5F, 0.4F}, {0.14F, 0.14F, 0.14F});
}

// Used as a template, so it runs for each player that is spawned and must not rely on anything
// outside the object it is given.
void BuildPrototypePlayer(SceneObject& player)
{
    AddFigure(player);
    // The camera belongs to the player and hangs behind its back, at z = -6 where the eyes are at
    // 0.4. Every spawned player brings one along, which is why NetPlayerTest gets a reference to
    // it.
    Camera& camera = AddMainCamera(player, {0, 5, -6});
    camera.GetTransform().SetLocalEulerAngles({24, 0, 0});
    camera.lens = {.fieldOfView = 50, .farPlane = 40};
    player.AddComponent<NetPlayerTest>().myCamera = camera;
    player.AddComponent<HostedTransform>();
}

// The voice components come after those of the plain player, so the shared part has the same order
// in all three scenes.
void BuildSpeakingPlayer(SceneObject& player)
{
    BuildPrototypePlayer(player);
    player.AddComponent<VoiceBroadcaster>();
    player.AddComponent<VoiceTextRelay>();
    player.AddComponent<PlayerVoice>();
}

/// Everything but the component that drives the matchmaking, which belongs on the manager's object.
CustomNetworkManager& AddNetwork(SceneObject& root, const NetworkSettings& settings, ObjectTemplate player)
{
    auto& network = Add<CustomNetworkManager>(root, "NetworkManager");
    network.relay = settings.relay;
    // The template is moved into the manager and must not be used in this function afterwards.
    network.playerTemplate = std::move(player);

    auto& matchmaking = network.Object().AddComponent<MatchmakingClient>();
    matchmaking.matchmaker = settings.matchmaker;
    matchmaking.connectOnStart = true;

    auto& spawner = Add<CircleSpawner>(root, "Spawner");
    spawner.networkManager = network;
    // The spawner's radius sets the floor, so the two cannot drift apart. A radius of 3 gives a
    // width of 8, which leaves a margin of 1 around the circle.
    const float floorWidth = 2 * (spawner.radius + 1);
    Place(AddShape(root, "Floor", MakeCylinder(PlainMaterial())), FloorColor, {0, -0.05F, 0},
          {floorWidth, 0.05F, floorWidth});
    Add<PlayerListGUI>(root, "PlayerList");
    return network;
}

} // namespace

void BuildMultiplayerScene(SceneObject& root, const AppSettings& settings)
{
    // The driver goes on the object that AddNetwork made, next to the matchmaking client, and the
    // GUI is given the driver it controls.
    SceneObject& object = AddNetwork(root, settings.network, BuildPrototypePlayer).Object();
    auto& controller = object.AddComponent<SimpleMultiplayerController>();
    object.AddComponent<SimpleMultiplayerGUI>().multiplayerController = controller;
}

void BuildMatchmakerScene(SceneObject& root, const AppSettings& settings)
{
    AddNetwork(root, settings.network, BuildPrototypePlayer).Object().AddComponent<MyExampleMatchmaker>();
}

void BuildVoiceScene(SceneObject& root, const AppSettings& settings)
{
    CustomNetworkManager& network = AddNetwork(root, settings.network, BuildSpeakingPlayer);
    network.Object().AddComponent<SimpleMultiplayerController>();

    SceneObject& voice = root.AddChild("VoiceComms");
    voice.AddComponent<MicPermission>();
    // Voice travels over the network manager's own path, so this line needs the manager that was
    // added above.
    voice.AddComponent<VoiceComms>().voicePath = network.Voice();
    voice.AddComponent<VoiceCommsTextChat>();
    voice.AddComponent<TextChatGUI>();
    voice.AddComponent<MuteController>();
    AddNote(root, {200, 10}, "同じルームIDで入ると、声と文字で話せます。\n宛先は Global（全員）か、相手のIDです。");
}

} // namespace velmo
