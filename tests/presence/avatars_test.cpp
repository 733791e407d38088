/*
 * Puts up to four simulated applications in one room and checks that they show the same seats,
 * models, expressions and head poses. A typical test fills the room through the fixture, changes
 * one user in that user's own application, lets simulated time pass and compares the copies in the
 * others. The player list and the main camera depend on which application is entered, so a test
 * has to enter the right one before it reads them. The Player helper does this by itself, and so
 * do the helpers built on it.
 */
#include "platform/avatar/animator.h"
#include "presence/presence_fixture.h"
#include "room/sync/room_framing.h"
#include "room/sync/seating.h"
#include "room/sync/sync_blend_shape.h"
#include "simulation/rogue_client.h"
#include "tracking/avatar/head_target_copy.h"

namespace velmo::test {
namespace {

using Avatars = PresenceFixture;
using enum BlendShapePreset;

float Weight(SimulatedApp& app, const std::string& nickName, BlendShapePreset preset)
{
    return Model(app, nickName).GetComponent<BlendShapeProxy>()->GetValue(preset);
}

/// How far the head is turned to its own side, in degrees.
float HeadTurn(SimulatedApp& app, const std::string& nickName)
{
    const SceneObject& model = Model(app, nickName);
    const Animator& animator = *model.GetComponent<Animator>();
    // Multiplying by the inverse of the rest rotation takes out how the bone is oriented in the
    // model. The inverse of the model's rotation then takes out the seat's direction, so that
    // values from applications with different seatings can be compared.
    const Quaternion head =
        animator.GetBoneTransform(HumanBone::Head)->Rotation() * Inverse(animator.RestRotation(HumanBone::Head));
    return DeltaDegrees(0, (Inverse(model.transform.Rotation()) * head).EulerAngles().y);
}

/// The nick names by seat. Each player must be on its seat and face the centre.
std::vector<std::string> Circle(SimulatedApp& app)
{
    app.Enter();
    const auto& players = VelmoPlayerManager::PlayerList();
    std::vector<std::string> circle(players.size());
    for (const auto& player : players) {
        // The seats divide the circle evenly: seat 1 of 4 is at 90 degrees.
        const float angle = 360.0F * static_cast<float>(player->PositionIndex()) / static_cast<float>(players.size());
        const Vector3 outwards = Quaternion::FromEuler({0, angle, 0}) * ForwardAxis;
        EXPECT_LT(Length(player->GetTransform().Position() - outwards * 0.5F), 1e-4);
        // Looking at the centre is the opposite of outwards, so the two directions add up to zero.
        EXPECT_LT(Length(player->GetTransform().Rotation() * ForwardAxis + outwards), 1e-4);
        // A seat number that is not below the number of players makes at throw. Two players on one
        // seat would leave an empty name in the result.
        circle.at(player->PositionIndex()) = *player->playerNickName.Value();
    }
    return circle;
}

// The own number comes first, and the rest follow as if the sorted numbers formed a ring. For
// three users the walk goes up: 3, 5, 7 seen from 5 gives 5, 7, 3. For four it goes down: 3, 4, 5,
// 6 seen from 5 gives 5, 4, 3, 6. Since the applications walk the same way round, they agree on
// who sits beside whom.
TEST(Seating, OrdersThreeUpwardsAndFourDownwards)
{
    EXPECT_THAT(SeatingOrder(5, {}), ElementsAre(5));
    EXPECT_THAT(SeatingOrder(5, {3, 7}), ElementsAre(5, 7, 3));
    EXPECT_THAT(SeatingOrder(2, {3, 4, 6}), ElementsAre(2, 6, 4, 3));
    EXPECT_THAT(SeatingOrder(5, {6, 3, 4}), ElementsAre(5, 4, 3, 6));
}

TEST_F(Avatars, AllAgreeOnTheCircleAsUsersComeAndGo)
{
    const auto expectAgreement = [&] {
        for (SimulatedApp* app : apps) {
            std::vector<std::string> circle = Circle(*app);
            EXPECT_EQ(circle.front(), VelmoPlayerManager::LocalPlayer()->playerNickName.Value());
            // Each circle starts with the application's own user, so it is turned until the
            // counselor leads. This does not undo a mirrored order, which would still fail.
            std::ranges::rotate(circle, std::ranges::find(circle, "counselor"));
            EXPECT_EQ(circle, Circle(*apps[0]));
            EXPECT_THAT(app->errors, IsEmpty());
        }
    };
    for (std::size_t count = 1; count <= 4; ++count) {
        FillRoom(count);
        expectAgreement();
    }
    Leave(1);
    // Leave keeps the application in the list. It has to go before the next check, which expects
    // each listed one to be in the room.
    apps.erase(apps.begin() + 1);
    expectAgreement();
}

TEST_F(Avatars, AnExpressionAndAHeadTurnShowOnTheThreeOthers)
{
    FillRoom(4);
    for (const std::size_t actor : {0, 3}) {
        apps[actor]->ShowFace(RestingFace());
        apps[actor]->Get<AvatarManager>().UpdateFacial(Sorrow);
        apps[actor]->ShowFace(TurnedFace({0, 25, 0}), 2);
        // The actor's own model sets the value that the others must match within a degree, however
        // much of the 25 degrees it shows.
        const float turn = HeadTurn(*apps[actor], names[actor]);
        EXPECT_GT(std::abs(turn), 15);
        for (SimulatedApp* app : apps) {
            EXPECT_EQ(Model(*app, names[actor]).name, Format("Avatar {}", actor + 1));
            EXPECT_EQ(Weight(*app, names[actor], Sorrow), 1);
            EXPECT_NEAR(HeadTurn(*app, names[actor]), turn, 1);
            // The user client1 never acts here, so an expression that reached the wrong player
            // would show up on this model.
            EXPECT_EQ(Weight(*app, "client1", Sorrow), 0);
        }
    }

    // The phone's rig is found in another way.
    apps[2]->Object("Tracked").transform.SetLocalEulerAngles({0, 20, 0});
    sim.Run(0.3);
    EXPECT_GT(HeadTurn(*apps[2], "client2"), 10);
    // The phone's own model is again the reference, here within 2 degrees.
    EXPECT_NEAR(HeadTurn(*apps[1], "client2"), HeadTurn(*apps[2], "client2"), 2);
}

TEST_F(Avatars, ADesktopUsersLeanAndDistanceShowOnAllAndAPhonesHeadStaysNearItsSeat)
{
    FillRoom(3);
    // Copies the positions of one user's head and pelvis targets, with one pair for each
    // application in the order of apps. The front is therefore what the counselor's own
    // application has.
    const auto targets = [&](const std::string& nickName) {
        std::vector<std::pair<Vector3, Vector3>> seen;
        for (SimulatedApp* app : apps) {
            const OnlineAvatarManager& avatar = *Player(*app, nickName).AvatarManager();
            seen.emplace_back(avatar.headIKTarget->localPosition, avatar.pelvisIKTarget->localPosition);
        }
        return seen;
    };

    apps[0]->ShowFace(RestingFace());
    const Vector3 rest = targets("counselor").front().first;
    MiensoData leaning = RestingFace();
    // Leaning 1.5 dm to one side and coming 1 dm nearer to the camera.
    leaning.translation += Vector3{-1.5F, 0, -1};
    apps[0]->ShowFace(leaning, 2);
    // The face data is in decimetres and the avatar in metres, so 1.5 becomes 0.15 and 1 becomes
    // 0.1. The absolute values leave open to which side the avatar moves.
    for (const auto& [head, pelvis] : targets("counselor")) {
        EXPECT_NEAR(std::abs(head.x - rest.x), 0.15, 0.01);
        EXPECT_NEAR(std::abs(head.z - rest.z), 0.1, 0.01);
        EXPECT_NEAR(head.y, rest.y, 0.01);
        EXPECT_LT(Length(pelvis - (head - UpAxis * HeadTargetCopy::PelvisDrop)), 1e-3);
    }

    apps[2]->Object("Tracked").transform.localPosition = {0.2F, 0, 0.5F};
    sim.Run(0.3);
    // On the phone 0.2 to the side arrives as 0.08, and 0.5 in depth does not arrive at all.
    for (const auto& [head, pelvis] : targets("client2")) {
        EXPECT_NEAR(head.x, 0.08, 1e-3);
        EXPECT_NEAR(head.z, 0, 1e-3);
    }
}

TEST_F(Avatars, AnArrivalHidesNobodyAndShowsNobodyOffTheirSeat)
{
    FillRoom(2);
    apps[0]->Enter();
    // Keeping the reference lets the test go on watching the first application while the
    // newcomer's is launched and used.
    const Camera& camera = *Camera::Main();
    const std::size_t onePerson = camera.Capture().meshes.size();
    ASSERT_GT(onePerson, 0);

    SimulatedApp& newcomer = sim.Launch();
    ReachEntryPanel(newcomer, "client2");
    PressEnter(newcomer, "client2");
    // Stops at the first change in either direction. Fewer meshes would mean that the person
    // already seated had been hidden, which the next line rules out.
    ASSERT_TRUE(sim.RunUntil([&] { return camera.Capture().meshes.size() != onePerson; }));
    ASSERT_GT(camera.Capture().meshes.size(), onePerson);
    const Vector3 place = Model(*apps[0], "client2").transform.Position();
    // A new model may still wait far below the floor. Otherwise it must be within 0.01 of the last
    // of three seats, with height left out by the scaling.
    EXPECT_TRUE(place.y < -10 || Length(Scale(place, {1, 0, 1}) - SeatPosition(2, 3, 0.5F)) < 0.01);
}

TEST_F(Avatars, TheFaceFollowsAChangeOfAvatarAndThePreviewReturnsAfterwards)
{
    FillRoom(2);
    auto& avatars = apps[0]->Get<AvatarManager>();
    avatars.ChangeAvatar(5);
    avatars.UpdateFacial(Joy);
    sim.Run(0.5);
    EXPECT_EQ(Model(*apps[1], "counselor").name, "Avatar 5");
    EXPECT_EQ(Weight(*apps[1], "counselor", Joy), 1);
    // Avatar 1 was the counselor's preview from FillRoom, and it must not remain after the change.
    EXPECT_FALSE(apps[0]->Object("OfflineAvatarBase").Find("Avatar 1"));

    Leave(0);
    // One user leaves, but both applications are checked: when the counselor goes, the client is
    // back at the preview too.
    for (SimulatedApp* app : apps) {
        const auto& manager = app->Get<AvatarManager>();
        EXPECT_TRUE(manager.currentAvatarData.obj->IsWithin(manager.offlineAvatarBase->Object()));
        EXPECT_THAT(manager.OnlineAvatarInstanceList, IsEmpty());
        EXPECT_FALSE(Camera::Main());
        EXPECT_THAT(app->errors, IsEmpty());
    }
}

TEST_F(Avatars, EverybodyIsFramedInAnySafeArea)
{
    // Each pair is the area of the picture and the part of it that must hold the people. In the
    // last one the picture starts left of the screen and is wider than the safe area.
    const std::pair<Viewport, Viewport> layouts[]{
        {{{0, 0}, {1920, 1080}}, {{0, 110}, {1920, 930}}},
        {{{0, 0}, {488, 450}}, {{0, 100}, {488, 320}}},
        {{{-220, 70}, {830, 467}}, {{0, 74}, {390, 440}}},
    };
    for (std::size_t count = 2; count <= 4; ++count) {
        FillRoom(count);
        sim.Run(1);
        for (const auto& [picture, safe] : layouts) {
            apps[0]->Enter();
            Camera& camera = *Camera::Main();
            camera.viewport = picture;
            camera.safeArea = safe;
            // The framing needs a step to answer to the new areas.
            sim.Step();
            for (std::size_t other = 1; other < count; ++other) {
                const Vector3 seat = Player(*apps[0], names[other]).GetTransform().Position();
                // Crown and neck are opposite corners of a box around the head. Seen from the
                // camera the crown's corner is on the left, and y grows downwards, so the crown is
                // checked against the left and top edges and the neck against the right and bottom
                // ones.
                const Vector3 crown = camera.WorldToScreenPoint(seat + Vector3{0.15F, RoomFraming::CrownHeight, 0});
                const Vector3 neck = camera.WorldToScreenPoint(seat + Vector3{-0.15F, 1.2F, 0});
                SCOPED_TRACE(Format("user {} of {} in {} units", other, count, safe.size.x));
                EXPECT_GE(crown.x, safe.corner.x);
                EXPECT_GE(crown.y, safe.corner.y - 5);
                EXPECT_LE(neck.x, safe.corner.x + safe.size.x);
                EXPECT_LE(neck.y, safe.corner.y + safe.size.y);
                // Keeps the camera from fitting everybody in by moving too far away. At 1920 units
                // the box must be wider than 240.
                EXPECT_GT(neck.x - crown.x, safe.size.x / 8);
            }
        }
    }
}

TEST_F(Avatars, NonsenseFromAClientIsIgnored)
{
    FillRoom(1);
    RogueClient rogue(sim, *apps[0]);
    rogue.GetReady();
    rogue.Introduce("rogue");
    // The valid index goes first, so that a later one taken by mistake would replace Avatar 2.
    for (const int index : {2, -1, 6, 1 << 30})
        rogue.Command<OnlineAvatarManager>(0, index);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rogue.Command<SyncBlendShape>(0, IntArray({2, 8}), FloatArray({0.5F, 0.25F}));
    // Good and bad entries are mixed: the weights for 2 and 8 are not finite, 0, -1 and 18 name
    // nothing that may be set, and 4 has no weight because the second array is shorter. Just 3
    // with 0.75 may get through, and 2 and 8 keep their earlier weights.
    rogue.Command<SyncBlendShape>(0, IntArray({2, 8, 0, -1, 18, 3, 4}), FloatArray({nan, INFINITY, 1, 1, 1, 0.75F}));
    rogue.Command<SyncBlendShape>(0, IntArray(), FloatArray());

    const BlendShapeProxy& face = *rogue.Player().GetComponent<SyncBlendShape>()->OriginalProxy;
    EXPECT_EQ(face.Object().name, "Avatar 2");
    EXPECT_TRUE(face.Object().IsShown());
    const std::map<BlendShapeKey, float> expected{{A, 0.5F}, {Joy, 0.25F}, {I, 0.75F}};
    for (const auto& [key, weight] : face.GetValues())
        EXPECT_EQ(weight, expected.contains(key) ? expected.at(key) : 0) << key.Name();
    EXPECT_THAT(apps[0]->errors, IsEmpty());
}

// The bytes fit the weight times 256, rounded down and held at 255: 0.99 gives 253.44 and so 253,
// while 1 would give 256. On the way back 64 is 64/256, but 255 is read as exactly 1, so a full
// weight survives the trip.
TEST(BlendShapeBytes, KeepBothEnds)
{
    for (const auto& [weight, byte] : {std::pair{0.0F, 0}, {0.5F, 128}, {0.99F, 253}, {255.0F / 256, 255}, {1.0F, 255}})
        EXPECT_EQ(SyncBlendShape::FloatToByte(weight), byte);
    EXPECT_EQ(SyncBlendShape::ByteToFloat(255), 1);
    EXPECT_EQ(SyncBlendShape::ByteToFloat(64), 0.25F);
}

} // namespace
} // namespace velmo::test
