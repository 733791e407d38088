/*
 * Declares the session of a peer that is server and client at once. The public methods serve the
 * network manager and the components, while the private ones split up the work of Poll.
 * Connections, loopback queue and endpoint are shared by all of them.
 */
#pragma once

#include "platform/net/session.h"
#include "platform/transport/host_endpoint.h"

namespace velmo {

/// The server, with the host's own client looped back into it.
class HostSession : public Session {
public:
    HostSession(NetworkManager& manager, transport::Network& network, const transport::HostOptions& options);

    bool IsHost() const override { return true; }
    void Poll() override;
    void Flush() override;
    void SendToHost(ByteView message) override;
    // `wanted` is asked only about connections that are open and ready.
    void SendToClients(ByteView message, const std::function<bool(const NetworkConnection&)>& wanted);

    // Must not be called after ReleaseEndpoint, which leaves the pointer null.
    transport::HostEndpoint& Endpoint() const { return *endpoint_; }
    // None until the transport has reported that it is listening.
    const std::optional<transport::Address>& PublicAddress() const { return publicAddress_; }
    // The handles are collected anew at each call, so the caller may change the map while walking
    // them.
    std::vector<Handle<NetworkConnection>> Connections();

    void AddPlayer(NetworkConnection& connection);
    void RemovePlayer(NetworkConnection& connection);

private:
    void ReleaseEndpoint() override;

    void HandleEvent(const transport::HostEvent& event);
    void AddConnection(transport::PeerId peer);
    void RemoveClosedConnections();
    void RunLoopback();
    void Receive(NetworkConnection& sender, ByteView message);
    void HandleReady(NetworkConnection& sender);
    void HandleCommand(const NetworkConnection& sender, NetworkReader& reader) const;
    void HandleOwnClientCall(NetworkReader& reader) const;

    void SendToOthers(ByteView message);
    void SendSpawn(const NetworkIdentity& object, const NetworkConnection& receiver);

    std::unique_ptr<transport::HostEndpoint> endpoint_;
    std::optional<transport::Address> publicAddress_;
    // A map's nodes do not move, so a reference to a connection survives the arrival or departure
    // of others.
    std::map<transport::PeerId, NetworkConnection> connections_;
    /// Messages between the server and the host's own client, in both directions.
    std::vector<Bytes> loopback_;
    NetId lastId_ = 0;
};

} // namespace velmo
