/*
 * Turns two quiet failures into an abort by `Require`: a log line that begins with "velmo::", and
 * a pose anywhere in a tree of objects that is not finite.
 */
#include "fuzz/support/watched_world.h"

#include "fuzz/support/target.h"
#include "platform/base/format.h"

#include <cmath>

namespace velmo::fuzz {

void WatchLog(World& world)
{
    // `LogEscapedError` begins its line with the name of a class.
    world.log.write = [](log::Level, std::string_view line) { Require(!line.starts_with("velmo::"), line); };
}

void RequireFinitePoses(const SceneObject& object)
{
    const Transform& pose = object.transform;
    // One infinity or NaN in either part carries through to the sum, so a single test covers both.
    if (!std::isfinite(Length(pose.localPosition) + Dot(pose.localRotation, pose.localRotation)))
        Require(false, Format("the pose of {} is finite", object.name));
    for (const auto& child : object.Children())
        RequireFinitePoses(*child);
}

} // namespace velmo::fuzz
