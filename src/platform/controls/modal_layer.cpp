/*
 * Keeps the enabled layers in the world's state, in the order in which they were enabled.
 */
#include "platform/controls/modal_layer.h"

#include "platform/scene/world.h"

namespace velmo {

namespace {

struct ShownLayers : std::vector<Handle<ModalLayer>> { };

} // namespace

bool ModalLayer::Covers(const SceneObject& object)
{
    const auto& layers = object.GetWorld().State<ShownLayers>();
    return !layers.empty() && !object.IsWithin(layers.back()->Object());
}

void ModalLayer::OnEnable()
{
    interrupted_ = Control::Selected(GetWorld());
    GetWorld().State<ShownLayers>().emplace_back(this);
}

void ModalLayer::OnDisable()
{
    // The layer must leave the list first, or `Select` would find the control still covered by it
    // and do nothing.
    std::erase(GetWorld().State<ShownLayers>(), this);
    if (interrupted_)
        interrupted_->Select();
}

} // namespace velmo
