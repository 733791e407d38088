#pragma once

#include "platform/base/bytes.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <vector>

namespace velmo {

using Path = std::filesystem::path;

/// Its message names the file and the cause.
class FileError : public std::runtime_error {
public:
    FileError(const Path& path, std::string_view cause);
};

/// Reads a whole regular file. Throws `FileError`, also when the file is longer than `maxSize`.
Bytes ReadFile(const Path& path, std::size_t maxSize = std::numeric_limits<std::size_t>::max());

enum class FileReaders {
    /// For what the user keeps: preferences, logs, pictures, models.
    OwnerOnly,
    /// For what a command makes for whomever the user's umask allows, as other programs' output.
    AsUmaskAllows,
};

/// Creates or replaces a file, by default one that only its owner may read. A reader, or a crash, sees the old
/// content or the new and never a part. Throws `FileError` and then leaves nothing behind.
void WriteFileAtomically(const Path& path, ByteView content, FileReaders readers = FileReaders::OwnerOnly);

/// The folder of the running program, where its sibling programs are too.
Path ProgramFolder();

/// The read-only files that ship with the programs: preset avatars, backgrounds, sounds.
Path ResourceFolder();

/// The files of one folder of `ResourceFolder()`, in the order of their names. Throws
/// `std::filesystem::filesystem_error` when the folder is missing.
std::vector<Path> ResourceFiles(std::string_view folder);

} // namespace velmo
