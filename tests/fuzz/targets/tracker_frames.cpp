// Datagrams at the tracker's port, through the head target, the recognizer and the driver to an avatar.

#include "fake_tracker/face_frames.h"
#include "fake_tracker/memory_udp_sockets.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "platform/avatar/animator.h"
#include "platform/avatar/build_avatar.h"
#include "test_avatar/test_avatar.h"
#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/mienso.h"
#include "tracking/desktop/mienso_ik_target.h"
#include "tracking/desktop/mienso_vrm_driver.h"

namespace velmo::fuzz {

namespace {

constexpr float FrameTime = 1.0F / 60;

// Builds an avatar and a tracker object in `world` and links them. Frames go from the receiver to
// the head target and the recognizer, and from those two to the driver, which acts on the avatar's
// face and eyes.
Mienso& BuildTracking(World& world)
{
    // The model is made once per process and shared as const, while the avatar built from it is
    // new for each input.
    static const auto model = std::make_shared<const AvatarModel>(test::MakeTestAvatar());
    SceneObject& avatar = world.Root().AddChild("Avatar");
    BuildAvatar(avatar, model);

    // Created inactive, so that no component runs before the references below are set. `SetActive`
    // must stay the last step.
    SceneObject& object = world.Root().AddChild("Tracker", false);
    auto& receiver = object.AddComponent<Mienso>();
    auto& head = object.AddComponent<MiensoIKTarget>();
    auto& recognizer = object.AddComponent<MiensoExpression>();
    auto& driver = object.AddComponent<MiensoVRMDriver>();
    head.mienso = recognizer.mienso = receiver;
    recognizer.predict = recognizer.simpleMode = true;
    driver.miensoExpression = recognizer;
    driver.miensoIKTarget = head;
    driver.vrmBlendShapeProxy = avatar.GetComponent<BlendShapeProxy>();
    driver.leftEye = avatar.GetComponent<Animator>()->GetBoneTransform(HumanBone::LeftEye);
    driver.rightEye = avatar.GetComponent<Animator>()->GetBoneTransform(HumanBone::RightEye);
    object.SetActive(true);
    return receiver;
}

} // namespace

bool Run(ByteView input)
{
    World world;
    const World::Scope scope(world);
    WatchLog(world);
    // The sockets in memory must be in place before `BuildTracking` activates the tracker.
    world.Provide<UdpSockets>(std::make_shared<test::MemoryUdpSockets>());
    Mienso& receiver = BuildTracking(world);

    bool accepted = true;
    for (const ByteView datagram : Split(input)) {
        // This parse only gives the verdict. The receiver gets the datagram either way, as
        // refusing a malformed one is part of what is tested.
        accepted &= MiensoData::readFromPacket(datagram, 0).has_value();
        receiver.Receive(datagram);
        // Two frames, a thirtieth of a second in all, let a datagram work its way through the
        // components. Poses are checked after each one, so a bad number is caught before the next
        // arrives.
        world.Step(FrameTime);
        world.Step(FrameTime);
        RequireFinitePoses(world.Root());
    }
    return accepted;
}

std::vector<Bytes> Seeds()
{
    using namespace test;
    // The last frame turns the head, moves the pupils, nearly shuts one eye and sets some
    // features, so that edits start from fields that are in use.
    MiensoData lively = TurnedFace({5, 12, -4}, 1.07);
    SetPupils(lively, {0.5F, -0.3F});
    lively.leftEyeOpen = 0.1F;
    lively.features = {.EyebrowUpDownLeft = 0.5F, .MouthCornerUpDownLeft = 0.4F, .MouthOpen = 0.6F};
    return {Join({EncodeFrame(RestingFace(1)), EncodeFrame(TurnedFace({0, 5, 0}, 1.03)), EncodeFrame(lively)})};
}

} // namespace velmo::fuzz
