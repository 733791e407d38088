#pragma once

#include "platform/net/network_transform.h"
#include "platform/net/sync_var.h"

namespace velmo {

/// Carries its object's local pose from the host to every copy, the owner's too.
class HostedTransform : public NetworkComponent {
private:
    void LateUpdate() override
    {
        if (IsServer())
            pose_.Set({GetTransform().localPosition, GetTransform().localRotation});
    }

    void OnPoseChanged(const NetworkPose&, const NetworkPose& pose)
    {
        GetTransform().localPosition = pose.position;
        GetTransform().localRotation = pose.rotation;
    }

    SyncVar<NetworkPose> pose_{this, &HostedTransform::OnPoseChanged};
};

} // namespace velmo
