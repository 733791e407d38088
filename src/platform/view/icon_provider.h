#pragma once

#include <QQuickImageProvider>

namespace velmo {

/// Serves "image://icon/NAME/RRGGBB": the resource icons/NAME.svg with that colour as its `currentColor`.
class IconProvider : public QQuickImageProvider {
public:
    static constexpr const char* Name = "icon";

    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace velmo
