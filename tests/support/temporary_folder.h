/*
 * Gives a test its own folder under the system's temporary directory, which lasts as long as the
 * object.
 */
#pragma once

#include "platform/system/files.h"

#include <cstdlib>

namespace velmo::test {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "velmo-test-XXXXXX").string();
        // mkdtemp writes the final name over the six X in place, so the path is taken from `name`
        // afterwards.
        if (!mkdtemp(name.data()))
            throw FileError(name, "cannot be created");
        path_ = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& GetPath() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

} // namespace velmo::test
