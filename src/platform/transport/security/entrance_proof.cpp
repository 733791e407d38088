/*
 * Computes an HMAC over bytes exported from the TLS session, and checks a received proof by
 * computing it anew and comparing.
 */
#include "platform/transport/security/entrance_proof.h"

#include "platform/transport/security/openssl.h"
#include "platform/transport/security/secrets.h"
#include "platform/transport/security/tls_session.h"

#include <array>

#include <openssl/hmac.h>

namespace velmo::transport {

namespace {

// Both sides must use the same label, and it must differ from those of the datagram keys, or the
// material would be one of these keys.
constexpr std::string_view ProofLabel = "EXPERIMENTAL velmo entrance proof";
constexpr std::size_t MaterialSize = 32;

} // namespace

Bytes ProveEntrance(const TlsSession& session, std::string_view secret)
{
    std::array<std::uint8_t, MaterialSize> material{};
    session.ExportKey(ProofLabel, material);
    // Starts with room for the longest digest and is cut below to the 32 bytes that SHA-256 gives.
    Bytes proof(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    // The library takes a missing key for "the one from before".
    const char* key = secret.empty() ? "" : secret.data();
    const bool made =
        HMAC(EVP_sha256(), key, static_cast<int>(secret.size()), material.data(), material.size(), proof.data(), &size)
        != nullptr;
    OPENSSL_cleanse(material.data(), material.size());
    openssl::Require(made, "cannot prove the entrance");
    proof.resize(size);
    return proof;
}

bool IsEntranceProof(const TlsSession& session, std::string_view secret, ByteView proof)
{
    return SameSecret(ProveEntrance(session, secret), proof);
}

} // namespace velmo::transport
