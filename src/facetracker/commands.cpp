/*
 * Carries out one command in a run: list the cameras, measure the tracker, list a camera's modes,
 * or track. Run tests for them in that order and the first match wins. While tracking, the calling
 * thread sits in the Qt event loop and a second thread takes frames, looks for a face and sends
 * what it finds as a datagram. When that thread ends, it stops the loop, and its exception, if
 * there is one, comes out of Run.
 */
#include "facetracker/commands.h"

#include "facetracker/datagram_sender.h"
#include "facetracker/face_packet.h"
#include "facetracker/texts.h"
#include "platform/base/format.h"
#include "platform/vision/cameras/system_camera_list.h"
#include "platform/vision/capture/capture.h"
#include "platform/vision/face_tracker.h"

#include <future>
#include <iostream>

#include <QCoreApplication>
#include <QScopeGuard>

namespace velmo::facetracker {

namespace {

using namespace vision;
using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

/// In one piece, so that the application never sees half a listing.
void Print(const std::string& text)
{
    std::cout << text << std::flush;
}

// The numbers count from 0 in the system's order, the same positions that CameraNamed returns.
void PrintCameras(bool numbered)
{
    std::string text;
    for (int index = 0; const std::string& name : SystemCameraList().Names())
        text += numbered ? Format("{}: {}\n", index++, name) : name + '\n';
    Print(text);
}

// Prints pictures per second, one bare number a line. The line's place tells the passes: the third
// line is for three.
void PrintSpeeds(const Path& modelFolder)
{
    constexpr int pictures = 50;
    constexpr int edge = 360;
    // One byte a pixel, 129600 in all. The same picture is used throughout, so no capture time
    // enters the figure.
    const GrayImage blank{edge, edge, Bytes(edge * edge)};
    const Window box{{edge / 4.0F, edge / 4.0F}, {edge / 2.0F, 0}};
    FaceModels models(modelFolder);
    for (int passes = 1; passes <= FaceFollower::MaxPasses; ++passes) {
        FaceFollower follower(models, passes);
        const auto start = steady_clock::now();
        for (int i = 0; i < pictures; ++i)
            follower.LookAt(blank, box, 0);
        // 50 pictures in 0.4 seconds print 125.0.
        Print(Format("{:.1f}\n", pictures / Seconds(steady_clock::now() - start).count()));
    }
}

int CameraNamed(const std::string& name, int preferred)
{
    // Two cameras of one make have one name.
    const std::vector<std::string> names = SystemCameraList().Names();
    // The number decides between cameras of equal name. With two named "Cam", a preferred 1 gives
    // 1; a preferred 7 fits nothing, and the search below gives 0.
    if (preferred >= 0 && preferred < std::ssize(names) && names[preferred] == name)
        return preferred;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw CaptureError(CaptureError::Cause::NoSuchCamera, Format("there is no camera named {}", name));
    return static_cast<int>(found - names.begin());
}

/// The wall clock, so that it rises across restarts, but never set back during a run.
double Now()
{
    // Taken once, at the first call. If the wall clock then says 1000 and the steady clock 40, the
    // offset is 960, and at a steady 45 the result is 1005, however the wall clock was set
    // meanwhile.
    static const Seconds offset =
        std::chrono::system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch();
    return Seconds(offset + steady_clock::now().time_since_epoch()).count();
}

void SendFaces(FrameSource& source, const DatagramSender& sender, const Options& options)
{
    FaceModels models(options.modelFolder);
    FaceTracker tracker(models, options.passes);
    bool hadFace = false;
    while (const std::optional<Frame> frame = source.Next({})) {
        const std::optional<Face> face = tracker.Track(frame->image, frame->time);
        if (face)
            sender.Send(EncodePacket(*face, Now(), frame->image.width, frame->image.height));
        // Reports changes only: a face in frames 3 to 10 gives one line at frame 3 and one at
        // frame 11.
        if (face.has_value() != hadFace && !options.silent)
            Print(face ? "Face found\n" : "Face lost\n");
        hadFace = face.has_value();
    }
}

void Track(const Options& options)
{
    const DatagramSender sender(options.ip, options.port);
    const std::unique_ptr<FrameSource> source = OpenCapture(options.capture);
    // Declared after the sender and the source, so it is destroyed before them, and its destructor
    // waits for the thread that uses both.
    std::future<void> tracking = std::async(std::launch::async, [&] {
        // Runs when SendFaces throws, too; without it the event loop would go on for ever. The
        // call is queued to the application's thread, so it also works if tracking ends before the
        // loop begins.
        const auto quit = qScopeGuard([] { QMetaObject::invokeMethod(qApp, QCoreApplication::quit); });
        SendFaces(*source, sender, options);
    });
    QCoreApplication::exec();
    // Throws again, on this thread, what SendFaces threw.
    tracking.get();
}

} // namespace

void Run(Options options)
{
    // 1 lists with numbers, more than 1 names only, and 0 goes on to the other commands.
    if (options.listCameras > 0)
        return PrintCameras(options.listCameras == 1);
    if (options.benchmark)
        return PrintSpeeds(options.modelFolder);

    CaptureRequest& capture = options.capture;
    if (options.listModes) {
        capture.camera = *options.listModes;
        return Print(DescribeModes(ListModes(capture)));
    }
    // With a video the camera's name is not looked up, so a missing camera cannot stop it.
    if (options.cameraName && capture.video.empty())
        capture.camera = CameraNamed(*options.cameraName, capture.camera);
    Track(options);
}

} // namespace velmo::facetracker
