/*
 * Places and turns the visible part of another player's object, while the player's own transform
 * stays at the real seat and serves as the target. The local player's object is left untouched.
 */
#include "room/sync/seat_stance.h"

#include "platform/scene/world.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/room_framing.h"

namespace velmo {

namespace {

constexpr Vector3 OutOfSight{0, -100, 0};
/// How much of the turn from the circle's centre to the viewer a seated user makes.
constexpr float Openness = 0.68F;

} // namespace

void SeatStance::Update()
{
    const VelmoPlayerManager& player = *Object().Parent()->GetComponent<VelmoPlayerManager>();
    if (player.IsLocalPlayer())
        return;
    const Handle<Camera> viewer = Camera::Main();
    if (player.PositionIndex() == 0 || !viewer) {
        GetTransform().localPosition = OutOfSight;
        return;
    }
    const Transform& seat = player.GetTransform();
    // Without the height, the user turns about the upright axis only and does not lean towards a
    // higher or lower camera.
    const Vector3 toViewer = Scale(viewer->GetTransform().Position() - seat.Position(), {1, 0, 1});
    const Quaternion opened = Slerp(seat.Rotation(), Quaternion::LookRotation(toViewer), Openness);

    // With no earlier position the share is 1, so the first seat and turn are taken at once.
    const float share = position_ ? RoomFraming::GlideShare(GetWorld().DeltaTime()) : 1;
    position_ = Lerp(position_.value_or(seat.Position()), seat.Position(), share);
    rotation_ = Slerp(rotation_, opened, share);
    GetTransform().SetPosition(*position_);
    GetTransform().SetRotation(rotation_);
}

} // namespace velmo
