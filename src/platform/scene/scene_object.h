#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// Fills a new object, which is still hidden, with its components and children.
using ObjectTemplate = std::function<void(SceneObject&)>;

/// A node of the scene's tree. It owns its components and children.
///
/// An object is *active* by its own flag, and *shown* when it and all its ancestors are active. Showing it for the
/// first time runs the creation callbacks of everything that appears with it, then the enable callbacks.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{*this};

    World& GetWorld() const { return world_; }

    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// True while the destruction callbacks run.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    /// Null at the scene's root.
    SceneObject* Parent() const { return parent_; }
    /// A copy of the list, so the tree may change while the caller walks it.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// The index is clamped to the siblings.
    void SetSiblingIndex(int index);
    bool IsWithin(const SceneObject& ancestor) const;

    SceneObject& AddChild(std::string childName, bool active = true);
    /// Adds a last child, lets `fill` complete it, and only then shows it.
    SceneObject& Instantiate(const ObjectTemplate& fill, std::string childName = {});
    /// Makes this the last child of `parent`, keeping its world position and rotation.
    void SetParent(SceneObject& parent);

    /// The direct child of that name.
    Handle<SceneObject> FindChild(std::string_view childName) const;
    /// The nearest descendant of that name, shown or not.
    Handle<SceneObject> Find(std::string_view descendantName) const;
    Handle<SceneObject> FindWithTag(std::string_view wantedTag) const;

    /// On a shown object the component is created and enabled at once, before the caller can set its fields.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Handle<T> GetComponent() const
    {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return {};
    }

    /// The first on this object or below it, depth first, shown or not.
    template <class T>
    Handle<T> GetComponentInChildren() const
    {
        Handle<T> match = GetComponent<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child)
            match = (*child)->GetComponentInChildren<T>();
        return match;
    }

    /// All on this object and below it, depth first, shown or not.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const
    {
        std::vector<Component*> all;
        CollectComponents(all);
        std::vector<Handle<T>> matches;
        for (Component* component : all) {
            if (T* match = dynamic_cast<T*>(component))
                matches.emplace_back(match);
        }
        return matches;
    }

private:
    friend class World;

    SceneObject(World& world, SceneObject* parent, std::string objectName);

    Component& Attach(std::unique_ptr<Component> component);
    void CollectComponents(std::vector<Component*>& all) const;
    Handle<SceneObject> FindNearest(std::string SceneObject::*field, std::string_view value) const;
    std::unique_ptr<SceneObject> Detach();

    void UpdateShown();
    void UpdateShownFlags(std::vector<Component*>& affected);
    static void Notify(const std::vector<Component*>& components);
    /// Runs the disable and destruction callbacks of everything here and below.
    void TearDown();
    void MarkBeingDestroyed();
    void ExpireAll();

    World& world_;
    SceneObject* parent_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = false;
    bool shown_ = false;
    bool beingDestroyed_ = false;
};

} // namespace velmo
