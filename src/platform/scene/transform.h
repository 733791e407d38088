#pragma once

#include "platform/base/handle.h"
#include "platform/base/quaternion.h"

namespace velmo {

class SceneObject;

/// An object's pose relative to its parent. World values are worked out on every call.
class Transform final : public Referable {
public:
    explicit Transform(SceneObject& object)
        : object_(object)
    {
    }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    SceneObject& Object() const { return object_; }
    /// Null at the scene's root.
    Transform* Parent() const;

    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::FromEuler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// Convert a point between this object's frame and the world's.
    Vector3 PointToWorld(Vector3 point) const;
    Vector3 PointToLocal(Vector3 point) const;

private:
    SceneObject& object_;
};

} // namespace velmo
