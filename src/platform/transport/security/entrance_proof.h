#pragma once

#include "platform/base/bytes.h"

#include <string_view>

namespace velmo::transport {

class TlsSession;

/// Shows, inside one TLS connection, that the caller knows the secret of a host's entrance, without telling it: an
/// HMAC-SHA256 keyed by the secret over keying material that only this connection's two sides can derive. It is
/// worth nothing in another connection. The handshake must be over.
Bytes ProveEntrance(const TlsSession& session, std::string_view secret);

/// Takes the same time whatever `proof` holds.
bool IsEntranceProof(const TlsSession& session, std::string_view secret, ByteView proof);

} // namespace velmo::transport
