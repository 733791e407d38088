#pragma once

#include "platform/avatar/avatar_model.h"
#include "platform/system/files.h"

namespace velmo {

/// Reads the bytes of a VRM 0.x file, trusting nothing in them. Throws a `FileError` that names `path`.
AvatarModel ReadVrm(ByteView file, const Path& path);

/// Reads a VRM 0.x file, or gives the model that this process has already read from it. Throws `FileError`.
std::shared_ptr<const AvatarModel> LoadVrm(const Path& path);

} // namespace velmo
