#pragma once

#include "platform/system/files.h"

#include <string_view>

namespace velmo {

/// The local back-end's record of the notices that it took: one line each, appended. A line is written whole or not
/// at all, so a full disk costs the notices that came while it was full and nothing else, and once there is room
/// again the next notice is kept. Not for several threads at once.
class NoticeFile {
public:
    /// Opens the file, or creates it for its owner alone. A last line that an earlier run left unfinished is cut off.
    /// Throws `FileError`.
    explicit NoticeFile(Path path);
    NoticeFile(const NoticeFile&) = delete;
    NoticeFile& operator=(const NoticeFile&) = delete;
    ~NoticeFile();

    /// Appends the line, which holds no line break, and a line break. Tells whether both were written; when not,
    /// what was written of them is cut off again. The first failure after a success says why on standard error.
    bool Append(std::string_view line);

private:
    /// Cuts the file back to `end`. Tells whether it could.
    bool CutBackTo(long long end);
    bool Refuse(int cause);

    Path path_;
    int descriptor_ = -1;
    /// Where a cut that failed is to be made again before anything else is written.
    long long unfinishedFrom_ = -1;
    bool refusing_ = false;
};

} // namespace velmo
