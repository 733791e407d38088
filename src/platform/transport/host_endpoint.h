#pragma once

#include "platform/transport/network.h"
#include "platform/transport/server_access.h"
#include "platform/transport/voice_path.h"

namespace velmo::transport {

struct HostOptions {
    /// The relay to host through. Without one, the host listens on `local` itself.
    std::optional<ServerAccess> relay;
    Address local;
    /// What a client must present.
    std::string accessKey;
    /// What a client must prove to know; see `ServerAccess::entranceSecret`.
    std::string entranceSecret;
    /// Further clients are refused. The host's own user does not count.
    std::size_t maxClients = 8;
    std::shared_ptr<VoicePath> voice = std::make_shared<VoicePath>();
};

struct HostEvent {
    enum class Kind {
        Listening, ///< Clients can reach `address`. Its host is empty when hosting directly on all addresses.
        Connected, ///< `peer` has presented the access key and proved that it knows the entrance's secret.
        Message, ///< `peer` has sent `message`.
        Disconnected, ///< Exactly once for each `Connected`, whoever ended it; see `reason`.
        Failed, ///< The relay or the port cannot be had or was lost; see `reason`. No new client can come.
    };

    Kind kind{};
    PeerId peer = NoPeer;
    Bytes message;
    Address address;
    std::string reason;
    /// With `Failed`: the relay does not take our access key.
    bool accessRefused = false;
};

/// The host's end of a room, for the main thread. It hosts, under a fresh certificate, from construction to
/// destruction; the destructor flushes and closes every connection in good order, without waiting for delivery.
class HostEndpoint {
public:
    HostEndpoint(Network& network, const HostOptions& options);
    ~HostEndpoint();

    /// What clients must be told so that they accept this host.
    const std::string& Fingerprint() const;

    /// All that has happened since the last call, in order.
    std::vector<HostEvent> Poll();

    /// Queues a reliable message until `Flush`. One for a peer that has gone is dropped.
    /// Throws `std::length_error` beyond `MaxMessageSize`.
    void Send(PeerId peer, ByteView message);
    void Flush();

    /// Lets the peer speak and hear. Until then no voice passes to or from it.
    void Admit(PeerId peer);

    /// Flushes, then closes the peer's connection. Messages that it sent before may still be polled.
    void Disconnect(PeerId peer);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace velmo::transport
