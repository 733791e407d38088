#pragma once

#include "platform/controls/image.h"
#include "platform/controls/label.h"

namespace velmo {

enum class ImageSharingMode { Send, Receive };

/// The progress bar of one transfer of the background.
class ImageSharingUI : public Component {
public:
    /// Optional.
    Handle<Image> progressImage;
    Handle<Label> label;

    void Init(ImageSharingMode mode) const
    {
        UpdateProgress(0);
        label->text = mode == ImageSharingMode::Send ? "背景画像を送信中" : "背景画像を受信中";
    }

    void UpdateProgress(float progress) const
    {
        if (progressImage)
            progressImage->SetFillAmount(progress);
    }
};

} // namespace velmo
