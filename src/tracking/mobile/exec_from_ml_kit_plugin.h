#pragma once

#include "platform/phone/java_bridge.h"
#include "tracking/mobile/mesh_messages.h"
#include "tracking/mobile/tracking_display.h"

namespace velmo {

class FaceTrackingManager;

/// Takes the face-mesh plug-in's messages. Its own transform carries the raw head pose to the tracking manager.
/// A text that cannot be read is logged and changes nothing.
class ExecFromMLKitPlugin : public MessageReceiver {
public:
    Handle<FaceTrackingManager> faceTrackingManager;
    Handle<TrackingDisplay> trackingUIManager;
    /// The last face rectangle, scaled: x from its left edge, y from its top, z from its bottom.
    Vector3 boudingBox;
    bool isShowLog = false;

    void ReceiveAllVertex(std::string_view text);
    void OnChangeBoundingBox(std::string_view text);
    void OutputLog(std::string_view text) const;
    /// Shows the face-not-detected marker until the next landmarks arrive.
    void OutputLogError(std::string_view text) const;

    bool Receive(std::string_view message, std::string_view text) override;

    /// The head of the last landmarks in metres, at the present movement multiplier. None before the first.
    std::optional<Vector3> GetPosition() const;

private:
    static Vector3 GetRotation(const MeshLandmarks& landmarks);

    std::optional<Vector3> headInPicture_;
};

} // namespace velmo
