#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace velmo {

Transform* Transform::Parent() const
{
    return object_.Parent() ? &object_.Parent()->transform : nullptr;
}

Vector3 Transform::Position() const
{
    return PointToWorld({});
}

void Transform::SetPosition(Vector3 position)
{
    localPosition = Parent() ? Parent()->PointToLocal(position) : position;
}

Quaternion Transform::Rotation() const
{
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    localRotation = Normalized(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::PointToWorld(Vector3 point) const
{
    for (const Transform* frame = this; frame; frame = frame->Parent())
        point = frame->localPosition + frame->localRotation * Scale(frame->localScale, point);
    return point;
}

Vector3 Transform::PointToLocal(Vector3 point) const
{
    const auto reciprocal = [](float scale) { return scale == 0 ? 0 : 1 / scale; };
    const Vector3 inParent = Parent() ? Parent()->PointToLocal(point) : point;
    return Scale(Inverse(localRotation) * (inParent - localPosition),
                 {reciprocal(localScale.x), reciprocal(localScale.y), reciprocal(localScale.z)});
}

} // namespace velmo
