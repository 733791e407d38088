#pragma once

#include "platform/transport/network.h"
#include "platform/transport/server_access.h"
#include "platform/transport/voice_path.h"

namespace velmo::transport {

struct ClientEvent {
    enum class Kind {
        Connected, ///< The host has let us in as `localId`.
        Message, ///< The host has sent `message`.
        Disconnected, ///< The last event after `Connected`; see `reason`.
        Failed, ///< The only event of an attempt that failed or was given up after 8 s; see `reason`.
    };

    Kind kind{};
    PeerId localId = NoPeer;
    Bytes message;
    std::string reason;
    /// With `Failed`: the host does not take our access key.
    bool accessRefused = false;
};

/// A client's end of a room, for the main thread; the same whether or not a relay lies between. It connects on
/// construction; the destructor flushes and closes in good order, without waiting for delivery.
class ClientEndpoint {
public:
    /// Throws `NetworkError` when the host's address, port or fingerprint is missing.
    ClientEndpoint(Network& network, const ServerAccess& host, std::shared_ptr<VoicePath> voice);
    ~ClientEndpoint();

    /// All that has happened since the last call, in order.
    std::vector<ClientEvent> Poll();

    /// Queues a reliable message until `Flush`. It is dropped unless we are connected by then.
    /// Throws `std::length_error` beyond `MaxMessageSize`.
    void Send(ByteView message);
    void Flush();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace velmo::transport
