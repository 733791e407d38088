#pragma once

#include "platform/transport/network.h"
#include "platform/transport/protocol/relay_messages.h"
#include "server/relay/relay_options.h"

namespace velmo::server {

/// Joins a visitor's stream to the one that the host opened for it, and keeps that visitor's quotas.
class Splice {
public:
    enum Direction { ToHost, ToVisitor };

    /// `firstBytes` is what the visitor has sent so far.
    Splice(transport::Network& network, const RelayOptions& options, transport::VisitorAlias alias,
           std::unique_ptr<transport::Stream> visitor, ByteView firstBytes, std::unique_ptr<transport::Stream> host);
    ~Splice() { Close(); }

    bool IsOpen() const { return flows_[ToHost].source != nullptr; }
    const transport::IpAddress& Ip() const { return ip_; }
    transport::VisitorAlias Alias() const { return alias_; }

    /// Counts a datagram, unless the quota is used up.
    bool TakeDatagram(Direction direction);
    void Tick();

private:
    /// What comes from one of the two streams.
    struct Flow : transport::Stream::Observer {
        void OnData(ByteView data) override;
        void OnDrained() override { opposite->Regulate(); }
        void OnEnded(const std::string&) override { splice->Close(); }
        void Regulate();

        Splice* splice = nullptr;
        Flow* opposite = nullptr;
        std::unique_ptr<transport::Stream> source;
        transport::Time lastHeard;
        std::size_t bytes = 0;
        std::size_t datagrams = 0;
    };

    void Close();

    transport::Network& network_;
    std::size_t bytesPerTick_;
    std::size_t datagramsPerTick_;
    transport::IpAddress ip_;
    transport::VisitorAlias alias_;
    std::array<Flow, 2> flows_;
};

} // namespace velmo::server
