// bench-tracker [VIDEO]: the face tracker on the webcam clip, or on another video.

#include "faces/clips.h"
#include "faces/retouch.h"
#include "faces/tracker_run.h"
#include "platform/vision/face_tracker.h"
#include "support/figure.h"

#include <iostream>
#include <numeric>

#include <sys/resource.h>

namespace {

using namespace velmo;
using namespace velmo::bench;
using namespace velmo::test;
using namespace velmo::vision;

// Needs at least one sample, since the sum is divided by their number.
double Mean(const std::vector<double>& samples)
{
    return std::reduce(samples.begin(), samples.end()) / samples.size();
}

/// Must run before any other child process, whose memory would count too. Gives how many faces arrived.
std::size_t MeasureProgram(const Path& video)
{
    const TrackerRun run = RunTracker({"--capture", video, "--silent", "1", "--max-threads", "1"});
    if (run.exitStatus != 0 || run.faces.empty())
        throw std::runtime_error("the tracker has sent no face\n" + run.errors);
    rusage usage{};
    // This covers only children that have ended and been waited for, and `ru_maxrss` is the peak
    // of the largest one, not a sum. Linux gives it in units of 1024 bytes, so 200000 becomes
    // 204.8 MB.
    getrusage(RUSAGE_CHILDREN, &usage);
    PrintFigure("first_frame", run.faces.front().time - run.startTime, "s");
    PrintFigure("peak_memory", usage.ru_maxrss * 1024 / 1e6, "MB");
    return run.faces.size();
}

// Goes through the video twice: once with the tracker, which sees the pictures in order, and once
// with the detector alone on the pictures that `framestep=5` leaves. The number of timings from
// the first pass doubles as the picture count for both percentages.
void MeasureFollowing(FaceModels& models, const Path& video, std::size_t facesSent)
{
    FaceTracker tracker(models);
    std::vector<double> following;
    std::vector<double> detecting;
    int found = 0;
    ForEachPicture(video, "null", [&](const GrayImage& picture) {
        // Read before this picture's timing is appended, so the first picture gets time 0 and the
        // times advance evenly however long tracking takes.
        const double time = following.size() / PicturesPerSecond;
        following.push_back(Milliseconds([&] { found += tracker.Track(picture, time).has_value(); }));
    });
    ForEachPicture(video, "framestep=5", [&](const GrayImage& picture) {
        detecting.push_back(Milliseconds([&] { models.Detect(picture, 0); }));
    });
    PrintFigure("tracking_per_frame", Mean(following), "ms");
    PrintFigure("detecting_per_frame", Mean(detecting), "ms");
    PrintFigure("speed_up", Mean(detecting) / Mean(following), "x");
    PrintFigure("frames_with_face", 100.0 * found / following.size(), "%");
    PrintFigure("frames_sent_live", 100.0 * facesSent / following.size(), "%");
}

/// The largest turn between any two poses of a still portrait.
void MeasureSteadiness(FaceModels& models)
{
    constexpr unsigned pictures = 150;
    FaceTracker tracker(models);
    std::vector<Quaternion> poses;
    float widest = 0;
    for (unsigned i = 0; i < pictures; ++i) {
        // The portrait stays the same and only the noise changes with `i`, so any turn comes from
        // the tracking. A picture without a face makes `value()` throw, which ends the benchmark
        // with status 1.
        const Face face = tracker.Track(AddNoise(Portrait(), i), i / PicturesPerSecond).value();
        poses.push_back(Quaternion::FromEuler(face.angles));
        // Comparing with the first pose alone would miss part of the range: poses 1 degree to
        // either side of it are 2 degrees apart.
        for (const Quaternion pose : poses)
            widest = std::max(widest, AngleBetween(pose, poses.back()));
    }
    PrintFigure("still_pose_range", widest, "deg");
}

} // namespace

int main(int argc, char** argv)
try {
    const Path video = argc > 1 ? argv[1] : WebcamClip;
    const std::size_t facesSent = MeasureProgram(video);
    FaceModels models(DefaultModelFolder());
    MeasureFollowing(models, video, facesSent);
    MeasureSteadiness(models);
} catch (const std::exception& error) {
    std::cerr << "bench-tracker: " << error.what() << '\n';
    return 1;
}
