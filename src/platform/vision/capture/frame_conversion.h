#pragma once

#include "platform/vision/frame_source.h"

#include <QVideoFrame>

namespace velmo::vision {

/// None for a broken frame or an unknown pixel format. Qt's own conversion is not used: it needs a display.
std::optional<Frame> ConvertFrame(QVideoFrame source, int previewEdge);

} // namespace velmo::vision
