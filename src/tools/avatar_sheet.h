#pragma once

#include "platform/system/files.h"

#include <vector>

namespace velmo::tools {

/// Writes a PNG file with one row for each VRM file: the face in every shape that a visit uses, a turned head and
/// the whole figure, all drawn as the application draws them. Throws `FileError`.
void WriteAvatarSheet(const Path& output, const std::vector<Path>& files);

} // namespace velmo::tools
