/*
 * Maintains the tree of objects and derives from it which of them are shown. Changes of activity,
 * parent and destruction all go through UpdateShown, which first settles the flags of the whole
 * subtree, then ends the routines that lost their object, and then notifies the affected
 * components. Callbacks therefore meet flags that already agree with each other. Destroy merely
 * queues the object; TearDown later runs the last callbacks and expires the handles.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/guard.h"
#include "platform/scene/one_per_world.h"
#include "platform/scene/world.h"

#include <algorithm>

namespace velmo {

// A child added below an object under destruction inherits the mark, which keeps it from being
// shown.
SceneObject::SceneObject(World& world, SceneObject* parent, std::string objectName)
    : name(std::move(objectName))
    , world_(world)
    , parent_(parent)
    , beingDestroyed_(parent && parent->beingDestroyed_)
{
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active)
{
    active_ = active;
    UpdateShown();
}

void SceneObject::Destroy()
{
    world_.doomed_.emplace_back(this);
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent_)
        return;
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts the siblings left after detaching: in A, B, C, moving A to 2 gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string childName, bool active)
{
    SceneObject& child = *children_.emplace_back(new SceneObject(world_, this, std::move(childName)));
    child.SetActive(active);
    return child;
}

SceneObject& SceneObject::Instantiate(const ObjectTemplate& fill, std::string childName)
{
    // Added inactive, so that components attached by the template wait for their callbacks until
    // the whole subtree is in place.
    SceneObject& child = AddChild(std::move(childName), false);
    fill(child);
    child.SetActive(true);
    return child;
}

void SceneObject::SetParent(SceneObject& parent)
{
    // Such a move would make the object its own ancestor, and the walks up and down the tree would
    // not end.
    if (parent.IsWithin(*this))
        throw std::logic_error("an object cannot be put below itself");
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Detach looks in the old parent's list, so parent_ may change only after it.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    UpdateShown();
}

Handle<SceneObject> SceneObject::FindChild(std::string_view childName) const
{
    const auto child = std::ranges::find(children_, childName, &SceneObject::name);
    return child == children_.end() ? nullptr : child->get();
}

Handle<SceneObject> SceneObject::Find(std::string_view descendantName) const
{
    return FindNearest(&SceneObject::name, descendantName);
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view wantedTag) const
{
    return FindNearest(&SceneObject::tag, wantedTag);
}

Handle<SceneObject> SceneObject::FindNearest(std::string SceneObject::*field, std::string_view value) const
{
    // The queue grows while it is walked, so all objects on one level are tested before those a
    // level deeper. The starting object itself is not tested.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if ((*child).*field == value)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components_.emplace_back(std::move(component));
    // The link is made after construction, which is why a component's constructor cannot reach its
    // object.
    added.object_ = this;
    if (shown_)
        Notify({&added});
    return added;
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const
{
    for (const auto& component : components_)
        all.push_back(component.get());
    for (const auto& child : children_)
        child->CollectComponents(all);
}

// Leaves parent_ and the shown flags as they were; the caller must put the object back into a list
// and settle them.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void SceneObject::UpdateShown()
{
    const bool wasShown = shown_;
    std::vector<Component*> affected;
    UpdateShownFlags(affected);
    // Ended before the notification, so routines bound to visibility are over by the time
    // OnDisable runs.
    if (wasShown && !shown_)
        world_.scheduler_.EndOrphans();
    Notify(affected);
}

void SceneObject::UpdateShownFlags(std::vector<Component*>& affected)
{
    const bool shown = active_ && !beingDestroyed_ && (!parent_ || parent_->shown_);
    // An unchanged flag ends the descent, because children depend on their ancestors through this
    // flag alone. If B in the chain A, B, C is already inactive, hiding A stops at B, and C is not
    // told twice.
    if (shown == shown_)
        return;
    shown_ = shown;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->UpdateShownFlags(affected);
}

void SceneObject::Notify(const std::vector<Component*>& components)
{
    // Three passes, so that no callback depends on where in the tree the others are.
    for (Component* component : components) {
        // A component claims its place before its creation only, so hiding an object and showing
        // it again does not take the instance back from a later one.
        if (auto* single = component->created_ ? nullptr : dynamic_cast<InstanceClaim*>(component))
            single->ClaimInstance();
    }
    for (Component* component : components)
        component->CreateIfShown();
    // The state is evaluated again for each component, so one that a creation callback has just
    // disabled is not enabled.
    for (Component* component : components)
        component->UpdateRunning();
}

void SceneObject::TearDown()
{
    // The mark must come first: it makes orphans of all routines below, even those that outlast
    // hiding, and it makes UpdateShown hide the object although active_ may still be true.
    MarkBeingDestroyed();
    // Needed besides the call in UpdateShown, which is skipped when the object was already hidden
    // and would leave its tasks running.
    world_.scheduler_.EndOrphans();
    UpdateShown();

    std::vector<Component*> all;
    CollectComponents(all);
    for (Component* component : all) {
        if (component->created_)
            Guard(*component, [component] { component->OnDestroy(); });
    }
    // Handles expire after the last callback, so that each OnDestroy can still reach the others in
    // the subtree.
    ExpireAll();
}

void SceneObject::MarkBeingDestroyed()
{
    beingDestroyed_ = true;
    for (const auto& child : children_)
        child->MarkBeingDestroyed();
}

void SceneObject::ExpireAll()
{
    Expire();
    for (const auto& component : components_)
        component->Expire();
    for (const auto& child : children_)
        child->ExpireAll();
}

} // namespace velmo
