#include "room/voice/velmo_mic_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"
#include "room/voice/voice_objects.h"
#include "sounds/sounds.h"
#include "sounds/stepped_sound_devices.h"
#include "test_avatar/test_avatar.h"
#include "tracking/avatar/avatar_rig.h"
#include "tracking/avatar/velmo_robot_lip_sync_controller.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using enum BlendShapePreset;

constexpr float FrameTime = 1.0f / 60;

AvatarConfig TwoAvatars()
{
    const auto model = std::make_shared<const AvatarModel>(MakeTestAvatar());
    return {{model, model}};
}

/// An application outside a room, before its first frame.
class LipSyncTest : public testing::Test {
protected:
    LipSyncTest()
    {
        world.Provide<audio::SoundDevices>(devices);
        world.log.write = [this](log::Level, std::string_view line) { problems.emplace_back(line); };
        AddVoiceObjects(scene, network);
        scene.SetActive(true);
        devices->StartRecording();
    }

    void TearDown() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames)
            world.Step(FrameTime);
    }

    void FollowVoice()
    {
        VelmoMicManager::ChangeLipSyncMethod(1);
        Run(0.2);
    }

    BlendShapeProxy& Face() const { return *avatars.currentAvatarData.blendShapeProxy; }

    /// The letters of the mouth shapes that show.
    std::string Mouth() const
    {
        std::string letters;
        for (const BlendShapePreset vowel : VowelPresets)
            letters += Face().GetValue(vowel) > 0.2f ? NameOf(vowel) : "";
        return letters;
    }

    std::string MouthOn(char vowel, Talker talker = Talker::Woman, const std::string& microphone = {})
    {
        devices->Say(Vowel(vowel, 0.5, talker), microphone);
        Run(0.35);
        const std::string mouth = Mouth();
        Run(0.65);
        return mouth;
    }

    std::vector<std::string> problems;
    std::shared_ptr<audio::SteppedSoundDevices> devices =
        std::make_shared<audio::SteppedSoundDevices>(std::vector<std::string>{"built in", "headset"});
    NetworkManager network;
    World world;
    World::Scope scope{world};
    SceneObject& scene = world.Root().AddChild("Scene", false);
    AvatarManager& avatars = AddAvatarRig(scene, TwoAvatars(), 0.4f, HeadReach::Free).manager;
};

TEST_F(LipSyncTest, TheMouthFormsTheVowelsOfWomenAndMenAndTheUserDoesNotHearThemselves)
{
    FollowVoice(); // before there is an avatar
    for (const char vowel : audio::VowelLetters) {
        EXPECT_EQ(MouthOn(vowel), std::string(1, vowel));
        EXPECT_EQ(Mouth(), "");
    }
    for (const char vowel : std::string_view("AUEO"))
        EXPECT_EQ(MouthOn(vowel, Talker::Man), std::string(1, vowel));
    EXPECT_TRUE(audio::IsBlank(devices->Played()));
}

TEST_F(LipSyncTest, ItFollowsTheUserToANewAvatar)
{
    FollowVoice();
    avatars.ChangeAvatar(1);
    Run(0.1);
    EXPECT_EQ(MouthOn('O'), "O");
}

TEST_F(LipSyncTest, AnExpressionPausesItUntilTheFaceIsNeutralAgain)
{
    FollowVoice();
    avatars.UpdateFacial(Joy);
    Run(0.5);
    EXPECT_EQ(MouthOn('A'), "");
    avatars.UpdateFacial(Neutral);
    Run(0.5);
    EXPECT_EQ(MouthOn('A'), "A");
}

TEST_F(LipSyncTest, SwitchedOffItLetsGoOfTheMouthAndTheMicrophone)
{
    FollowVoice();
    devices->Say(Vowel('A', 1));
    Run(0.4);
    ASSERT_EQ(Mouth(), "A");
    VelmoMicManager::ChangeLipSyncMethod(0);
    Run(0.1);
    EXPECT_EQ(Mouth(), "");
    EXPECT_FALSE(devices->IsCapturing("built in"));

    avatars.UpdateFacial(Joy);
    Run(0.5);
    avatars.UpdateFacial(Neutral);
    Run(0.5);
    Face().ImmediatelySetValue(E, 1);
    EXPECT_EQ(MouthOn('A'), "E") << "what the face tracking shows stays, also after an expression";
}

TEST_F(LipSyncTest, ChoosingOrRestartingAMicrophoneMovesItThere)
{
    FollowVoice();
    VelmoMicManager::ChangeAudioDevice("headset");
    EXPECT_EQ(VelmoMicManager::LipSyncMicrophone()->DeviceIndex(), 1);
    EXPECT_EQ(VelmoVoiceCommsManager::Instance()->VoiceComm()->MicrophoneName(), "headset");
    EXPECT_EQ(MouthOn('A', Talker::Woman, "built in"), "");

    devices->Say(Vowel('A', 0.5), "headset");
    Run(0.35);
    EXPECT_EQ(Mouth(), "A");
    devices->Unplug("headset");
    Run(1);
    EXPECT_EQ(Mouth(), "");
    EXPECT_THAT(std::exchange(problems, {}), testing::SizeIs(1));

    devices->Plug("webcam"); // takes the headset's place in the list
    devices->Plug("headset");
    VelmoMicManager::RestartMic();
    Run(0.3);
    EXPECT_EQ(MouthOn('E', Talker::Woman, "headset"), "E");

    VelmoMicManager::ChangeAudioDevice("never seen");
    EXPECT_EQ(VelmoMicManager::LipSyncMicrophone()->DeviceIndex(), -1);
}

TEST_F(LipSyncTest, TheAudioSourceWaitsForANewClipAndThenRestsForOneFrame)
{
    FollowVoice();
    VelmoMicManager::InitVoiceChat();
    EXPECT_EQ(MouthOn('A'), "");
    EXPECT_FALSE(VelmoMicManager::GetAudioClip());

    VelmoMicManager::InitLipSync();
    std::string playing;
    for (int frame = 0; frame < 8; ++frame) {
        Run(FrameTime);
        playing += VelmoMicManager::MicInputAudioSource()->IsPlaying() ? '+' : '-';
    }
    EXPECT_EQ(playing, "+++++-++");
    EXPECT_EQ(MouthOn('A'), "A");
}

TEST_F(LipSyncTest, OnlyTheFiveCapitalVowelsCountAndTheLaterRowWins)
{
    FollowVoice();
    VelmoMicManager::LipSyncAnalyzer()->SetEnabled(false);
    avatars.currentAvatarData.obj->GetComponent<VrmLipSyncBlendShape>()->blendShapes = {
        {"a", -1, 1}, {"N", -1, 1}, {"I", -1, 1}, {"I", -1, 0}, {"U", -1, 0}, {"U", -1, 1}};
    Run(FrameTime);
    EXPECT_EQ(Mouth(), "U");
}

} // namespace
} // namespace velmo::test
