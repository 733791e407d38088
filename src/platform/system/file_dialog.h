#pragma once

#include "platform/base/pending.h"
#include "platform/base/services.h"
#include "platform/system/files.h"

namespace velmo {

struct FileFilter {
    std::string name;
    /// In lower case, without the dot.
    std::vector<std::string> extensions;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;

    /// Lets the user choose one existing file; the answer is empty after a cancel. Frames go on meanwhile.
    virtual Pending<Path> Open(const std::string& title, const FileFilter& filter) = 0;
};

/// The current world's.
inline FileDialog& OpenFileDialog()
{
    return Services::Current().Get<FileDialog>();
}

} // namespace velmo
