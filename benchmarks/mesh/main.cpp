// bench-mesh: what one message of the face-mesh plug-in costs the phone scene's main thread, from finding the
// receiver to the avatar's blend shapes.

#include "platform/phone/face_mesh.h"
#include "platform/phone/java_bridge.h"
#include "platform/vision/average_face.h"
#include "platform/vision/mesh/mesh_texts.h"
#include "simulation/simulation.h"
#include "support/figure.h"
#include "tracking/mobile/face_tracking_manager.h"

int main()
{
    using namespace velmo;
    constexpr int messages = 2000;

    test::Simulation simulation;
    test::SimulatedApp& phone = simulation.Launch({.scene = "mobile"});
    simulation.Run(2);
    const Handle<BlendShapeProxy> avatar = phone.Get<FaceTrackingManager>().blendShapeProxy;

    std::vector<double> times;
    for (int i = 0; i < messages; ++i) {
        const float wave = std::sin(i * 0.1F);
        const vision::MeshTexts texts = DescribeAsMesh(vision::Face{.angles = Vector3{10, 25, 5} * wave,
                                                                    .shape = vision::AverageFace(),
                                                                    .eyes = {{{wave}, {wave}}},
                                                                    .expression = {.mouthOpen = 0.4F + 0.2F * wave}});
        SendToObject(face_mesh::ReceiverName, "OnChangeBoundingBox", texts.box);
        times.push_back(
            bench::Milliseconds([&] { SendToObject(face_mesh::ReceiverName, "ReceiveAllVertex", texts.vertices); }));
    }
    if (!phone.errors.empty() || avatar->GetValue(BlendShapePreset::O) == 0) {
        fmt::print(stderr, "bench-mesh: the messages have not reached the avatar\n");
        return 1;
    }
    bench::PrintFigure("landmark_message", bench::Median(times), "ms");
    bench::PrintFigure("landmark_message_p99", bench::Percentile(times, 0.99), "ms");
}
