#pragma once

#include "platform/transport/link/link.h"

namespace velmo::transport {

/// A link that we open: it greets the server and ticks by itself.
class OutgoingLink : private Link::Observer {
public:
    class Observer : public Link::Observer {
    public:
        /// Comes before any frame. An attempt that fails gives `OnClosed` alone.
        virtual void OnWelcome(const Reply& reply) = 0;
        /// While the link is established.
        virtual void OnTick() { }
    };

    /// Throws `NetworkError` when the address is incomplete.
    OutgoingLink(Network& network, const ServerAccess& server, Service service, std::size_t maxFrameSize,
                 Observer& observer);

    /// What is sent before the welcome waits for the handshake.
    Link* operator->() { return &link_; }
    Link& operator*() { return link_; }

    bool WasWelcomed() const { return welcomed_; }
    /// The server does not take our access key: the installation's settings are wrong, and trying again is useless.
    bool WasRefusedAccess() const { return refusedAccess_; }

private:
    void OnSecured() override;
    void OnFrame(ByteView frame) override;
    void OnClosed(const std::string& reason) override { observer_.OnClosed(reason); }
    void Tick();

    Observer& observer_;
    Hello hello_;
    std::string entranceSecret_;
    std::size_t maxFrameSize_;
    bool welcomed_ = false;
    bool refusedAccess_ = false;
    Link link_;
    std::unique_ptr<Timer> timer_;
};

} // namespace velmo::transport
