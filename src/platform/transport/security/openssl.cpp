/*
 * Turns OpenSSL's failures into exceptions and wraps its buffers and certificate digests.
 */
#include "platform/transport/security/openssl.h"

#include "platform/base/format.h"
#include "platform/transport/network.h"
#include "platform/transport/security/secrets.h"

#include <openssl/err.h>

namespace velmo::transport::openssl {

std::string TakeError()
{
    // Gives the oldest error in the queue and drops the rest, so that none of them is blamed for a
    // later failure.
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    return reason ? reason : "unknown error";
}

void Require(bool succeeded, std::string_view what)
{
    if (!succeeded)
        throw NetworkError(Format("{}: {}", what, TakeError()));
}

Owned<BIO> Reading(const std::string& text)
{
    Owned<BIO> bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    Require(bio != nullptr, "cannot make a buffer");
    return bio;
}

std::string Fingerprint(const X509& certificate)
{
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    // A failure gives an empty text instead of throwing, so a caller must not accept an empty one
    // as a match.
    return X509_digest(&certificate, EVP_sha256(), digest.data(), nullptr) == 1 ? ToHex(digest) : "";
}

} // namespace velmo::transport::openssl
