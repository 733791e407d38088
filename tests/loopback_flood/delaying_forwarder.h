#pragma once

#include "platform/transport/network.h"

#include <deque>
#include <list>

namespace velmo::test {

/// Stands for a long way between a caller and a server: what passes, the connection itself included, arrives `lag`
/// later in each direction. It lives on the network's thread.
class DelayingForwarder {
public:
    DelayingForwarder(transport::Network& network, const transport::Address& target, transport::Duration lag);

    /// Where callers connect instead of the target, on 127.0.0.1.
    std::uint16_t Port() const { return port_; }

private:
    struct Connection;

    /// One direction of a connection.
    struct Flow : transport::Stream::Observer {
        void OnData(ByteView data) override;
        void OnEnded(const std::string&) override;

        DelayingForwarder* forwarder = nullptr;
        Connection* connection = nullptr;
        bool toTarget = false;
    };

    struct Connection {
        std::unique_ptr<transport::Stream> caller;
        std::unique_ptr<transport::Stream> target;
        Flow fromCaller;
        Flow fromTarget;
    };

    /// What is to happen to a connection once it is due. Without bytes and without an end, it is the connect.
    struct Due {
        transport::Time at;
        Connection* connection = nullptr;
        bool toTarget = false;
        Bytes bytes;
        bool end = false;
    };

    void OnCaller(std::unique_ptr<transport::Stream> stream);
    void Carry();

    transport::Network& network_;
    transport::Address target_;
    transport::Duration lag_;
    std::list<Connection> connections_;
    std::deque<Due> due_;
    std::unique_ptr<transport::Listener> listener_;
    std::uint16_t port_;
    std::unique_ptr<transport::Timer> timer_;
};

} // namespace velmo::test
