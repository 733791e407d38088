#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace velmo::transport::openssl {

struct Free {
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(EVP_CIPHER_CTX* cipher) const { EVP_CIPHER_CTX_free(cipher); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Describes and forgets this thread's errors.
std::string TakeError();

/// Throws `NetworkError` with `what` and the library's reason unless `succeeded`.
void Require(bool succeeded, std::string_view what);

/// Reads from `text`, which must outlive it.
Owned<BIO> Reading(const std::string& text);

std::string Fingerprint(const X509& certificate);

} // namespace velmo::transport::openssl
