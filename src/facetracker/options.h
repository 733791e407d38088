#pragma once

#include "platform/vision/face_follower.h"
#include "platform/vision/frame_source.h"

namespace CLI {
class App;
}

namespace velmo::facetracker {

inline constexpr int NormalPriority = 2;

struct Options {
    std::string ip = "127.0.0.1";
    int port = 11573;
    Path modelFolder = vision::DefaultModelFolder();
    int passes = vision::FaceFollower::MaxPasses;
    vision::CaptureRequest capture;
    std::optional<std::string> cameraName;
    /// The camera whose modes are printed.
    std::optional<int> listModes;
    /// 1 prints the cameras with their indices, 2 their names alone.
    int listCameras = 0;
    bool benchmark = false;
    bool silent = false;
    int priority = NormalPriority;
};

/// Declares the command line. Parsing it fills `options`.
void AddOptions(CLI::App& program, Options& options);

} // namespace velmo::facetracker
