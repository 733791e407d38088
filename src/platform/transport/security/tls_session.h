#pragma once

#include "platform/base/bytes.h"
#include "platform/transport/security/identity.h"
#include "platform/transport/server_access.h"

#include <memory>

struct ssl_st;
struct ssl_ctx_st;

namespace velmo::transport {

/// An identity made ready for accepting connections.
using TlsCredentials = std::shared_ptr<ssl_ctx_st>;

/// Throws `NetworkError` when the certificate or the key cannot be read, or when they are no pair.
TlsCredentials LoadCredentials(const Identity& identity);

/// One side of a TLS 1.3 connection. It touches no socket: bytes go in and bytes come out.
class TlsSession {
public:
    explicit TlsSession(const TlsCredentials& credentials);
    /// The calling side. Nothing that is written leaves before the server has proved itself.
    explicit TlsSession(const ServerAccess& server);
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    /// Appends what `received` holds to `plain`. Throws `ProtocolError` when the connection is of no more use.
    void Read(ByteView received, Bytes& plain);
    void Write(ByteView plain);
    /// What must now go to the other side.
    Bytes TakeOutput();

    /// The handshake is over: both sides have proved what they had to.
    bool IsSecured() const;

    /// Fills `key` with a secret that only the two sides can derive. The handshake must be over.
    void ExportKey(std::string_view label, std::span<std::uint8_t> key) const;

private:
    void Open(ssl_ctx_st* context);
    void CollectOutput();
    std::string FailureReason() const;

    std::string expectedFingerprint_;
    std::shared_ptr<ssl_st> ssl_;
    Bytes heldBack_;
    Bytes output_;
};

} // namespace velmo::transport
