#pragma once

#include "platform/scene/scene_object.h"

#include <QAbstractListModel>

namespace velmo {

class SceneView;

/// An object's children as a model with the one role `node`. Rows come, go and move one by one, so the delegates of
/// the others stay.
class ChildList : public QAbstractListModel {
public:
    ChildList(SceneView& scene, QObject* owner);

    void Follow(const Handle<SceneObject>& object);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    SceneView& scene_;
    std::vector<Handle<SceneObject>> rows_;
};

} // namespace velmo
