#pragma once

#include "platform/net/remote_call.h"

namespace velmo {

/// A transform's local position and rotation.
struct NetworkPose {
    Vector3 position;
    Quaternion rotation;

    friend bool operator==(const NetworkPose&, const NetworkPose&) = default;
};

template <>
struct Encoding<NetworkPose> {
    static void Write(NetworkWriter& writer, const NetworkPose& pose);
    static NetworkPose Read(NetworkReader& reader);
};

/// Carries its object's local pose from the owner to the other peers, which glide towards it. A pose that is not
/// finite, or lies absurdly far away, is ignored. While disabled it neither sends nor moves anything.
class NetworkTransform : public NetworkComponent {
public:
    /// The least time between two poses, in seconds. An unchanged pose is not sent.
    float sendInterval = 1.0F / 30;
    /// The time in which a copy covers 63 % of its way, in seconds.
    float smoothingTime = 0.04F;

protected:
    void Update() override;
    void LateUpdate() override;
    void WriteSnapshot(NetworkWriter& writer) override;
    void ReadSnapshot(NetworkReader& reader) override;

private:
    NetworkPose CurrentPose() const;
    void Relay(const NetworkPose& pose);
    void Aim(const NetworkPose& pose);
    void MoveTowardsGoal(float share) const;

    Command<NetworkPose> CmdMove{this, &NetworkTransform::Relay};
    ClientCall<NetworkPose> RpcMove{this, &NetworkTransform::Aim};

    std::optional<NetworkPose> sent_;
    double nextSendTime_ = 0;
    std::optional<NetworkPose> goal_;
};

} // namespace velmo
