/*
 * The owner's copy samples its pose late in the frame and sends it to the host, which aims its own
 * copy and passes the pose on to the other clients. Those copies keep it as a goal and cover part
 * of the way in each update. The owner's copy never takes a goal, so nothing pulls it back.
 */
#include "platform/net/network_transform.h"

#include "platform/scene/world.h"

namespace velmo {

namespace {

bool IsUsable(const NetworkPose& pose)
{
    // Both comparisons fail for NaN, and for values whose squares overflow.
    constexpr float farthest = 1000;
    // Compared with the squared length, which is 1 for a unit quaternion.
    constexpr float longestQuaternion = 2;
    return Length(pose.position) <= farthest && Dot(pose.rotation, pose.rotation) <= longestQuaternion;
}

} // namespace

void Encoding<NetworkPose>::Write(NetworkWriter& writer, const NetworkPose& pose)
{
    const auto& [p, q] = pose;
    writer.Write(p.x, p.y, p.z, q.x, q.y, q.z, q.w);
}

NetworkPose Encoding<NetworkPose>::Read(NetworkReader& reader)
{
    const auto next = [&] { return reader.Read<float>(); };
    // Braces evaluate from left to right, which keeps the order of `Write`; function arguments
    // would not promise that.
    return {{next(), next(), next()}, {next(), next(), next(), next()}};
}

void NetworkTransform::Update()
{
    // Independent of the frame rate: one frame of 0.04 s covers 63 %, and two of 0.02 s cover 39 %
    // of the rest each, again 63 %.
    MoveTowardsGoal(1 - std::exp(-GetWorld().DeltaTime() / smoothingTime));
}

void NetworkTransform::LateUpdate()
{
    // Without the slack, two frames of 1/60 s would often fall just short of 1/30 s.
    constexpr double slack = 0.004;
    const double now = GetWorld().Time();
    // `sent_` starts empty and equals no pose, so the first one always goes out.
    if (!IsLocalPlayer() || now < nextSendTime_ || sent_ == CurrentPose())
        return;
    nextSendTime_ = now + sendInterval - slack;
    sent_ = CurrentPose();
    if (IsServer())
        Relay(*sent_);
    else
        CmdMove(*sent_);
}

void NetworkTransform::WriteSnapshot(NetworkWriter& writer)
{
    // The goal is newer than the pose still gliding towards it; a copy without one gives its
    // current pose.
    writer.Write(goal_.value_or(CurrentPose()));
}

void NetworkTransform::ReadSnapshot(NetworkReader& reader)
{
    Aim(reader.Read<NetworkPose>());
    MoveTowardsGoal(1);
}

NetworkPose NetworkTransform::CurrentPose() const
{
    return {GetTransform().localPosition, GetTransform().localRotation};
}

void NetworkTransform::Relay(const NetworkPose& pose)
{
    const NetworkConnection* owner = Identity().Owner().Get();
    Aim(pose);
    // The owner leads and the host's copy was aimed just above, so neither needs the call.
    RpcMove.Where([&](const NetworkConnection& client) { return &client != owner && !client.IsLocal(); }, pose);
}

void NetworkTransform::Aim(const NetworkPose& pose)
{
    if (!IsLocalPlayer() && IsUsable(pose))
        goal_ = {pose.position, Normalized(pose.rotation)};
}

void NetworkTransform::MoveTowardsGoal(float share) const
{
    if (!goal_)
        return;
    Transform& transform = GetTransform();
    transform.localPosition = Lerp(transform.localPosition, goal_->position, share);
    transform.localRotation = Slerp(transform.localRotation, goal_->rotation, share);
}

} // namespace velmo
