#pragma once

#include "platform/system/files.h"

#include <string>
#include <vector>

namespace velmo::tools {

/// Writes a picture with one row for each VRM file, labelled with its name: the face in every shape that a visit uses,
/// a turned head and the whole figure, all drawn as the application draws them. The picture's format is the one that
/// its name ends in, such as ".png" or ".jpg", and it may be read as the umask allows. A file that cannot be read or
/// drawn is left out, and the answer says why, one line for each. Throws `FileError`, and writes nothing, for an
/// unknown format or when no file is left to draw.
std::vector<std::string> WriteAvatarSheet(const Path& output, const std::vector<Path>& files);

} // namespace velmo::tools
