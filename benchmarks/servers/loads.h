#pragma once

#include "platform/transport/network.h"

#include <thread>

namespace velmo::bench {

using Clock = std::chrono::steady_clock;

void MeasureRelay();
void MeasureMatchmaker();

/// The program's command line when it runs as one of the relay's load processes.
inline constexpr std::string_view DriveCommand = "--drive-rooms";
int DriveRooms(const std::vector<std::string>& arguments);

/// The threads on which the simulated applications run, each the network thread of a few of them.
class Machines {
public:
    explicit Machines(std::size_t count = 3)
    {
        while (networks_.size() < count)
            networks_.push_back(transport::MakeSocketNetwork());
    }

    transport::Network& Next() { return *networks_.at(next_++ % networks_.size()); }

private:
    std::vector<std::unique_ptr<transport::Network>> networks_;
    std::size_t next_ = 0;
};

/// Polls `endpoint` until it raises an event of that kind.
template <class Endpoint, class Kind>
auto Await(Endpoint& endpoint, Kind kind)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        for (auto& event : endpoint.Poll()) {
            if (event.kind == kind)
                return event;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    throw std::runtime_error("a server does not answer");
}

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace velmo::bench
