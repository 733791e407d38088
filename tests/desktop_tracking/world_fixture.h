#pragma once

#include "fake_tracker/face_frames.h"
#include "fake_tracker/memory_udp_sockets.h"
#include "tracking/desktop/mienso.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace velmo::test {

/// A world with a receiver on an object that is still hidden, so that a test can add to it.
class ReceiverWorld : public testing::Test {
protected:
    static constexpr float FrameTime = 0.01F;

    ReceiverWorld()
    {
        world.Provide<UdpSockets>(sockets);
        world.log.verbose = true;
        world.log.write = [this](log::Level, std::string_view line) { logged.append(line).push_back('\n'); };
    }

    void Run(float seconds)
    {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames)
            world.Step(FrameTime);
    }

    void Begin()
    {
        object.SetActive(true);
        Run(FrameTime);
    }

    /// Sends `face` as the tracker's next frame, then lets `seconds` pass on both clocks.
    void Show(MiensoData face, float seconds = 0.03F)
    {
        face.time = 1000 + world.Time();
        sockets->Send(Mienso::Instance()->listenPort, EncodeFrame(face));
        Run(seconds);
    }

    /// Shows `face` for long enough that all smoothing has settled.
    void Hold(const MiensoData& face)
    {
        for (int frame = 0; frame < 40; ++frame)
            Show(face);
    }

    /// Steps the world while another thread or process does its work; false when that takes too long.
    bool Await(const std::function<bool()>& condition)
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + 60s;
        while (!condition() && steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            Run(FrameTime);
        }
        return condition();
    }

    std::string logged;
    std::shared_ptr<MemoryUdpSockets> sockets = std::make_shared<MemoryUdpSockets>();
    World world;
    World::Scope scope{world};
    SceneObject& object = world.Root().AddChild("Tracker", false);
    Mienso& mienso = object.AddComponent<Mienso>();
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Length(arg - expected) <= tolerance;
}

} // namespace velmo::test
