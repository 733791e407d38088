#include "simulation/simulation.h"
#include "tracking/desktop/mienso_show_points.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

constexpr Color Cyan{0, 1, 1, 1};

class LandmarksTest : public testing::Test {
protected:
    LandmarksTest()
    {
        face.confidence.fill(1);
        for (int k = 0; k < MiensoData::nPoints; ++k)
            face.points[k] = {100.0F + static_cast<float>(k % 11) * 20, 50.0F + static_cast<float>(k / 11) * 10};
    }

    void TearDown() override { EXPECT_THAT(app.errors, testing::IsEmpty()); }

    void Send()
    {
        ++face.time;
        app.Get<Mienso>().Receive(EncodeFrame(face));
        sim.Step();
    }

    SceneObject& Point(std::string_view view, int k) { return app.Object(Format("{}/Point {}", view, k + 1)); }
    Vector3 PlaceOf(std::string_view view, int k) { return Point(view, k).transform.localPosition; }
    Color ColorOf(std::string_view view, int k) { return Point(view, k).GetComponent<MeshRenderer>()->tint; }

    /// The lines that are drawn, each as its two landmarks.
    std::vector<std::pair<int, int>> Lines(std::string_view view)
    {
        const auto pointAt = [&](Vector3 place) {
            int k = 0;
            while (Point(view, k).transform.Position() != place)
                ++k;
            return k;
        };
        std::vector<std::pair<int, int>> lines;
        for (const auto& line : app.Object(view).GetComponentsInChildren<LineRenderer>()) {
            if (line->IsRunning())
                lines.emplace_back(pointAt(line->start), pointAt(line->end));
        }
        return lines;
    }

    Simulation sim;
    SimulatedApp& app = sim.Launch({.scene = "landmarks"});
    MiensoData face = RestingFace();
};

TEST_F(LandmarksTest, PlacesSurePointsInSpaceAndLeavesTheOthersBehindInCyan)
{
    EXPECT_TRUE(app.Shows("Face3D/Center"));
    face.points3D[5] = face.points3D[6] = face.points3D[68] = {1, 2, 3};
    face.confidence[5] = 0.75F;
    Send();
    EXPECT_FALSE(app.Shows("Face3D/Center"));
    EXPECT_EQ(PlaceOf("Face3D", 5), (Vector3{-1, 2, 3}));
    EXPECT_EQ(ColorOf("Face3D", 5), (Color{0.25F, 0.75F, 0, 1}));
    EXPECT_EQ(Point("Face3D", 5).GetComponent<LineRenderer>()->tint, ColorOf("Face3D", 5));

    face.points3D[5] = face.points3D[6] = face.points3D[68] = {4, 5, 6};
    face.confidence[5] = 0.2F;
    Send();
    EXPECT_EQ(PlaceOf("Face3D", 5), (Vector3{-1, 2, 3}));
    EXPECT_EQ(ColorOf("Face3D", 5), Cyan);
    EXPECT_EQ(PlaceOf("Face3D", 6), (Vector3{-4, 5, 6}));
    EXPECT_EQ(Point("Face3D", 68).transform.localRotation, app.Get<Mienso>().GetMiensoData(0)->rightGaze);

    face.points3D[68] = {};
    face.got3DPoints = false;
    Send();
    EXPECT_EQ(PlaceOf("Face3D", 68), (Vector3{-4, 5, 6}));
    EXPECT_EQ(ColorOf("Face3D", 68), Cyan);
}

TEST_F(LandmarksTest, TheHeadNodsAndTurnsAsTheCameraSeesIt)
{
    constexpr int NoseTip = 30;
    face = TurnedFace({20, 20, 0});
    face.confidence.fill(1);
    face.points3D[NoseTip] = -ForwardAxis;
    Send();
    const Vector3 nose = Point("Face3D", NoseTip).transform.Position() - app.Object("Face3D").transform.Position();
    EXPECT_LT(nose.y, -0.3) << "down";
    EXPECT_LT(nose.x, -0.3) << "to the face's own right";
    EXPECT_LT(nose.z, -0.8) << "towards the viewer";
}

TEST_F(LandmarksTest, TheFlatViewTakesABadFitButNoFaceWithoutAWidth)
{
    face.fit3DError = 101;
    Send();
    EXPECT_TRUE(app.Shows("Face3D/Center"));
    EXPECT_EQ(PlaceOf("FaceFlat", 0), (Vector3{0, 0.25F, 0}));
    EXPECT_EQ(PlaceOf("FaceFlat", 65), (Vector3{1, 0, 0}));
    EXPECT_FALSE(app.Object("FaceFlat").Find("Point 67")) << "no pupils and no gaze markers";

    face.points.fill({7, 7});
    Send();
    EXPECT_EQ(PlaceOf("FaceFlat", 65), (Vector3{1, 0, 0}));
}

TEST_F(LandmarksTest, JoinsTheNeighboursOfEitherSetOfPoints)
{
    using testing::IsSupersetOf;
    using Line = std::pair<int, int>;

    SceneObject& object = app.Enter().Root().AddChild("Few", false);
    auto& few = object.AddComponent<MiensoShowPoints>();
    few.mienso = app.Get<Mienso>();
    few.only30Points = few.showLines = true;
    few.show3DPoints = few.showGaze = false;
    few.lineMaterial = Material{};
    object.SetActive(true);
    Send();

    EXPECT_EQ(Lines("FaceFlat").size(), 64);
    EXPECT_THAT(Lines("FaceFlat"), IsSupersetOf({Line{15, 16}, {30, 33}, {41, 36}, {52, 62}, {48, 58}, {53, 62}}));
    EXPECT_EQ(Lines("Few").size(), 28);
    EXPECT_THAT(Lines("Few"), IsSupersetOf({Line{2, 5}, {40, 36}, {50, 62}, {50, 58}, {55, 58}, {55, 62}}));
    EXPECT_EQ(std::ranges::count_if(object.Children(), &SceneObject::IsShown), 30);
}

} // namespace
} // namespace velmo::test
