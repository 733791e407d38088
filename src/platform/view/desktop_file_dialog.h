#pragma once

#include "platform/system/file_dialog.h"

namespace velmo {

/// The desktop's own dialog, or else Qt's in Japanese. It needs a `QApplication`.
std::shared_ptr<FileDialog> MakeDesktopFileDialog();

} // namespace velmo
