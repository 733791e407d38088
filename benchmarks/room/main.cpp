// A full room. Frame time, delay and traffic come from four applications in one process, in which every head and
// mouth moves all the time and nobody speaks. Memory comes from four real windows.

#include "programs/local_server.h"
#include "programs/usage.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/sync_blend_shape.h"
#include "simulation/room_visit.h"
#include "support/figure.h"
#include "tracking/avatar/avatar_manager.h"

#include <thread>

using namespace velmo;

namespace {

constexpr std::array Accounts{"counselor", "client1", "client2", "client3"};
constexpr int MeasuredFrames = 1800;
constexpr int DelayRounds = 50;

class FullRoom {
public:
    FullRoom()
    {
        for (const char* account : Accounts) {
            apps_.push_back(&test::EnterRoom(simulation_, account));
            apps_.back()->ShowFace(test::RestingFace());
        }
        simulation_.Run(2);
    }

    void MeasureFramesAndTraffic()
    {
        std::size_t uploaded = 0;
        const transport::IpAddress client = transport::ParseIpAddress(apps_[1]->network->Host()).value();
        simulation_.internet.tap = [&](const test::MemoryInternet::Packet& packet) {
            if (packet.from.ip == client)
                uploaded += packet.bytes.size();
        };
        std::vector<double> hostMilliseconds;
        const auto step = simulation_.stepWorld;
        simulation_.stepWorld = [&](World& world) {
            const double time = bench::Milliseconds([&] { step(world); });
            if (&world == &apps_[0]->world)
                hostMilliseconds.push_back(time);
        };
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            MoveFaces(frame);
            simulation_.Step();
        }
        simulation_.internet.tap = {};
        simulation_.stepWorld = step;

        bench::PrintFigure("host_frame", bench::Median(hostMilliseconds), "ms");
        bench::PrintFigure("host_frame_p99", bench::Percentile(hostMilliseconds, 0.99), "ms");
        const double seconds = MeasuredFrames * test::Simulation::FrameTime;
        bench::PrintFigure("client_upload", static_cast<double>(uploaded) / seconds / 1000, "kB/s");
    }

    /// Counts the frame in which the weight is first sent as well as the one in which it shows.
    void MeasureWeightDelay()
    {
        // An expression keeps the tracker from writing the face.
        apps_[3]->Get<AvatarManager>().UpdateFacial(BlendShapePreset::Fun);
        simulation_.Run(1);
        BlendShapeProxy& own = FaceOfLastPlayer(*apps_[3]);
        const BlendShapeProxy& copy = FaceOfLastPlayer(*apps_[1]);
        int longest = 0;
        for (int round = 1; round <= DelayRounds; ++round) {
            const float weight = static_cast<float>(round) / DelayRounds;
            own.ImmediatelySetValue(BlendShapePreset::Joy, weight);
            const std::uint64_t start = apps_[1]->world.FrameCount();
            if (!simulation_.RunUntil([&] { return copy.GetValue(BlendShapePreset::Joy) == weight; }))
                throw std::runtime_error("the weight did not arrive");
            longest = std::max(longest, static_cast<int>(apps_[1]->world.FrameCount() - start));
        }
        bench::PrintFigure("weight_delay", longest, "frames");
    }

private:
    static BlendShapeProxy& FaceOfLastPlayer(test::SimulatedApp& app)
    {
        app.Enter();
        return *VelmoPlayerManager::PlayerList().back()->Object().GetComponent<SyncBlendShape>()->OriginalProxy;
    }

    void MoveFaces(int frame)
    {
        const float wave = std::sin(static_cast<float>(frame) / 20);
        MiensoData face = test::TurnedFace({5 * wave, 20 * wave, 0});
        face.features.MouthOpen = std::abs(wave);
        for (test::SimulatedApp* app : apps_)
            app->SendFace(face);
    }

    test::Simulation simulation_;
    std::vector<test::SimulatedApp*> apps_;
};

double PeakMegabytes(test::Program& program)
{
    if (program.HasEnded())
        throw std::runtime_error("a visitor has ended: " + program.Errors());
    return test::UsageOf(program.Id()).peakMegabytes;
}

void MeasureMemory()
{
    const test::LocalServer server;
    std::vector<std::unique_ptr<test::Program>> visitors;
    for (const char* account : Accounts)
        visitors.push_back(server.Visit(account, {"--nickname", account, "--stay", "600"}));
    for (std::size_t viewer = 0; viewer < Accounts.size(); ++viewer) {
        for (std::size_t other = 0; other < Accounts.size(); ++other) {
            if (other != viewer && !visitors[viewer]->WaitForOutput(Format("label: {}", Accounts[other])))
                throw std::runtime_error("the room did not fill: " + visitors[viewer]->Errors());
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(10));

    double largest = 0;
    for (const auto& visitor : visitors)
        largest = std::max(largest, PeakMegabytes(*visitor));
    bench::PrintFigure("application_memory", largest, "MB");
}

} // namespace

int main()
{
    FullRoom room;
    room.MeasureFramesAndTraffic();
    room.MeasureWeightDelay();
    MeasureMemory();
}
