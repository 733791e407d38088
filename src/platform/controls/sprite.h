#pragma once

#include "platform/system/files.h"
#include "platform/system/picture.h"

#include <memory>
#include <string>

namespace velmo {

/// Something an `Image` can show, or nothing. Copies are cheap and compare equal.
class Sprite {
public:
    Sprite() = default;

    /// One of the application's own drawings, by the name of its file in the theme's icon folder.
    static Sprite FromIcon(std::string name);
    static Sprite FromPicture(Picture picture);
    /// A JPEG or PNG file that is decoded only when shown. Throws `FileError` when it is not one.
    static Sprite FromFile(const Path& path);

    explicit operator bool() const { return pixels_ || !icon_.empty() || !file_.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    /// In pixels; an icon counts as 1 by 1.
    int Width() const { return width_; }
    int Height() const { return height_; }
    float AspectRatio() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    /// At most one of these is set.
    const std::string& Icon() const { return icon_; }
    const Path& File() const { return file_; }
    const std::shared_ptr<const Picture>& Pixels() const { return pixels_; }

private:
    std::string icon_;
    Path file_;
    std::shared_ptr<const Picture> pixels_;
    int width_ = 1;
    int height_ = 1;
};

} // namespace velmo
