#pragma once

#include "platform/net/session.h"
#include "platform/transport/client_endpoint.h"

namespace velmo {

/// A client of a host elsewhere.
class ClientSession : public Session {
public:
    /// Throws `transport::NetworkError` when `host` lacks its address, port or fingerprint.
    ClientSession(NetworkManager& manager, transport::Network& network, const transport::ServerAccess& host);

    bool IsHost() const override { return false; }
    void Poll() override;
    void Flush() override { endpoint_->Flush(); }
    void SendToHost(ByteView message) override { endpoint_->Send(message); }

private:
    void ReleaseEndpoint() override { endpoint_.reset(); }

    void HandleEvent(const transport::ClientEvent& event);
    void HandleMessage(ByteView message);
    void HandleSpawn(NetworkReader& reader);
    void Fail(std::string_view error, const std::string& reason);

    std::unique_ptr<transport::ClientEndpoint> endpoint_;
    bool hasPlayer_ = false;
};

} // namespace velmo
