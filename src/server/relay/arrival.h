#pragma once

#include "platform/transport/network.h"
#include "platform/transport/protocol/relay_messages.h"

#include <optional>

namespace velmo::server {

/// A connection to a room's port that is not spliced yet. Its first bytes tell a visitor from the host.
class Arrival : private transport::Stream::Observer {
public:
    /// Called once, when `opening` is known.
    using Handler = std::function<void(Arrival&)>;

    Arrival(transport::Network& network, std::unique_ptr<transport::Stream> accepted, transport::VisitorAlias alias,
            Handler handler);

    bool IsOpen() const { return stream != nullptr; }
    /// 0 until `opening` is known, then 1.
    int Progress() const { return opening.kind == transport::Opening::Kind::Incomplete ? 0 : 1; }
    const transport::IpAddress& Ip() const { return ip_; }
    transport::Time Since() const { return since_; }
    transport::VisitorAlias Alias() const { return alias_; }
    void Tick();

    std::unique_ptr<transport::Stream> stream;
    Bytes firstBytes;
    transport::Opening opening;
    /// Set once the host has been told of this visitor.
    std::optional<transport::Ticket> ticket;

private:
    void OnData(ByteView data) override;
    void OnEnded(const std::string&) override { stream.reset(); }

    transport::Network& network_;
    transport::Time since_;
    transport::IpAddress ip_;
    transport::VisitorAlias alias_;
    Handler handler_;
};

} // namespace velmo::server
