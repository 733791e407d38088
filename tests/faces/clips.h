#pragma once

#include "platform/system/files.h"
#include "platform/vision/gray_image.h"

#include <functional>

// Real faces from Debian's packages, decoded and encoded by the ffmpeg program.
namespace velmo::test {

/// 249 pictures at 30 a second. A small, back-lit face with glasses, in a corner of a 720p screen recording. It
/// looks ahead at first, to its right around picture 45, and down from picture 99 to 126.
inline const Path WebcamClip = "/usr/share/forensics-samples/original-files/movie2/movie-hello.mp4";
inline constexpr double PicturesPerSecond = 30;

/// Calls `visit` with each picture of a video, after an ffmpeg filter and scaled to 1280 x 720.
void ForEachPicture(const Path& video, std::string_view filter,
                    const std::function<void(const vision::GrayImage&)>& visit);

/// A smiling woman who looks into the camera, at 1280 x 720. Her face is about 300 pixels wide.
const vision::GrayImage& Portrait();

/// Writes the pictures, which are all of one size, as a video.
void WriteVideo(const Path& video, std::span<const vision::GrayImage> pictures);

} // namespace velmo::test
