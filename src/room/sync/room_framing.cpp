/*
 * Aims and zooms a camera at the seated players. In each Update, MeasureGroup turns their
 * positions into slopes, the shown slopes glide towards these, and Frame works out the field of
 * view and the tilt. With slopes, one zoom factor converts every width and height into screen
 * units.
 */
#include "room/sync/room_framing.h"

#include "platform/scene/world.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

namespace {

/// In metres.
constexpr float StepBack = 1.7F;
constexpr float ChestHeight = 1.0F;
constexpr float HipHeight = 0.72F;
constexpr float HalfShoulders = 0.23F;
/// Less is never shown, or a single user would come uncomfortably close on a narrow screen.
constexpr float LeastHalfWidth = 0.33F;

/// The share of the height to spare that goes above the heads.
constexpr float Headroom = 0.35F;
constexpr float GlideSeconds = 0.18F;

} // namespace

float RoomFraming::GlideShare(float deltaTime)
{
    // Depends on time and not on the number of frames, so the glide looks the same at any frame
    // rate: after 0.18 s about 63% of the way is covered, in one frame or in ten.
    return 1 - std::exp(-deltaTime / GlideSeconds);
}

void RoomFraming::Start()
{
    GetTransform().localPosition.z = -StepBack;
}

void RoomFraming::Update()
{
    const std::optional<Group> group = MeasureGroup();
    // A first group is taken over at once, and an empty measurement clears shown_, so a later
    // group does not glide in from an outdated view.
    if (group && shown_) {
        const float share = GlideShare(GetWorld().DeltaTime());
        for (float Group::*slope : {&Group::halfWidth, &Group::top, &Group::chest, &Group::hips})
            *shown_.*slope = Lerp(*shown_.*slope, *group.*slope, share);
    } else {
        shown_ = group;
    }
    if (shown_)
        Frame(*shown_);
}

std::optional<RoomFraming::Group> RoomFraming::MeasureGroup() const
{
    std::optional<Group> group;
    float nearest = 0;
    for (const Handle<VelmoPlayerManager>& player : VelmoPlayerManager::PlayerList()) {
        if (player->PositionIndex() == 0)
            continue;
        // Measured from the camera, so the step back counts: a seat 1.3 m ahead of the parent has
        // a z of 3. A user straight ahead there gives a half width of 0.33 / 3 = 0.11.
        const Vector3 seat =
            GetTransform().Parent()->PointToLocal(player->GetTransform().Position()) - GetTransform().localPosition;
        const float halfWidth = std::max(std::abs(seat.x) + HalfShoulders, LeastHalfWidth) / seat.z;
        // The heights come from the nearest user, the width from whoever reaches furthest aside.
        // Replacing the group therefore carries the width so far along.
        if (!group || seat.z < nearest) {
            nearest = seat.z;
            const auto slopeTo = [&](float height) { return (seat.y + height) / seat.z; };
            group = {group ? group->halfWidth : 0, slopeTo(CrownHeight), slopeTo(ChestHeight), slopeTo(HipHeight)};
        }
        group->halfWidth = std::max(group->halfWidth, halfWidth);
    }
    return group;
}

void RoomFraming::Frame(const Group& group) const
{
    Camera& camera = *Object().GetComponent<Camera>();
    const Viewport picture = camera.Area();
    const Viewport safe = camera.safeArea.value_or(picture);
    if (safe.size.x <= 0 || safe.size.y <= 0)
        return;

    // In screen units: the length of a slope of 1, and where the camera's own height shows.
    const float zoom = std::min(safe.size.x / (2 * group.halfWidth), safe.size.y / (group.top - group.chest));
    // Zero when the height limits the zoom, since crown to chest then fills the safe area.
    const float spare = std::max(safe.size.y - (group.top - group.chest) * zoom, 0.0F);
    const float highestWithoutLegs = picture.corner.y + picture.size.y + group.hips * zoom;
    const float highest = safe.corner.y + group.top * zoom;
    // Puts the hips on the picture's lower edge if that leaves between 35% and all of the spare
    // height above the heads. With 100 units to spare, the crown ends up 35 to 100 below the safe
    // area's top.
    const float horizon = std::clamp(highestWithoutLegs, highest + Headroom * spare, highest + spare);

    const float halfHeight = picture.size.y / 2;
    // Half the height over the zoom is the tangent of half the angle: 500 at a zoom of 1000 gives
    // about 53 degrees.
    camera.lens.fieldOfView = 2 * std::atan(halfHeight / zoom) * RadiansToDegrees;
    const float downwards = std::atan((picture.corner.y + halfHeight - horizon) / zoom) * RadiansToDegrees;
    GetTransform().SetLocalEulerAngles({downwards, 0, 0});
}

} // namespace velmo
