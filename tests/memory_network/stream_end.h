#pragma once

#include "memory_network/machine.h"
#include "memory_network/memory_internet.h"

#include <deque>

namespace velmo::test {

/// One end of an in-memory TCP connection.
class StreamEnd : public std::enable_shared_from_this<StreamEnd> {
public:
    /// Gives a stream that connects to `address`.
    static std::unique_ptr<transport::Stream> Connect(MemoryInternet& internet, const std::shared_ptr<Machine>& machine,
                                                      const transport::Address& address);

    StreamEnd(MemoryInternet& internet, std::shared_ptr<Machine> machine, std::uint16_t port);

    /// Both ends learn of it, and what is on its way is lost.
    void Break();

    const transport::SocketAddress& Remote() const { return remote_; }

private:
    class Handle;

    static std::shared_ptr<StreamEnd> Make(MemoryInternet& internet, const std::shared_ptr<Machine>& machine,
                                           std::uint16_t port);
    void Accept();
    void Write(ByteView data);
    void Close();
    /// Runs `action` on the other end, behind all that was sent before.
    void Transmit(std::function<void(StreamEnd&)> action);
    void Fail(const std::string& reason);
    void DeliverSoon();
    void Deliver();

    MemoryInternet& internet_;
    std::shared_ptr<Machine> machine_;
    transport::SocketAddress local_;
    transport::SocketAddress remote_;
    /// Each end holds the other until it is closed itself.
    std::shared_ptr<StreamEnd> other_;
    transport::Stream::Observer* observer_ = nullptr;
    transport::Time lastArrival_;
    std::deque<Bytes> received_;
    /// Bytes that we have written and the other end has not read.
    std::size_t unread_ = 0;
    std::optional<std::string> endReason_;
    bool paused_ = false;
    bool broken_ = false;
};

} // namespace velmo::test
