/*
 * Makes self-signed Ed25519 certificates and takes the fingerprint of a certificate. Make creates
 * a key, has SelfSign fill in and sign the certificate, and turns both into PEM text through
 * buffers in memory. Fingerprint reads only the first certificate of the text, so the authorities
 * behind it make no difference.
 */
#include "platform/transport/security/identity.h"

#include "platform/base/bytes.h"
#include "platform/transport/security/openssl.h"

#include <openssl/pem.h>

namespace velmo::transport {

using openssl::Owned;
using openssl::Require;

namespace {

template <class Write>
std::string Pem(Write write)
{
    const Owned<BIO> bio(BIO_new(BIO_s_mem()));
    Require(bio && write(bio.get()) == 1, "cannot write a certificate");
    char* text = nullptr;
    // The text still belongs to the buffer, so it is copied into the result before the buffer is
    // freed.
    const long size = BIO_get_mem_data(bio.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

bool SelfSign(X509* certificate, EVP_PKEY* key)
{
    // The dates are fixed because only the fingerprint is checked, so that a wrong clock keeps nobody out.
    const ByteView commonName = AsBytes("Velmo");
    X509_NAME* name = X509_get_subject_name(certificate);
    // Signing comes last because the signature covers all the other fields. It gets no digest, as
    // Ed25519 does its own hashing.
    return X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1)
        && ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "20000101000000Z")
        && ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z")
        && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName.data(), commonName.size(), -1, 0)
        && X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key)
        && X509_sign(certificate, key, nullptr) > 0;
}

} // namespace

Identity Identity::Make()
{
    // Each call makes a new key and with it a new fingerprint, so an identity has to be kept for
    // its fingerprint to go on matching.
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    const Owned<X509> certificate(X509_new());
    Require(key && certificate && SelfSign(certificate.get(), key.get()), "cannot make a certificate");
    // The key is written without a cipher, as LoadCredentials offers no passphrase when it reads
    // one.
    return {Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }), Pem([&](BIO* bio) {
                return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

std::string Identity::Fingerprint() const
{
    const Owned<X509> own(PEM_read_bio_X509(openssl::Reading(certificate).get(), nullptr, nullptr, nullptr));
    Require(own != nullptr, "cannot read the certificate");
    return openssl::Fingerprint(*own);
}

} // namespace velmo::transport
