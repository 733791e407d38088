#pragma once

#include "platform/net/network_connection.h"

#include <cstdint>
#include <string_view>

namespace velmo {

/// What a network manager hears, always on the main thread.
class NetworkEvents {
public:
    virtual ~NetworkEvents() = default;

    virtual void OnStartHost() { }
    /// The server already counts as inactive; the player objects are destroyed afterwards.
    virtual void OnStopHost() { }
    /// Clients can now reach the host there. Hosting directly, the address is empty.
    virtual void OnHostReachable(const std::string& /*hostAddress*/, std::uint16_t /*hostPort*/) { }
    /// The relay, or the port, cannot be had or was lost.
    virtual void OnFatalError(const std::string& error) = 0;

    /// A client has got the objects that exist and asks for its own.
    virtual void OnServerAddPlayer(NetworkConnection& connection) = 0;
    /// The connection is no longer listed, and is gone after this call. Stopping the host does not raise it.
    virtual void OnServerDisconnect(NetworkConnection& connection) = 0;
    /// A client broke the protocol and loses its connection.
    virtual void OnServerError(std::string_view /*error*/, const std::string& /*reason*/) { }

    virtual void OnClientConnect() = 0;
    /// The host cannot be reached or broke the protocol. The client stops afterwards.
    virtual void OnClientError(std::string_view /*error*/, const std::string& /*reason*/) { }
    virtual void OnStopClient() { }
    /// Exactly once for each start of a client or host, whoever ended it and whether or not it had connected.
    virtual void OnClientDisconnect() { }
};

} // namespace velmo
