/*
 * Binds each command-line option to a field of the caller's Options, so that parsing writes
 * straight into it and whatever is not given keeps the default from the struct. Only references
 * are kept here, so the Options object must outlive the parse that comes after AddOptions returns.
 * Range checks run on the given text during the parse and reject a bad value there.
 */
#include "facetracker/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace velmo::facetracker {

namespace {

// Bounds each side by itself, not the area.
constexpr int MaxPixels = 16384;

// Sets both fields each time, so that of two --capture options the last one wins entirely.
void SetSource(vision::CaptureRequest& request, const std::string& text)
{
    const char* end = text.data() + text.size();
    int camera = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, camera);
    // The whole text must be a number: "2" is camera 2, whereas "2.mp4" stops at the dot and is a
    // video, as is a number too large for an int.
    const bool isIndex = error == std::errc() && stop == end;
    request.camera = isIndex ? camera : 0;
    request.video = isIndex ? "" : text;
}

} // namespace

void AddOptions(CLI::App& program, Options& options)
{
    // The application appends to a list of defaults, so an option may come twice.
    program.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->always_capture_default();

    // An option copies the defaults when it is added, so the call above must come before all of
    // these.
    program.add_option("--ip", options.ip, "Address that the faces are sent to");
    program.add_option("-p,--port", options.port, "UDP port that they are sent to")->check(CLI::Range(1, 65535));
    program.add_option("--model-dir", options.modelFolder, "Folder that holds face_landmarks.dat");
    program.add_option("--model", options.passes, "Landmark passes per picture: more are calmer and slower")
        ->check(CLI::Range(1, vision::FaceFollower::MaxPasses));

    vision::CaptureRequest& capture = options.capture;
    program.add_option_function<std::string>(
        "--capture", [&](const std::string& text) { SetSource(capture, text); }, "Camera index or video file");
    program.add_option("--camera-name", options.cameraName, "Camera to use, whatever its index");
    program.add_option("-D", capture.mode, "Capture mode, as printed by -a");
    program.add_option("-W", capture.width, "Wanted width, without -D")->check(CLI::Range(1, MaxPixels));
    program.add_option("-H", capture.height, "Wanted height, without -D")->check(CLI::Range(1, MaxPixels));
    program.add_option("-F", capture.framesPerSecond, "Most camera pictures per second")->check(CLI::Range(1, 1000));

    program.add_option("-a", options.listModes, "Print this camera's capture modes, or the video's, and exit");
    program.add_option("--list-cameras", options.listCameras, "Print the cameras and exit: 1 numbered, 2 names only")
        ->check(CLI::Range(0, 2));
    // This bool and --silent are options rather than flags, so each needs a value, as in
    // "--benchmark 1".
    program.add_option("--benchmark", options.benchmark, "1: print the pictures per second of each --model and exit");

    program.add_option("--silent", options.silent, "1: do not tell when the face is found or lost");
    program.add_option("--priority", options.priority, "0 is lowest and 5 highest, as far as the system allows")
        ->check(CLI::Range(0, 5));
    // Bound to no field: the number is checked and then left alone, but a command line that has it
    // still parses.
    program.add_option("--max-threads", "Most threads that may look at pictures; one is all it takes")
        ->check(CLI::PositiveNumber)
        ->type_name("INT");
}

} // namespace velmo::facetracker
