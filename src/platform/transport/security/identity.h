#pragma once

#include <string>

namespace velmo::transport {

/// What a server proves itself with. Both are PEM texts.
struct Identity {
    /// The server's own, followed by those of its authorities.
    std::string certificate;
    std::string privateKey;

    /// A fresh self-signed one, to be recognised by its fingerprint.
    static Identity Make();

    /// SHA-256 of the certificate in lower-case hexadecimal. Throws `NetworkError` when there is none to read.
    std::string Fingerprint() const;
};

} // namespace velmo::transport
