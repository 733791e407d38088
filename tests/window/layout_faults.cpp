/*
 * Walks the item tree of a Qt Quick window and writes down a line for each layout fault. The
 * recursive visit hands down the area in which a scrolling ancestor shows its content, and judges
 * items by the part in sight. Controls met on the way are kept, so that each new one is compared
 * with those before it and a pair is reported once.
 */
#include "window/layout_faults.h"

#include "platform/base/format.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmo::test {

namespace {

constexpr qreal TouchTarget = 44;

std::string AccessibleName(QQuickItem& item)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : "";
}

bool IsProgressBar(QQuickItem& item)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && accessible->role() == QAccessible::ProgressBar;
}

struct Inspection {
    /// `scrolledThrough` is the part of the window in which a scrolling ancestor shows the item.
    void Visit(QQuickItem& item, std::optional<QRectF> scrolledThrough)
    {
        if (!item.isVisible())
            return;
        const QRectF whole = item.mapRectToScene(item.boundingRect());
        // An item from y 700 to 740 in a list shown down to 720 counts as 700 to 720. One scrolled
        // out entirely gets an empty area, which neither overlaps anything nor reaches out of the
        // window.
        const QRectF inSight = scrolledThrough ? whole & *scrolledThrough : whole;
        const bool isControl = item.activeFocusOnTab() || IsProgressBar(item);
        if (isControl)
            CheckControl(item, inSight);
        if ((isControl || item.inherits("QQuickText")) && !inSight.isEmpty() && !window.contains(inSight))
            faults.push_back(AccessibleName(item) + " reaches out of the window");
        for (QQuickItem* child : item.childItems())
            Visit(*child, item.inherits("QQuickFlickable") ? inSight : scrolledThrough);
    }

    void CheckControl(QQuickItem& item, const QRectF& area)
    {
        const std::string name = AccessibleName(item);
        if (name.empty())
            faults.push_back(Format("a {} has no name", item.metaObject()->className()));
        // The size is that of the whole item, so a control half scrolled away is not called too
        // small.
        if (std::min(item.width(), item.height()) < TouchTarget)
            faults.push_back(Format("{} measures {} x {}", name, item.width(), item.height()));
        for (const auto& [otherName, otherArea] : controls) {
            if (area.intersects(otherArea))
                faults.push_back(Format("{} overlaps {}", name, otherName));
        }
        controls.emplace_back(name, area);
    }

    QRectF window;
    std::vector<std::pair<std::string, QRectF>> controls{};
    std::vector<std::string> faults{};
};

} // namespace

std::vector<std::string> LayoutFaults(const QQuickWindow& window)
{
    Inspection inspection{QRectF({}, window.size())};
    inspection.Visit(*window.contentItem(), std::nullopt);
    // Without this a blank window would count as faultless.
    if (inspection.controls.empty())
        inspection.faults.emplace_back("no control can be used");
    return inspection.faults;
}

} // namespace velmo::test
