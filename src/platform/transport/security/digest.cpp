/*
 * Hashes bytes with SHA-256 in one library call, and throws rather than return a digest that was
 * not filled in.
 */
#include "platform/transport/security/digest.h"

#include "platform/transport/security/openssl.h"

#include <openssl/evp.h>

namespace velmo::transport {

Sha256Digest Sha256(ByteView bytes)
{
    Sha256Digest digest{};
    openssl::Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1,
                     "cannot hash");
    return digest;
}

} // namespace velmo::transport
