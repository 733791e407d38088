/*
 * Fills one picker cell with its sprite, outline and click handler, and scales the image to the
 * sprite's proportions.
 */
#include "ui/picker/velmo_thumbnail_selection_item.h"

#include "platform/base/log.h"

namespace velmo {

void VelmoThumbnailSelectionItem::Initialize(const Sprite& img, bool selected, Callback<> onClick)
{
    mainImage->sprite = img;
    UpdateSelection(selected);
    ScaleImageToFit();
    button->onClick.Subscribe(this, std::move(onClick));
}

void VelmoThumbnailSelectionItem::ScaleImageToFit()
{
    if (!mainImage->sprite) {
        log::Error("Sprite for the image is not assigned.");
        return;
    }
    const float aspect = mainImage->sprite.AspectRatio();
    // The shorter side stays at 1: an aspect of 1.6 gives 1.6 by 1, and 0.5 gives 1 by 2.
    mainImage->GetTransform().localScale = aspect > 1 ? Vector3{aspect, 1, 1} : Vector3{1, 1 / aspect, 1};
}

} // namespace velmo
