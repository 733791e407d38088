#pragma once

#include "platform/scene/scene_object.h"
#include "ui/image_sharing/image_sharing_ui.h"

#include <map>

namespace velmo {

/// Shows a bar for each newcomer to whom the background is being sent, or one while it is being received. A bar goes
/// a second after it is full.
class VelmoImageSharingUIManager : public Component {
public:
    /// Its root carries an `ImageSharingUI`.
    ObjectTemplate barTemplate;
    Handle<SceneObject> uiParent;

private:
    void OnEnable() override { Clear(); }
    void Start() override;

    void Clear();
    void UpdateSendProgress(const std::string& id, float progress);
    void UpdateReceiveProgress(float progress);
    void ShowProgress(Handle<ImageSharingUI>& bar, ImageSharingMode mode, float progress) const;

    std::map<std::string, Handle<ImageSharingUI>> sendUIDictionary;
    Handle<ImageSharingUI> _receiveUI;
};

} // namespace velmo
