/*
 * Checks how looking up scene objects by name reports a name that does not exist. The fixture
 * builds a small tree of a panel with a button and collects the warnings that the world logs.
 */
#include "platform/view/scene_view.h"
#include "window/window_fixture.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Lookups : WindowTest {
    Lookups()
    {
        world.log.write = [this](log::Level level, std::string_view line) {
            if (level == log::Level::Warning)
                warnings.emplace_back(line);
        };
        world.Root().AddChild("Panel").AddChild("Button");
    }

    ObjectView& Root() { return *scene.ViewOf(world.Root()); }

    World world;
    QQmlEngine engine;
    SceneView scene{world, engine};
    std::vector<std::string> warnings;
};

TEST_F(Lookups, AnUnknownNameIsWarnedOnceAndOnlyInVerboseMode)
{
    EXPECT_FALSE(Root().find("Missing")->Object());
    EXPECT_THAT(warnings, IsEmpty());

    world.log.verbose = true;
    EXPECT_TRUE(Root().find("Button")->Object());
    EXPECT_TRUE(Root().find("Panel")->find("Button")->Object());
    // A failed lookup still gives a view, only without an object, so lookups can be chained on it.
    // Neither the chained one nor "Missing" under another parent warns again, and the earlier miss
    // outside verbose mode has not used up the warning.
    ObjectView* missing = Root().find("Missing");
    EXPECT_FALSE(missing->Object());
    EXPECT_FALSE(missing->find("Button")->Object());
    Root().find("Panel")->find("Missing");
    Root().find("Other");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("named Missing under"), HasSubstr("named Other under")));
}

} // namespace
} // namespace velmo::test
