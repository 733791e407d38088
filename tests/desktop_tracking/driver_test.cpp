/*
 * Shows synthetic faces to the driver and checks what reaches the avatar: clip values, mesh shape
 * weights, animator parameters and bone rotations. The fixture connects head, recognizer and
 * driver, puts on an avatar and starts the world; tests then set options, pass frames in through
 * Show and Hold or let time go by with Run, and read clips back through Weights. Expressions enter
 * through Recognize, without a real recognition. The last test works on the blend shape proxy
 * directly, without the driver.
 */
#include "desktop_tracking/world_fixture.h"
#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/mienso_ik_target.h"
#include "tracking/desktop/mienso_vrm_driver.h"

namespace velmo::test {
namespace {

using enum BlendShapePreset;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Driver : public ReceiverWorld {
protected:
    Driver()
    {
        head.mienso = recognizer.mienso = mienso;
        driver.miensoExpression = recognizer;
        driver.miensoIKTarget = head;
        WearAvatar({}, {});
        Begin();
    }

    /// An avatar with every preset, these custom clips and a mesh with these blend shapes.
    void WearAvatar(const std::vector<std::string>& customClips, const std::vector<std::string>& meshShapes)
    {
        const auto model = std::make_shared<AvatarModel>();
        for (int preset = 1; preset < BlendShapePresetCount; ++preset)
            model->clips.push_back({static_cast<BlendShapePreset>(preset)});
        for (const std::string& name : customClips)
            model->clips.push_back({BlendShapeKey::Custom(name)});
        const auto mesh = std::make_shared<Mesh>();
        for (const std::string& name : meshShapes)
            mesh->morphTargets.push_back({name});

        // The handle is still empty when the constructor calls. Later calls remove the avatar worn
        // before together with its animator and face mesh, so controllers and bones have to be set
        // up again afterwards.
        if (avatar)
            avatar->Object().Destroy();
        SceneObject& body = world.Root().AddChild("Avatar");
        animator = body.AddComponent<Animator>();
        faceMesh = body.AddComponent<SkinnedMeshRenderer>();
        faceMesh->mesh = mesh;
        avatar = body.AddComponent<BlendShapeProxy>(model, std::vector<std::vector<Handle<SkinnedMeshRenderer>>>{});
        driver.vrmBlendShapeProxy = avatar;
    }

    std::vector<float> Weights(const std::vector<BlendShapeKey>& keys) const
    {
        std::vector<float> weights;
        for (const BlendShapeKey& key : keys)
            weights.push_back(avatar->GetValue(key));
        return weights;
    }

    // Needs equally long lists and compares them position by position. The tolerance leaves room
    // for smoothed values that are still a little short of their target.
    static auto Are(std::vector<float> expected, float tolerance = 0.005F)
    {
        return Pointwise(FloatNear(tolerance), std::move(expected));
    }

    // The time stamp matters as much as the label, because the driver lets an expression go
    // fifteen seconds after it.
    void Recognize(const std::string& label)
    {
        recognizer.expression = label;
        recognizer.expressionTime = static_cast<float>(world.Time());
    }

    static MiensoData FaceWithBrows(float upDown)
    {
        MiensoData face = RestingFace();
        face.features.EyebrowUpDownLeft = face.features.EyebrowUpDownRight = upDown;
        return face;
    }

    // These initializers add the components in the order of declaration, before the constructor's
    // body connects them.
    MiensoIKTarget& head = object.AddComponent<MiensoIKTarget>();
    /// Hidden, so that it leaves its result to the test.
    MiensoExpression& recognizer = object.AddChild("Recognizer", false).AddComponent<MiensoExpression>();
    MiensoVRMDriver& driver = object.AddComponent<MiensoVRMDriver>();
    // Handles instead of references, because the avatar can be destroyed and replaced during a
    // test.
    Handle<BlendShapeProxy> avatar;
    Handle<Animator> animator;
    Handle<SkinnedMeshRenderer> faceMesh;
};

TEST_F(Driver, ShapesTheMouthIntoVowels)
{
    struct Case {
        float open, wide, yaw;
        std::vector<float> aiueo;
    };
    driver.visemeFactor = 1;
    // Where two vowels compete, they share the weight in proportion: 0.4 open and -0.3 wide give A
    // 0.4 / 0.7 = 4/7 and U 0.3 / 0.7 = 3/7. A head turned by 25 degrees gives no vowel, although
    // the mouth is open by 0.4.
    for (const auto& [open, wide, yaw, aiueo] : std::vector<Case>{
             {0.6F, 0, 0, {0, 0, 0, 0, 1}},
             {0.1F, 0.1F, 0, {0, 0, 0, 0, 0}},
             {0.25F, 0, 0, {0.75F, 0, 0, 0, 0}},
             {0.25F, 0.4F, 0, {0, 0, 0, 0, 0}},
             {0.4F, -0.3F, 0, {4 / 7.0F, 0, 3 / 7.0F, 0, 0}},
             {0.4F, 0.6F, 0, {0.4F, 0.6F, 0, 0, 0}},
             {0.4F, 0.4F, 0, {0.5F, 0, 0, 0.5F, 0}},
             {0.4F, 0, 25, {0, 0, 0, 0, 0}},
         }) {
        MiensoData face = TurnedFace({0, yaw, 0});
        face.features = {.MouthOpen = open, .MouthWide = wide};
        Hold(face);
        EXPECT_THAT(Weights({A, I, U, E, O}), Are(aiueo)) << open << " open, " << wide << " wide";
    }
}

TEST_F(Driver, GlidesTowardsANewFrameAndHoldsItWhenNoUsableOneFollows)
{
    Show(RestingFace(), 0.04F);
    MiensoData open = RestingFace();
    open.features.MouthOpen = 0.6F;
    open.fit3DError = 100;
    Show(open, 0.03F);
    // Held for long, this mouth would settle at an O of 0.6. A single frame goes 0.4 of the way,
    // and half of that glide is done by now, which makes 0.12. A second later the full 0.24 is
    // reached and kept, since no further frame has come.
    EXPECT_NEAR(avatar->GetValue(O), 0.6 * 0.4 * 0.5, 1e-4);
    // An error of 100 was still accepted; 101 is too much, so the frames that follow must not open
    // the mouth further.
    open.fit3DError = 101;
    Run(1);
    EXPECT_NEAR(avatar->GetValue(O), 0.6 * 0.4, 1e-4);
    Hold(open);
    EXPECT_LE(avatar->GetValue(O), 0.6 * 0.4);
}

TEST_F(Driver, OpensTheJawByParameterOrByClipWithoutMovingOtherBones)
{
    MiensoData open = RestingFace();
    open.features.MouthOpen = 0.7F;
    driver.SetAnimateJawBone(true);
    WearAvatar({}, {});
    animator->controller = std::make_shared<AnimatorController>(AnimatorController{.parameters = {{"JawMovement"}}});
    Hold(open);
    EXPECT_NEAR(animator->GetFloat("JawMovement"), 0.6, 1e-3);

    // This avatar has no controller and thus no JawMovement parameter, which leaves the clip as
    // the way to move the jaw.
    WearAvatar({}, {});
    Transform& jaw = avatar->Object().AddChild("Jaw").transform;
    Transform& eye = avatar->Object().AddChild("Eye").transform;
    animator->BindBone(HumanBone::Jaw, jaw);
    animator->BindBone(HumanBone::LeftEye, eye);
    // The clip turns jaw and left eye alike from 0 to 20 degrees. The opening of 0.6 puts the jaw
    // at 12, while the eye has to stay at rest.
    const std::vector<Quaternion> turns{{}, Quaternion::FromEuler({20, 0, 0})};
    driver.jawBoneAnimation =
        std::make_shared<AnimationClip>(AnimationClip{60, {{HumanBone::Jaw, turns}, {HumanBone::LeftEye, turns}}});
    Hold(open);
    EXPECT_NEAR(jaw.LocalEulerAngles().x, 12, 0.1);
    EXPECT_EQ(eye.localRotation, Quaternion{});
}

TEST_F(Driver, ClosesTheLidsWithTheUsersEyes)
{
    struct Case {
        const char* what;
        float leftOpen, rightOpen;
        Vector3 turn;
        BlinkSettings settings;
        bool mirror;
        std::vector<float> bothLeftRight;
    };
    const BlinkSettings unlinked{.linkBlinks = false};
    const BlinkSettings winking{.allowWinking = true};
    const BlinkSettings compensated{.lookDownCompensation = true};
    // The lids close in a straight line between 0.55 and 0.2: 0.375 gives (0.55 - 0.375) / 0.35 =
    // 0.5, and 0.235 gives 0.9. Linked eyes follow the one that is more closed. With winking
    // allowed, 0.1 shuts one eye, but 0.235 is not clear enough and moves both. On a turned head,
    // the eye that faces the camera decides for both.
    for (const Case& c : std::vector<Case>{
             {"open", 0.55F, 0.55F, {}, {}, false, {0, 0, 0}},
             {"shut", 0.2F, 0.2F, {}, {}, false, {1, 0, 0}},
             {"linked", 0.375F, 1, {}, {}, false, {0.5F, 0, 0}},
             {"apart", 0.375F, 1, {}, unlinked, false, {0, 0.5F, 0}},
             {"mirrored", 0.375F, 1, {}, unlinked, true, {0, 0, 0.5F}},
             {"a wink", 0.1F, 1, {}, winking, false, {0, 1, 0}},
             {"not quite a wink", 0.235F, 1, {}, winking, false, {0, 0.9F, 0.9F}},
             {"the right eye faces the camera", 0, 0.305F, {0, -35, 0}, unlinked, false, {0, 0.5F, 0.5F}},
             {"the left eye faces the camera", 0.42F, 0, {0, 25, 0}, unlinked, false, {0, 0, 0}},
             {"looking down", 0.26F, 0.26F, {26, 0, 0}, compensated, false, {0, 0, 0}},
             {"looking far down", 0.05F, 0.05F, {36, 0, 0}, compensated, false, {0.5F, 0, 0}},
         }) {
        // Assigns only the BlinkSettings part of the driver, so each case starts from its own
        // blink options and the rest of the driver stays as it is.
        static_cast<BlinkSettings&>(driver) = c.settings;
        driver.autoBlink = false;
        head.mirrorMotion = c.mirror;
        MiensoData face = TurnedFace(c.turn);
        face.leftEyeOpen = c.leftOpen;
        face.rightEyeOpen = c.rightOpen;
        Hold(face);
        EXPECT_THAT(Weights({Blink, Blink_L, Blink_R}), Are(c.bothLeftRight)) << c.what;
    }
}

TEST_F(Driver, BlinksByItselfTwiceAtFirstAndThenEveryFewSeconds)
{
    // Random double blinks would add short gaps and break the check on the intervals.
    driver.eyeBlinker.doubleProb = 0;
    std::vector<double> closings;
    for (bool wasShut = false; world.Time() < 120; Run(FrameTime)) {
        const bool shut = avatar->GetValue(Blink) == 1;
        // The exchange stores the new state and returns the old one, so a blink that stays shut
        // for several frames is counted once, when it closes.
        if (!std::exchange(wasShut, shut) && shut)
            closings.push_back(world.Time());
    }
    ASSERT_GT(closings.size(), 24);
    EXPECT_LT(closings[1], 0.35);
    // Starts at 2 because the first gap belongs to the quick double blink at the beginning. Later
    // gaps must lie between 1.15 and 5.15 seconds.
    for (std::size_t i = 2; i < closings.size(); ++i)
        EXPECT_NEAR(closings[i] - closings[i - 1], 3.15, 2);
}

TEST_F(Driver, LooksWhereThePupilsAreWithShapesOrBones)
{
    driver.gazeSmoothing = 0;
    MiensoData face = RestingFace();
    SetPupils(face, {0.04F, 0.04F});
    Hold(face);
    EXPECT_THAT(Weights({LookUp, LookDown, LookLeft, LookRight}), Are({0, 0, 0, 0})) << "too small to be followed";
    SetPupils(face, {-1, 0});
    Show(face);
    SetPupils(face, {0.05F, 0.1F});
    Hold(face);
    EXPECT_THAT(Weights({LookUp, LookDown, LookLeft, LookRight}), Are({0.5F, 0, 0, 0.5F}));

    // Once an eye bone is assigned, it carries the gaze and the look clips have to drop to 0;
    // otherwise the gaze would be shown twice.
    driver.leftEye = avatar->Object().AddChild("Eye").transform;
    head.mirrorMotion = true;
    SetPupils(face, {3, -0.4F});
    Hold(face);
    // Comparing the turned forward axes checks where the eye points and ignores any roll about
    // that direction.
    EXPECT_THAT(driver.leftEye->localRotation * ForwardAxis,
                IsNear(Quaternion::FromEuler({2, -10, 0}) * ForwardAxis, 0.002));
    EXPECT_THAT(Weights({LookUp, LookDown, LookLeft, LookRight}), Are({0, 0, 0, 0}));

    face.points3D = {};
    Hold(face);
    // Without 3D points there is no eye size to measure the pupil against. A division by zero that
    // ended in NaN would fail this comparison as well.
    EXPECT_LT(AngleBetween(driver.leftEye->localRotation, {}), 0.1) << "eyes without width or height";
}

TEST_F(Driver, MovesTheBrowsByWhateverMeansTheAvatarHas)
{
    struct Case {
        std::vector<std::string> clips, shapes;
        std::vector<float> raised, lowered;
    };
    // Expected values list the clips first and then the mesh shapes. Matching clips win over
    // shapes whatever their case, so the first avatar's mesh stays at 0. The last avatar has a
    // shape for raising but none for lowering, and then neither direction moves anything.
    for (const auto& [clips, shapes, raised, lowered] : std::vector<Case>{
             {{"Brows up", "brows DOWN"}, {"Up", "Down", "Oko", "Yowa"}, {100, 0, 0, 0, 0, 0}, {0, 100, 0, 0, 0, 0}},
             {{}, {"Up", "Down", "Oko", "Yowa"}, {100, 0, 0, 0}, {0, 70, 0, 0}},
             {{}, {"EYE_Angry", "BRW_Angry", "BRW_Sorrow", "BRW_Surprised"}, {0, 0, 0, 100}, {0, 25, 25, 0}},
             {{}, {"Up", "Oko"}, {0, 0}, {0, 0}},
         }) {
        WearAvatar(clips, shapes);
        driver.eyebrowSmoothing = 0;
        for (const auto& [upDown, expected] : {std::pair(0.6F, raised), std::pair(-0.2F, lowered)}) {
            Hold(FaceWithBrows(upDown));
            std::vector<float> shown;
            // Clip values run to 1 and mesh weights to 100, so clips are scaled up to share one
            // expectation.
            for (const std::string& clip : clips)
                shown.push_back(100 * avatar->GetValue(BlendShapeKey::Custom(clip)));
            for (int index = 0; index < faceMesh->BlendShapeCount(); ++index)
                shown.push_back(faceMesh->BlendShapeWeight(index));
            EXPECT_THAT(shown, Are(expected, 0.1F)) << shapes[0] << " at " << upDown;
        }
    }
}

TEST_F(Driver, CrossFadesToTheRecognizedExpressionForFifteenSeconds)
{
    EXPECT_EQ(recognizer.weightMap->at("neutral"), 50);
    // A label that matches no expression must fall back to neutral.
    Recognize("trained under another name");
    Run(1);
    EXPECT_THAT(Weights({Neutral, Joy}), ElementsAre(1, 0));

    Recognize("joy");
    Run(0.07F);
    EXPECT_THAT(Weights({Neutral, Joy}), Are({0.5F, 0.5F}));
    // Brings the time since the label to 14.97 seconds, just inside the fifteen. The next 0.2
    // seconds pass the limit, fade included.
    Run(14.9F);
    EXPECT_THAT(Weights({Neutral, Joy}), ElementsAre(0, 1));
    Run(0.2F);
    EXPECT_THAT(Weights({Neutral, Joy}), ElementsAre(1, 0));

    // Called back in the frame after its fade began, neither expression has any way to go.
    Recognize("joy");
    Run(FrameTime);
    Recognize("neutral");
    Run(FrameTime);
    EXPECT_THAT(Weights({Neutral, Joy}), ElementsAre(1, 0));
}

TEST_F(Driver, LetsAnExpressionSilenceOtherPartsOfTheFace)
{
    WearAvatar({"Brows up", "Brows down"}, {});
    driver.autoBlink = false;
    driver.GetExpression("angry")->enableVisemes = driver.GetExpression("angry")->enableBlinking = false;
    MiensoData face = FaceWithBrows(0.6F);
    face.features.MouthOpen = 0.6F;
    face.leftEyeOpen = 0;
    const std::vector<BlendShapeKey> keys{Angry, O, Blink, BlendShapeKey::Custom("Brows up")};
    Hold(face);
    EXPECT_THAT(Weights(keys), Are({0, 0.6F, 1, 0.88F}));
    Recognize("angry");
    Hold(face);
    // The brow clip falls silent too, although the test switched off only visemes and blinking, so
    // that comes from the settings the angry expression already has.
    EXPECT_THAT(Weights(keys), ElementsAre(1, 0, 0, 0));
}

TEST_F(Driver, LeavesTheFaceToOthersWhileSkippingAndSurvivesTheAvatarsEnd)
{
    MiensoData face = RestingFace();
    face.features.MouthOpen = 0.6F;
    driver.skipApply = true;
    avatar->ImmediatelySetValue(Sorrow, 1);
    Recognize("fun");
    Hold(face);
    // While skipping, the driver neither shows its own values nor clears the Sorrow that was set
    // from outside.
    EXPECT_THAT(Weights({Sorrow, Fun, O}), ElementsAre(1, 0, 0));
    driver.stillApplyExpressions = true;
    Hold(face);
    EXPECT_THAT(Weights({Sorrow, Fun, O}), ElementsAre(1, 1, 0));
    driver.skipApply = false;
    Hold(face);
    // Once it applies values again, the driver owns the whole set, so the foreign Sorrow goes back
    // to 0.
    EXPECT_THAT(Weights({Sorrow, Fun, O}), Are({0, 1, 0.6F}));

    logged.clear();
    // Driver and proxy still hold handles to the destroyed avatar; the frames that follow must
    // pass without a logged message.
    avatar->Object().Destroy();
    Hold(face);
    EXPECT_EQ(logged, "");
}

TEST_F(Driver, ProxyKeepsTheLargestValueAndCopiesItToTheAnimator)
{
    using Type = AnimatorParameter::Type;
    // Parameters are matched to clips without regard to case. A Bool parameter turns true only
    // above 0.5, so 0.51 sets Joy and exactly 0.5 leaves FUN false.
    animator->controller = std::make_shared<AnimatorController>(
        AnimatorController{.parameters = {{"blink", Type::Float}, {"Joy", Type::Bool}, {"FUN", Type::Bool}}});
    MiensoBlendShapeProxy proxy;
    proxy.UpdateAvatar(avatar, animator);
    for (const float weight : {0.3F, 0.7F, 0.5F})
        proxy.AccumulateValue(Blink, weight);
    proxy.AccumulateValue(Joy, 0.51F);
    proxy.AccumulateValue(Fun, 0.5F);
    avatar->SetValues({{A, 1}, {Blink_L, 1}});
    // The third flag silences the mouth alone: A drops to 0, although it was set directly on the
    // avatar, while both blink clips keep their values.
    proxy.DisableFaceParts(false, false, true);
    proxy.Apply();
    EXPECT_THAT(Weights({Blink, A, Blink_L}), ElementsAre(0.7F, 0, 1));
    EXPECT_EQ(animator->GetFloat("blink"), 0.7F);
    EXPECT_TRUE(animator->GetBool("Joy") && !animator->GetBool("FUN"));

    proxy.Clear();
    // Clear has to reach the animator by itself, as no Apply follows it.
    EXPECT_EQ(animator->GetFloat("blink"), 0);
}

} // namespace
} // namespace velmo::test
