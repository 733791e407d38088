#pragma once

#include "platform/base/callback.h"
#include "platform/controls/button.h"
#include "platform/controls/image.h"

namespace velmo {

/// One square cell of a picker.
class VelmoThumbnailSelectionItem : public Component {
public:
    Handle<Image> mainImage;
    Handle<SceneObject> outline;
    Handle<Button> button;

    void Initialize(const Sprite& img, bool selected, Callback<> onClick);
    void UpdateSelection(bool selected) { outline->SetActive(selected); }

private:
    /// Stretches the longer side beyond the cell, which crops it.
    void ScaleImageToFit();
};

} // namespace velmo
