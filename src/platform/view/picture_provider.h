#pragma once

#include "platform/controls/sprite.h"

#include <map>
#include <mutex>

#include <QQuickImageProvider>

namespace velmo {

/// Serves sprites to QML's `Image`, cropped to the requested size. "/RADIUS" after a picture's address rounds its
/// corners by that share of the width.
class PictureProvider : public QQuickImageProvider {
public:
    static constexpr const char* Name = "picture";

    PictureProvider();

    /// An address that works for as long as the caller keeps the sprite.
    QString Publish(const std::shared_ptr<const Sprite>& sprite);

    /// Runs on Qt's loader thread too.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const Sprite> Find(qulonglong number);

    std::mutex mutex_;
    std::map<qulonglong, std::weak_ptr<const Sprite>> sprites_;
    qulonglong lastNumber_ = 0;
};

} // namespace velmo
