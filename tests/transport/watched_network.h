/*
 * Declares a network that wraps another, so that a server can run on it unchanged while a test
 * reads its traffic or cuts off its datagrams. Tasks and the clock are those of the inner network.
 */
#pragma once

#include "platform/transport/network.h"

#include <atomic>
#include <mutex>

namespace velmo::test {

/// Stands between a server and its network: sees what a curious operator would, and can keep datagrams out.
class WatchedNetwork : public transport::Network {
public:
    // The remote is the sender if inbound is set, and otherwise the receiver.
    struct Datagram {
        transport::SocketAddress remote;
        bool inbound = false;
        Bytes bytes;
    };

    explicit WatchedNetwork(Network& inner)
        : inner_(inner)
    {
    }

    // Atomic because a test may switch it while datagrams are passing; it takes effect from the
    // next one.
    std::atomic<bool> blocksDatagrams = false;

    /// All that was written to accepted streams.
    std::string Written() const;
    // Returns a copy, which stays as it is while traffic goes on.
    std::vector<Datagram> Datagrams() const;

    void Post(std::function<void()> task) override { inner_.Post(std::move(task)); }
    void Call(const std::function<void()>& task) override { inner_.Call(task); }
    transport::Time Now() const override { return inner_.Now(); }
    std::unique_ptr<transport::Timer> Every(transport::Duration interval, std::function<void()> handler) override;
    std::unique_ptr<transport::Stream> Connect(const transport::Address& address) override;
    std::unique_ptr<transport::Listener> Listen(const transport::Address& local,
                                                transport::Listener::Handler handler) override;
    std::unique_ptr<transport::DatagramSocket> Bind(const transport::Address& local,
                                                    transport::DatagramSocket::Handler handler) override;

private:
    class WatchedStream;
    class WatchedSocket;

    bool LetsPass(const transport::SocketAddress& remote, bool inbound, ByteView datagram);

    // Not owned, so it must outlive this object.
    Network& inner_;
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::string written_;
    std::vector<Datagram> datagrams_;
};

} // namespace velmo::test
