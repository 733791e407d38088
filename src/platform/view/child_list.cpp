/*
 * Keeps a flat Qt model in step with the children of a scene object. Follow() first drops the rows
 * that no longer belong, then inserts or moves the others into the children's order, announcing
 * each change to Qt as it makes it.
 */
#include "platform/view/child_list.h"

#include "platform/view/scene_view.h"

namespace velmo {

ChildList::ChildList(SceneView& scene, QObject* owner)
    : QAbstractListModel(owner)
    , scene_(scene)
{
}

void ChildList::Follow(const Handle<SceneObject>& object)
{
    // Runs backwards, so that an erased row does not shift those still to be checked.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        if (rows_[row] && rows_[row]->Parent() == object.Get())
            continue;
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }

    // After each round the rows up to `row` match the children. With rows A, B, C and children C,
    // A, B, the first round moves C to the front and the others find nothing to do.
    for (int row = 0; object && row < object->ChildCount(); ++row) {
        SceneObject* child = &object->Child(row);
        const auto place = rows_.begin() + row;
        const auto found = std::ranges::find(place, rows_.end(), child, &Handle<SceneObject>::Get);
        if (found == rows_.end()) {
            beginInsertRows({}, row, row);
            rows_.emplace(place, child);
            endInsertRows();
        } else if (found != place) {
            const auto from = static_cast<int>(found - rows_.begin());
            beginMoveRows({}, from, from, {}, row);
            std::rotate(place, found, found + 1);
            endMoveRows();
        }
    }
}

int ChildList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ChildList::data(const QModelIndex& index, int /*role*/) const
{
    return QVariant::fromValue(scene_.ViewOf(rows_.at(index.row())));
}

QHash<int, QByteArray> ChildList::roleNames() const
{
    return {{Qt::UserRole, "node"}};
}

} // namespace velmo
