#pragma once

#include "platform/transport/network.h"

namespace velmo::transport {

/// The TCP and the UDP port of one number.
struct Port {
    std::unique_ptr<Listener> listener;
    std::unique_ptr<DatagramSocket> datagrams;
};

/// Throws `NetworkError` unless both can be had.
Port OpenPort(Network& network, const Address& local, const Listener::Handler& onStream,
              const DatagramSocket::Handler& onDatagram);

} // namespace velmo::transport
