/*
 * Carries the owner's facial weights to the other peers in two ways: LateUpdate sends lists of
 * presets and weights, and a snapshot packs twelve presets into one byte each. Both are applied to
 * OriginalProxy on the receiving side, so UpdateCurrentProxy has to run after another model is
 * shown. Without a proxy, LateUpdate sends nothing and a snapshot holds only a count of 0.
 */
#include "room/sync/sync_blend_shape.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace velmo {

namespace {

using enum BlendShapePreset;

/// The snapshot's presets, in their order on the wire.
constexpr std::array BlendShapeDefinitions{A, I, U, E, O, Blink, Joy, Angry, Sorrow, Fun, Blink_L, Blink_R};

constexpr float ByteSteps = 256;
constexpr std::uint8_t FullByte = 255;

} // namespace

void SyncBlendShape::UpdateCurrentProxy()
{
    // The first shown proxy is taken. If none is shown, the previous one stays in use.
    for (const Handle<BlendShapeProxy>& proxy : Object().GetComponentsInChildren<BlendShapeProxy>()) {
        if (proxy->Object().IsShown())
            return UpdateCurrentProxy_LocalAvatar(proxy);
    }
}

void SyncBlendShape::UpdateCurrentProxy_LocalAvatar(const Handle<BlendShapeProxy>& proxy)
{
    if (!proxy)
        return;
    OriginalProxy = proxy;
    log::Info("現在のブレンドシェイププロキシを{}に更新", proxy->Object().name);
}

std::uint8_t SyncBlendShape::FloatToByte(float weight)
{
    // Counts in steps of 1/256, rounded down: 0.5 becomes 128 and is read back as 0.5. Weights
    // from 255/256 upwards become 255, which ByteToFloat reads as exactly 1, so a full expression
    // arrives in full.
    const float steps = weight * ByteSteps;
    return steps >= FullByte ? FullByte : static_cast<std::uint8_t>(static_cast<int>(steps));
}

float SyncBlendShape::ByteToFloat(std::uint8_t byte)
{
    return byte == FullByte ? 1 : static_cast<float>(byte) / ByteSteps;
}

void SyncBlendShape::LateUpdate()
{
    if (!IsLocalPlayer() || !OriginalProxy)
        return;
    IntArray presets(std::in_place);
    FloatArray values(std::in_place);
    for (const auto& [key, weight] : OriginalProxy->GetValues()) {
        // Only the preset's number travels, so a shape without a known preset cannot be named to
        // the others and is left out.
        if (key.Preset() != Unknown) {
            presets->push_back(static_cast<std::int32_t>(key.Preset()));
            values->push_back(weight);
        }
    }
    if (IsServer())
        RpcUpdateBlendShape(presets, values);
    else
        CmdUpdateBlendShape(presets, values);
}

void SyncBlendShape::Apply(const IntArray& presets, const FloatArray& values) const
{
    if (IsLocalPlayer() || !HasProxyOrLog() || !presets || !values)
        return;
    // The lists arrive separately and may differ in length, so only complete pairs are used. A
    // preset number out of range, or a weight that is infinite or no number, skips its own entry
    // and not the rest. The range check has to come before the cast to the enum.
    for (std::size_t i = 0; i < std::min(presets->size(), values->size()); ++i) {
        const std::int32_t preset = (*presets)[i];
        if (preset > 0 && preset < BlendShapePresetCount && std::isfinite((*values)[i]))
            OriginalProxy->ImmediatelySetValue(static_cast<BlendShapePreset>(preset), (*values)[i]);
    }
}

void SyncBlendShape::WriteSnapshot(NetworkWriter& writer)
{
    // The count is written even without a proxy, because the reader begins with it.
    if (!OriginalProxy)
        return writer.Write(std::int32_t{0});
    writer.Write(static_cast<std::int32_t>(BlendShapeDefinitions.size()));
    for (const BlendShapePreset preset : BlendShapeDefinitions)
        writer.Write(FloatToByte(OriginalProxy->GetValue(preset)));
}

void SyncBlendShape::ReadSnapshot(NetworkReader& reader)
{
    if (!HasProxyOrLog())
        return;
    const auto count = reader.Read<std::int32_t>();
    for (std::int32_t i = 0; i < count; ++i) {
        const auto byte = reader.Read<std::uint8_t>();
        // Bytes past the known presets are still read, which keeps the reader in place for what
        // follows: of 14 bytes, 12 are applied and 2 dropped.
        if (i < std::ssize(BlendShapeDefinitions))
            OriginalProxy->ImmediatelySetValue(BlendShapeDefinitions[i], ByteToFloat(byte));
    }
}

bool SyncBlendShape::HasProxyOrLog() const
{
    if (!OriginalProxy)
        log::Error("現在のブレンドシェイププロキシがnull");
    return static_cast<bool>(OriginalProxy);
}

} // namespace velmo
