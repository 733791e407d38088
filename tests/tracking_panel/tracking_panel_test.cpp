#include "platform/controls/press_area.h"
#include "platform/phone/java_bridge.h"
#include "platform/vision/mesh/mesh_texts.h"
#include "simulation/simulation.h"
#include "ui/tracking/tracking_ui_manager.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

class TrackingPanel : public testing::Test {
protected:
    void Launch(std::string toml = {})
    {
        phone = &simulation.Launch({.scene = "mobile", .toml = std::move(toml)});
        phone->world.log.verbose = true;
        if (phone->Shows("Dialog"))
            phone->Click("OkButton");
        simulation.Run(1);
    }

    /// Turns the user's head to the right, and gives the turn of the head target.
    float Turn(float degrees)
    {
        const vision::MeshTexts texts = DescribeAsMesh(vision::Face{.angles = {0, degrees, 0}});
        const Transform& tracked = phone->Object("Tracked").transform;
        SendToObject(face_mesh::ReceiverName, "OnChangeBoundingBox", texts.box);
        for (int i = 0; i < 20; ++i)
            SendToObject(face_mesh::ReceiverName, "ReceiveAllVertex", texts.vertices);
        return std::round(DeltaDegrees(0, tracked.LocalEulerAngles().y));
    }

    void Hold(double seconds)
    {
        phone->Get<PressArea>("LongPressArea").SetPressed(true);
        simulation.Run(seconds);
        phone->Get<PressArea>("LongPressArea").SetPressed(false);
    }

    auto Logged(const char* line) const { return std::ranges::count(phone->log, line); }

    Simulation simulation;
    SimulatedApp* phone = nullptr;
};

TEST_F(TrackingPanel, ItsButtonsCalibrateMirrorRestartAndSetTheFrameRate)
{
    Launch();
    EXPECT_FALSE(phone->Shows("TrackingSettings"));
    phone->Click("TrackingButton");
    EXPECT_EQ(Turn(20), -20);
    EXPECT_EQ(phone->Text("FaceDistance"), "顔の距離\n0.5");

    phone->Click("MirrorButton");
    EXPECT_EQ(Turn(20), 20);
    phone->Click("CalibrationButton");
    EXPECT_EQ(Turn(25), 5);

    SendToObject(face_mesh::ReceiverName, "OutputLogError", "No face");
    EXPECT_TRUE(phone->Shows("NoFaceMarker"));
    Turn(0);
    EXPECT_FALSE(phone->Shows("NoFaceMarker"));

    phone->log.clear();
    phone->Click("RestartCameraButton");
    EXPECT_THAT(phone->log, testing::ElementsAre("FaceMeshDetection停止", "FaceMeshDetection開始"));

    EXPECT_EQ(phone->world.screen.targetFrameRate, 30);
    for (const int rate : {60, 30}) {
        phone->Click(Format("Set{}fpsButton", rate));
        EXPECT_EQ(phone->world.screen.targetFrameRate, rate);
    }
    phone->Click("TrackingSettings/CloseButton");
    EXPECT_FALSE(phone->Shows("TrackingSettings"));
    EXPECT_THAT(phone->errors, testing::IsEmpty());
}

TEST_F(TrackingPanel, EachSliderStartsAtItsSettingAndChangesIt)
{
    Launch();
    phone->Click("TrackingButton");
    Turn(20);
    const FaceTrackingManager& manager = phone->Get<FaceTrackingManager>();
    const std::pair<const char*, const float*> sliders[] = {
        {"MovementSlider", &manager.MovementMultiplier},
        {"SmoothSlider", &manager.Smooth},
        {"EyeSmoothSlider", &manager.EyeSmooth},
        {"EyeOpenSlider", &manager.EyeOpenThreshold},
        {"EyeCloseSlider", &manager.EyeCloseThreshold},
        {"MouthOpenSlider", &manager.MouthOpenThreshold},
        {"MouthCloseSlider", &manager.MouthCloseThreshold},
    };
    for (const auto& [name, setting] : sliders) {
        auto& slider = phone->Get<Slider>(name);
        EXPECT_EQ(slider.Value(), *setting) << name;
        slider.Drag(1000);
        EXPECT_EQ(*setting, slider.maxValue) << name;
    }
    EXPECT_LT(manager.MovementMultiplier, 2);
    EXPECT_GT(Turn(20), -5) << "the movement slider calibrates";
}

TEST_F(TrackingPanel, ALongPressCalibratesOnceAndAShortOneDoesNothing)
{
    Launch();
    Turn(20);
    Hold(0.9);
    Hold(0.9);
    EXPECT_EQ(Turn(20), -20);
    Hold(1.1);
    EXPECT_EQ(Turn(20), 0);
    Hold(12);
    EXPECT_EQ(Logged("Long press detected."), 2);
    EXPECT_FALSE(phone->Shows("DebugConsole")) << "outside debug mode";
}

TEST_F(TrackingPanel, InDebugModeAVeryLongPressTogglesTheConsole)
{
    Launch("[debug]\ndebugMode = true\n");
    EXPECT_FALSE(phone->Shows("DebugConsole"));
    Hold(25);
    EXPECT_EQ(Logged("超ロングタップを検知"), 1);
    EXPECT_TRUE(phone->Object("TrackingDebugObjects").IsActive());

    phone->Click("ConsoleButton");
    simulation.Step();
    EXPECT_THAT(phone->Text("ConsoleLines"), testing::HasSubstr("Long press detected.\n")) << "from before it opened";
    phone->Click("ClearConsoleButton");
    simulation.Step();
    EXPECT_EQ(phone->Text("ConsoleLines"), "");

    Hold(10.5);
    EXPECT_FALSE(phone->Shows("DebugConsole"));
}

} // namespace
} // namespace velmo::test
