#pragma once

#include "platform/avatar/blend_shape_proxy.h"
#include "platform/net/remote_call.h"
#include "room/connection/encodings.h"

namespace velmo {

/// Carries a user's face to the other peers: all preset weights after every frame, and the most telling twelve with
/// the object itself. Unknown presets and weights that are not finite are ignored.
class SyncBlendShape : public NetworkComponent {
public:
    /// The owner reads it and the other copies write it.
    Handle<BlendShapeProxy> OriginalProxy;

    /// Takes the first proxy that is shown on this object or below it, if there is one.
    void UpdateCurrentProxy();
    void UpdateCurrentProxy_LocalAvatar(const Handle<BlendShapeProxy>& proxy);

    /// Weights are from 0 to 1, and both ends are kept exactly.
    static std::uint8_t FloatToByte(float weight);
    static float ByteToFloat(std::uint8_t byte);

private:
    void LateUpdate() override;
    FrameOrder Order() const override { return FrameOrder::Late; }
    void WriteSnapshot(NetworkWriter& writer) override;
    void ReadSnapshot(NetworkReader& reader) override;

    void Relay(const IntArray& presets, const FloatArray& values) const { RpcUpdateBlendShape(presets, values); }
    void Apply(const IntArray& presets, const FloatArray& values) const;
    bool HasProxyOrLog() const;

    Command<IntArray, FloatArray> CmdUpdateBlendShape{this, &SyncBlendShape::Relay};
    ClientCall<IntArray, FloatArray> RpcUpdateBlendShape{this, &SyncBlendShape::Apply};
};

} // namespace velmo
