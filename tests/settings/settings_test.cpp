/*
 * Works the settings panel of a simulated app as a user would and checks what reaches the window,
 * the microphone, the face tracker, the stored preferences and the avatar's mouth. `setup` carries
 * the storage from one launch to the next, so `Relaunch` shows what was kept. Tests change `setup`
 * and `preferences` before they launch, and they must launch, since `app` is null until then and
 * `TearDown` reads its errors.
 */
#include "platform/controls/dropdown.h"
#include "simulation/simulation.h"
#include "sounds/sounds.h"
#include "tracking/avatar/avatar_manager.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public testing::Test {
protected:
    void Launch() { app = &simulation.Launch(setup); }

    void Relaunch()
    {
        simulation.Remove(*app);
        Launch();
    }

    void Open()
    {
        // A dialog that is still up is dismissed first, then the panel is switched on directly
        // instead of through a button.
        if (app->Shows("Dialog"))
            app->Click("OkButton");
        app->Object("SettingsPanel").SetActive(true);
    }

    Dropdown& List(const std::string& name) { return app->Get<Dropdown>(name + "Dropdown"); }

    void Choose(const std::string& name, int index)
    {
        List(name).Choose(index);
        // Gives the app a few frames to act on the choice before anything is checked.
        simulation.Step(5);
    }

    /// The user says "i" into the microphone while the camera sees an "o". Gives the vowels that the avatar shows.
    std::string Mouth()
    {
        // Camera and voice disagree on purpose, so the vowel tells which of the two moves the
        // mouth. An empty result means that neither does.
        MiensoData face = RestingFace();
        face.features.MouthOpen = 0.6F;
        app->sound->Say(Vowel('I', 0.7));
        app->ShowFace(face, 0.6);
        const BlendShapeProxy& avatar = *app->Get<AvatarManager>().currentAvatarData.blendShapeProxy;
        std::string vowels;
        for (const BlendShapePreset vowel : {BlendShapePreset::I, BlendShapePreset::O}) {
            if (avatar.GetValue(vowel) > 0.2F)
                vowels += NameOf(vowel);
        }
        // Brings the face back to rest, so that this "o" does not linger into the next call.
        app->ShowFace(RestingFace(), 0.5);
        return vowels;
    }

    void TearDown() override { EXPECT_THAT(app->errors, IsEmpty()); }

    Simulation simulation;
    AppSetup setup{.cameras = {"内蔵カメラ", "USBカメラ"}};
    // Refers into the storage of `setup`, so it has to be declared after it.
    PreferenceStore& preferences = setup.storage->preferences;
    SimulatedApp* app = nullptr;
};

TEST_F(Settings, TakeEffectAtOnceAndAtTheNextLaunchBeforeThePanelIsOpened)
{
    // The same expectations serve right after the choices and after a relaunch.
    const auto expectTheChoices = [&] {
        EXPECT_EQ(app->world.screen.requestedSize, (ScreenSize{960, 540}));
        EXPECT_TRUE(app->sound->IsCapturing("ヘッドセット") && !app->sound->IsCapturing("内蔵マイク"));
        EXPECT_EQ(app->tracker->Option("--capture") + " at " + app->tracker->Option("-F"), "1 at 15");
    };
    Launch();
    EXPECT_EQ(app->world.screen.requestedSize, (ScreenSize{1280, 720}));
    Open();
    Choose("WindowSize", 1);
    Choose("Microphone", 1);
    Choose("Camera", 1);
    Choose("FrameRate", 2);
    app->Click("CameraRestartButton");
    app->Click("MicrophoneRestartButton");
    app->Click("CloseSettingsButton");
    simulation.Run(0.5);
    EXPECT_FALSE(app->Shows("SettingsPanel"));
    expectTheChoices();

    Relaunch();
    simulation.Run(0.5);
    // Checked while the panel is still closed: the launch itself has to apply the stored choices.
    expectTheChoices();
    Open();
    std::vector<std::string> shown;
    for (const char* name : {"WindowSize", "Microphone", "Camera", "FrameRate"})
        shown.push_back(List(name).Text());
    EXPECT_THAT(shown, ElementsAre("960 x 540", "ヘッドセット", "USBカメラ", "15.0 fps"));
}

TEST_F(Settings, ShowEachNewListingWithoutRestartingTheTrackerAgain)
{
    Launch();
    Open();
    EXPECT_THAT(List("Resolution").Options(), ElementsAre("640x480 MJPG"));
    // Changes only what the tracker will list from now on. The panel shows the new entry once
    // another camera is chosen.
    app->tracker->listing += "    7: Resolution: 1280x720 FPS: 30.000-30.000 Format: YUYV\n";
    Choose("Camera", 1);
    EXPECT_THAT(List("Resolution").Options(), ElementsAre("640x480 MJPG", "1280x720 YUYV"));
    Choose("Resolution", 1);
    app->Click("SettingsBackdrop");
    Open();
    simulation.Step(5);
    // Counted after the panel was closed and opened again, so a restart caused by the reopening
    // would make it five.
    EXPECT_EQ(app->tracker->starts.size(), 4);
    app->Click("CameraRestartButton");
    // The second entry of the list stands for number 7 of the tracker's listing. The tracker must
    // get that number, not the position in the list.
    EXPECT_EQ(app->tracker->Option("-D"), "7");
}

TEST_F(Settings, SurviveWildIndicesAndMissingDevices)
{
    // No resolution has index 99, so the launch falls back to 1920 x 1080.
    preferences.SetInt("resolution", 99);
    preferences.SetInt("LipSyncDropdown", 2);
    preferences.SetString("SelectedMicrophone", "外したマイク");
    setup.cameras.clear();
    Launch();
    EXPECT_EQ(app->world.screen.requestedSize, (ScreenSize{1920, 1080}));
    // The stored microphone is not among the devices, so the launch replaces the stored name with
    // that of one that is.
    EXPECT_EQ(preferences.GetString("SelectedMicrophone"), "内蔵マイク");

    for (const std::string& microphone : app->sound->MicrophoneNames())
        app->sound->Unplug(microphone);
    Open();
    EXPECT_EQ(List("LipSync").Text(), "音声認識");
    // The panel shows a method for the stored 2 but does not write another value over it.
    EXPECT_EQ(preferences.GetInt("LipSyncDropdown"), 2);
    for (const char* name : {"Camera", "Microphone"}) {
        EXPECT_THAT(List(name).Options(), IsEmpty());
        // The list is empty here, so index 1 points at nothing. Neither this nor the buttons below
        // may cause an error.
        Choose(name, 1);
    }
    for (const char* button : {"CameraRestartButton", "CameraCalibrationButton", "MicrophoneRestartButton"})
        app->Click(button);
    // Gives late errors time to appear; `TearDown` then finds them.
    simulation.Run(1);
}

TEST_F(Settings, MakeTheMouthFollowTheChosenMethodThroughExpressionsAndAvatarChanges)
{
    Launch();
    EXPECT_EQ(Mouth(), "I");
    Open();
    // Method 0 follows the camera, which sees an "o", and method 1 the voice, which says "i".
    for (const auto& [method, vowel] : {std::pair(0, "O"), std::pair(1, "I")}) {
        Choose("LipSync", method);
        EXPECT_EQ(Mouth(), vowel);
        app->Get<AvatarManager>().UpdateFacial(BlendShapePreset::Joy);
        // While the avatar shows joy, neither method may move the mouth. Back at neutral, the
        // chosen one takes over again.
        EXPECT_EQ(Mouth(), "");
        app->Get<AvatarManager>().UpdateFacial(BlendShapePreset::Neutral);
        EXPECT_EQ(Mouth(), vowel) << "after an expression";
        app->Get<AvatarManager>().ChangeAvatar(method);
        EXPECT_EQ(Mouth(), vowel) << "on another avatar";
    }
}

TEST_F(Settings, LetTheVoiceMoveTheMouthWhileTheCameraIsGone)
{
    preferences.SetInt("LipSyncDropdown", 0);
    Launch();
    EXPECT_EQ(Mouth(), "O");
    // The tracker reports the camera as gone. The voice then stands in although the camera method
    // stays chosen, until the restart brings the camera back.
    app->tracker->Print("Exception: 指定カメラなし\n");
    EXPECT_EQ(Mouth(), "I");
    Open();
    app->Click("CameraRestartButton");
    EXPECT_EQ(Mouth(), "O");
}

TEST_F(Settings, OnThePhoneOfferTheMicrophoneAndLeaveTheWindowAlone)
{
    setup.scene = "mobile";
    // A stored window size must have no effect on the phone, so no size is requested below.
    preferences.SetInt("resolution", 0);
    Launch();
    Open();
    EXPECT_FALSE(app->world.screen.requestedSize);
    for (const char* name : {"WindowSizeDropdown", "ResolutionDropdown", "LipSyncDropdown", "CloseSettingsButton"})
        EXPECT_FALSE(app->Shows(name)) << name;
    Choose("Microphone", 1);
    EXPECT_EQ(preferences.GetString("SelectedMicrophone"), "ヘッドセット");
    EXPECT_THAT(app->tracker->starts, IsEmpty());
    // The phone shows no close button, so a click beside the panel has to close it.
    app->Click("SettingsBackdrop");
    EXPECT_FALSE(app->Shows("SettingsPanel"));
}

} // namespace
} // namespace velmo::test
