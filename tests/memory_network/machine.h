#pragma once

#include "platform/transport/network.h"

#include <map>

namespace velmo::test {

class StreamEnd;

/// What the rest of the in-memory internet knows of one `MemoryNetwork`. Packets on their way keep it alive.
struct Machine {
    transport::IpAddress ip{};
    transport::Duration lag{};
    transport::Duration datagramJitter{};
    double datagramLoss = 0;
    bool blocksDatagrams = false;
    transport::Time stalledUntil;
    bool crashed = false;

    std::map<std::uint16_t, transport::Listener::Handler> listeners;
    std::map<std::uint16_t, transport::DatagramSocket::Handler> sockets;
    std::vector<std::weak_ptr<StreamEnd>> streams;

    std::uint16_t FreePort()
    {
        do
            lastPort_ = lastPort_ == UINT16_MAX ? FirstFreePort : lastPort_ + 1;
        while (listeners.contains(lastPort_) || sockets.contains(lastPort_));
        return lastPort_;
    }

private:
    static constexpr std::uint16_t FirstFreePort = 40000;

    std::uint16_t lastPort_ = FirstFreePort;
};

} // namespace velmo::test
