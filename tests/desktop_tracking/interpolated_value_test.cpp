#include "desktop_tracking/world_fixture.h"
#include "tracking/desktop/interpolation/interpolated_map.h"
#include "tracking/desktop/interpolation/interpolated_types.h"

namespace velmo::test {
namespace {

using Interpolated = ReceiverWorld;

constexpr float Tolerance = 1e-3F;

TEST_F(Interpolated, RunsOneSampleBehindAndStartsAfreshWhenTimeGoesBack)
{
    InterpolatedFloat value;
    value.SetDefault(-1);
    value.UpdateValue(0, 1);
    EXPECT_EQ(value.Interpolate(), -1);

    value.UpdateValue(99, 2);
    value.UpdateValue(10, 2);
    value.UpdateValue(99, -1);
    for (const float expected : {0, 5, 10, 10}) {
        EXPECT_NEAR(value.Interpolate(), expected, Tolerance);
        Run(0.5F);
    }
    value.SetClamp(1.5F);
    EXPECT_NEAR(value.Interpolate(), 15, Tolerance);

    value.ResetDefault();
    value.UpdateValue(7, 0.5);
    EXPECT_EQ(value.Interpolate(), 0);
    value.SetValue(3);
    EXPECT_EQ(value.Interpolate(), 3);
}

TEST_F(Interpolated, RotationsTurnOnBeyondTheLatestSampleAndColoursBeginClear)
{
    InterpolatedQuaternion rotation;
    rotation.SetClamp(2);
    std::jthread([&] {
        rotation.UpdateValue({}, 1);
        rotation.UpdateValue(Quaternion::FromAxisAngle(UpAxis, 40), 2);
    }).join();
    InterpolatedColor colour;
    colour.SetSmoothing(0.5F);
    colour.UpdateValue({1, 0.5F, 0, 1}, 1);
    colour.UpdateValue({1, 0.5F, 0, 1}, 2);
    Run(3);
    EXPECT_NEAR(AngleBetween(rotation.Interpolate(), Quaternion::FromAxisAngle(UpAxis, 80)), 0, 0.01);
    EXPECT_EQ(colour.Interpolate(), (Color{0.75F, 0.375F, 0, 0.75F}));
}

TEST_F(Interpolated, AMapGivesItsSettingsToOldAndNewHolders)
{
    InterpolatedMap<int, Vector4, InterpolatedVector4> map;
    map.Prepare(1);
    map.SetSmoothing(0.5F);
    map.SetClamp(0.5F);
    for (const int key : {1, 2}) {
        map.Store(key, {}, 1);
        map.Store(key, {8, 16, 24, 32}, 2);
    }
    Run(2);
    for (const int key : {1, 2})
        EXPECT_EQ(map.Get(key), (Vector4{2, 4, 6, 8}));
    map.Clear();
    EXPECT_EQ(map.Get(1), Vector4());
    EXPECT_FALSE(map.Check(1));
}

} // namespace
} // namespace velmo::test
