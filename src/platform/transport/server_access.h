#pragma once

#include "platform/transport/address.h"

namespace velmo::transport {

/// What it takes to reach a matchmaker, a relay or a host, and to be let in.
struct ServerAccess {
    Address address;
    /// SHA-256 of the only certificate to accept, in hexadecimal. For a matchmaker or a relay it may be empty: then
    /// the certificate must be for `address.host` and from an authority that the system trusts.
    std::string fingerprint;
    std::string accessKey;
    /// For a host: the secret of its entrance, which the caller proves to know without telling it.
    std::string entranceSecret;
};

} // namespace velmo::transport
