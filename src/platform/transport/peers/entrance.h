#pragma once

#include "platform/transport/network.h"
#include "platform/transport/server_access.h"

namespace velmo::transport {

/// The port at which clients reach a host: its own, or one that a relay keeps for it.
class Entrance {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnListening(const Address& address) = 0;
        /// Behind a relay, `from` tells callers apart but is not their real address.
        virtual void OnStream(std::unique_ptr<Stream> stream, const IpAddress& from) = 0;
        virtual void OnDatagram(const SocketAddress& from, ByteView datagram) = 0;
        /// `accessRefused`: the relay does not take our access key.
        virtual void OnFailed(const std::string& reason, bool accessRefused) = 0;
    };

    virtual ~Entrance() = default;
    virtual void SendDatagram(const SocketAddress& to, ByteView datagram) = 0;
};

/// Both throw `NetworkError` when they fail at once.
std::unique_ptr<Entrance> OpenDirectEntrance(Network& network, const Address& local, Entrance::Observer& observer);
std::unique_ptr<Entrance> OpenRelayEntrance(Network& network, const ServerAccess& relay, Entrance::Observer& observer);

} // namespace velmo::transport
