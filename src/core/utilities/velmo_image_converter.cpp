/*
 * Carries the bytes of one file through memory to another place: the load fills the cache and the
 * save writes it out. The cache outlives a save, so one load can serve several, and a load that
 * fails leaves the earlier bytes in it.
 */
#include "core/utilities/velmo_image_converter.h"

#include "platform/base/log.h"
#include "platform/system/files.h"

namespace velmo {

bool VelmoImageConverter::LoadImageAndCacheBytes()
{
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    if (std::error_code ignored; !std::filesystem::is_regular_file(imagePath, ignored)) {
        log::Error("Image file not found at path: {}", imagePath);
        return false;
    }
    try {
        cachedImageBytes = ReadFile(imagePath);
    } catch (const FileError& error) {
        log::Error("{}", error.what());
        return false;
    }
    log::Info("Loaded image and cached bytes. Size: {}", cachedImageBytes.size());
    return true;
}

bool VelmoImageConverter::ConvertBytesToImageAndSave() const
{
    // An empty source loads with success but is refused here, as the cache cannot tell it from no
    // load.
    if (cachedImageBytes.empty()) {
        log::Error("No image bytes cached. Please run 'Load Image and Cache Bytes' first.");
        return false;
    }
    const Path output = Path(outputDirectory) / "outputImage.png";
    try {
        WriteFileAtomically(output, cachedImageBytes);
    } catch (const FileError& error) {
        log::Error("Failed to save image: {}", error.what());
        return false;
    }
    log::Info("Saved image at path: {}", output.string());
    return true;
}

} // namespace velmo
