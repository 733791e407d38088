/*
 * Draws an SVG icon from the resources in the colour that the requested address names, at the
 * requested size.
 */
#include "platform/view/icon_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace velmo {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QFile file(":/Velmo/icons/" + id.section('/', 0, 0) + ".svg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer drawing(file.readAll().replace("currentColor", "#" + id.section('/', 1).toLatin1()));
    *size = drawing.defaultSize();

    // Without a usable requested size the drawing's own is taken; 24 by 0 counts as empty.
    QImage image(requestedSize.isEmpty() ? *size : requestedSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

} // namespace velmo
