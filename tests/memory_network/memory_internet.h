#pragma once

#include "platform/transport/network.h"

#include <map>
#include <random>

namespace velmo::test {

struct Machine;

/// What lies between the `MemoryNetwork`s of a test: one stepped clock, one thread (the caller's) and one seed, from
/// which the same run follows every time. It must outlive them.
class MemoryInternet {
public:
    struct Packet {
        transport::SocketAddress from;
        transport::SocketAddress to;
        bool isDatagram = false;
        ByteView bytes;
    };

    explicit MemoryInternet(std::uint64_t seed = 1);

    /// Moves the clock on and runs, in order, all that falls due.
    void Advance(transport::Duration duration);
    transport::Time Now() const { return now_; }

    /// Sees every write to a stream and every datagram as it is sent.
    std::function<void(const Packet&)> tap;

    /// Delivers a datagram as if `from` had sent it.
    void Inject(const transport::SocketAddress& from, const transport::SocketAddress& to, ByteView datagram);

    // For the machines.
    void At(transport::Time time, std::function<void()> action);
    std::shared_ptr<Machine> AddMachine(const std::optional<transport::IpAddress>& ip = std::nullopt);
    std::shared_ptr<Machine> Find(const transport::IpAddress& ip) const;
    /// When something that leaves now arrives: after 1 to 2 ms, and the lags and stalls of both machines.
    transport::Time Arrival(const Machine& from, const Machine& to);
    void SendDatagram(const Machine& source, const Packet& packet);

private:
    transport::Duration Random(transport::Duration limit);
    bool Drops(const Machine& machine);

    std::mt19937_64 random_;
    transport::Time now_;
    std::multimap<transport::Time, std::function<void()>> agenda_;
    std::map<transport::IpAddress, std::shared_ptr<Machine>> machines_;
};

} // namespace velmo::test
