#pragma once

#include "platform/base/callback.h"
#include "platform/controls/sprite.h"
#include "platform/scene/component.h"

#include <map>

namespace velmo {

/// Keeps the counselor's own background pictures in the data folder.
///
/// Every operation works on one list: the folder's JPEG and PNG files that can be decoded, by name without regard
/// to case. So a position means the same picture in all of them.
class VelmoLocalFileManager : public Component {
public:
    using Sprites = std::vector<Sprite>;

    /// For a picture that could be read but not written into the folder.
    static constexpr const char* CouldNotSaveText =
        "この画像を保存できませんでした。\n端末の空き容量が足りないか、\n保存先に書き込めません。";

    /// Lets the user choose a picture and copies it into the folder. Answers `presetCount` plus its position, or -1
    /// when nothing was added.
    Routine AddBackgroundImage(int presetCount, Callback<int> callback);

    /// Answers none when the folder does not exist.
    Routine LoadBackgroundImages(Callback<const std::optional<Sprites>&> callback);

    std::optional<Path> GetFilePathWithIndex(int index);

private:
    struct CheckedFile {
        std::filesystem::file_time_type modified;
        /// Nothing for a file that cannot be decoded.
        Sprite sprite;
    };

    /// Tells the user why when the picture cannot be used or saved.
    static std::optional<Path> CopyIntoFolder(const Path& source);
    std::optional<Sprites> LocalList();
    const Sprite& Check(const Path& path);

    /// Spares decoding every picture again whenever the list is needed.
    std::map<Path, CheckedFile> checked_;
};

} // namespace velmo
