#pragma once

#include "platform/base/bytes.h"
#include "platform/scene/component.h"

#include <string>

namespace velmo {

/// Reads an image file into memory and writes it out again as "outputImage.png". Nothing is decoded, so the copy
/// keeps the source's format whatever its name. Both operations log a failure and then return false.
class VelmoImageConverter : public Component {
public:
    std::string imagePath;
    std::string outputDirectory;

    bool LoadImageAndCacheBytes();
    bool ConvertBytesToImageAndSave() const;

private:
    Bytes cachedImageBytes;
};

} // namespace velmo
