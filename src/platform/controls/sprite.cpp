/*
 * Makes sprites from an icon name, from decoded pixels or from a picture file, of which only the
 * size and path are kept.
 */
#include "platform/controls/sprite.h"

namespace velmo {

Sprite Sprite::FromIcon(std::string name)
{
    Sprite sprite;
    sprite.icon_ = std::move(name);
    return sprite;
}

Sprite Sprite::FromPicture(Picture picture)
{
    Sprite sprite;
    // The size is taken before the picture is moved away.
    sprite.width_ = picture.width;
    sprite.height_ = picture.height;
    sprite.pixels_ = std::make_shared<const Picture>(std::move(picture));
    return sprite;
}

Sprite Sprite::FromFile(const Path& path)
{
    const std::optional<PictureSize> size = MeasurePicture(ReadFile(path));
    if (!size)
        throw FileError(path, "not a JPEG or PNG picture of at most 64 megapixels");
    Sprite sprite;
    sprite.width_ = size->width;
    sprite.height_ = size->height;
    // Made absolute so that a later change of the working directory does not matter.
    sprite.file_ = std::filesystem::absolute(path);
    return sprite;
}

} // namespace velmo
