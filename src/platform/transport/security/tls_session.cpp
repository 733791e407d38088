/*
 * Runs TLS, version 1.3 at least, over buffers in memory instead of a socket. Read takes what
 * arrived and appends what it decrypts, Write encrypts, and TakeOutput hands over the bytes to
 * send. Text written before the handshake is over waits in `heldBack_` until the Read that
 * completes it. Handshake messages go to the same output, so it has to be taken after constructing
 * a client and after Read as well.
 */
#include "platform/transport/security/tls_session.h"

#include "platform/base/format.h"
#include "platform/transport/protocol/wire.h"
#include "platform/transport/security/openssl.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <openssl/err.h>
#include <openssl/pem.h>

namespace velmo::transport {

using openssl::Owned;
using openssl::Require;

namespace {

constexpr std::size_t RecordSize = 16 * 1024;

TlsCredentials NewContext(const SSL_METHOD* method)
{
    TlsCredentials context(SSL_CTX_new(method), SSL_CTX_free);
    Require(context && SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION), "cannot set up TLS");
    // A server sends no session tickets after the handshake.
    SSL_CTX_set_num_tickets(context.get(), 0);
    // Idle sessions give their record buffers back, and a server sends just the chain it was given
    // instead of letting the library complete one.
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_NO_AUTO_CHAIN);
    return context;
}

// Takes the place of the library's whole verification, so names, dates and authorities play no
// part. The constructor must have set the session's app data before the handshake starts.
int CheckFingerprint(X509_STORE_CTX* store, void*)
{
    const auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    const auto& expected = *static_cast<const std::string*>(SSL_get_app_data(ssl));
    // The expected text is empty when the given fingerprint held nothing but colons. It must not
    // match then, since a failed digest is an empty text too.
    if (!expected.empty() && openssl::Fingerprint(*X509_STORE_CTX_get0_cert(store)) == expected)
        return 1;
    // The session keeps this code as its verify result, from which FailureReason chooses its
    // message.
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

SSL_CTX* FingerprintContext()
{
    // Made at the first use and shared by later sessions. Only one thread runs the initialiser,
    // and if it throws, the next call tries again.
    static const TlsCredentials context = [] {
        TlsCredentials made = NewContext(TLS_client_method());
        SSL_CTX_set_cert_verify_callback(made.get(), CheckFingerprint, nullptr);
        return made;
    }();
    return context.get();
}

SSL_CTX* AuthorityContext()
{
    static const TlsCredentials context = [] {
        TlsCredentials made = NewContext(TLS_client_method());
        Require(SSL_CTX_set_default_verify_paths(made.get()), "cannot find the system's authorities");
        return made;
    }();
    return context.get();
}

/// Certificate tools print fingerprints in capitals and with colons.
std::string Normalised(std::string fingerprint)
{
    // "AB:CD" becomes "abcd", the form that ToHex gives.
    std::erase(fingerprint, ':');
    std::ranges::transform(fingerprint, fingerprint.begin(), [](unsigned char c) { return std::tolower(c); });
    return fingerprint;
}

/// Keeps the library from asking at the terminal.
int NoPassphrase(char*, int, int, void*)
{
    return -1;
}

} // namespace

TlsCredentials LoadCredentials(const Identity& identity)
{
    TlsCredentials context = NewContext(TLS_server_method());
    const Owned<BIO> chain = openssl::Reading(identity.certificate);
    const auto next = [&] { return Owned<X509>(PEM_read_bio_X509(chain.get(), nullptr, NoPassphrase, nullptr)); };
    // Each read goes on where the last one stopped, so the first certificate is the server's own
    // and the rest are its chain.
    const Owned<X509> own = next();
    Require(own && SSL_CTX_use_certificate(context.get(), own.get()), "cannot read the certificate");
    while (const Owned<X509> authority = next())
        Require(SSL_CTX_add1_chain_cert(context.get(), authority.get()), "cannot use the certificate's chain");
    // The read that ended the loop has left an error behind, which would otherwise be reported as
    // the reason for a later failure.
    ERR_clear_error();

    const Owned<EVP_PKEY> key(
        PEM_read_bio_PrivateKey(openssl::Reading(identity.privateKey).get(), nullptr, NoPassphrase, nullptr));
    Require(key != nullptr, "cannot read the private key");
    Require(SSL_CTX_use_PrivateKey(context.get(), key.get()) && SSL_CTX_check_private_key(context.get()),
            "the private key is not the certificate's");
    return context;
}

TlsSession::TlsSession(const TlsCredentials& credentials)
{
    Open(credentials.get());
    // This only chooses the role. The handshake begins when Read gets the client's first bytes.
    SSL_set_accept_state(ssl_.get());
}

TlsSession::TlsSession(const ServerAccess& server)
    : expectedFingerprint_(Normalised(server.fingerprint))
{
    if (server.fingerprint.empty()) {
        Open(AuthorityContext());
        // An empty name would switch the check of the name off.
        const std::string& host = server.address.host;
        Require(!host.empty() && SSL_set1_host(ssl_.get(), host.c_str()), "cannot check the server's name");
    } else {
        Open(FingerprintContext());
        // The session stores the member's address and not its text, so this object must stay in
        // place until the certificate has been checked.
        SSL_set_app_data(ssl_.get(), &expectedFingerprint_);
    }
    // Without this a client would carry on with the handshake whatever the verification had found.
    SSL_set_verify(ssl_.get(), SSL_VERIFY_PEER, nullptr);
    // Puts the client's first message into the output buffer. Nothing has been received yet, so
    // the handshake cannot finish here, and Read carries it on.
    SSL_connect(ssl_.get());
}

void TlsSession::Open(SSL_CTX* context)
{
    ssl_.reset(SSL_new(context), SSL_free);
    Owned<BIO> input(BIO_new(BIO_s_mem()));
    Owned<BIO> output(BIO_new(BIO_s_mem()));
    Require(ssl_ && input && output, "cannot start TLS");
    // The session takes over both buffers. They are released only after Require has passed, so a
    // failure before that still frees them.
    SSL_set_bio(ssl_.get(), input.release(), output.release());
}

void TlsSession::Read(ByteView received, Bytes& plain)
{
    // SSL_get_error also looks at the thread's error queue, where an older error would pass for a
    // failure of this session.
    ERR_clear_error();
    BIO_write(SSL_get_rbio(ssl_.get()), received.data(), static_cast<int>(received.size()));
    std::array<std::uint8_t, RecordSize> record;
    int size = 0;
    // Reading drives the handshake too, so this is needed even before there is any text to
    // decrypt.
    while ((size = SSL_read(ssl_.get(), record.data(), record.size())) > 0)
        plain.insert(plain.end(), record.begin(), record.begin() + size);
    // Wanting more input means that everything received is used up. Any other result throws, the
    // peer's orderly close included, and `plain` keeps what was decrypted before.
    if (SSL_get_error(ssl_.get(), size) != SSL_ERROR_WANT_READ)
        throw ProtocolError(FailureReason());
    // The exchange empties `heldBack_` first, and the bytes live on as a temporary until Write
    // returns.
    if (!heldBack_.empty() && SSL_is_init_finished(ssl_.get()))
        Write(std::exchange(heldBack_, {}));
}

void TlsSession::Write(ByteView plain)
{
    if (!SSL_is_init_finished(ssl_.get())) {
        heldBack_.insert(heldBack_.end(), plain.begin(), plain.end());
        return;
    }
    // Record by record, because the library's buffer never shrinks again.
    while (!plain.empty()) {
        // 40,000 bytes go out as records of 16,384, 16,384 and 7,232.
        const std::size_t size = std::min(plain.size(), RecordSize);
        if (SSL_write(ssl_.get(), plain.data(), static_cast<int>(size)) <= 0)
            throw ProtocolError(FailureReason());
        CollectOutput();
        plain = plain.subspan(size);
    }
}

Bytes TlsSession::TakeOutput()
{
    CollectOutput();
    return std::exchange(output_, {});
}

void TlsSession::CollectOutput()
{
    BIO* bio = SSL_get_wbio(ssl_.get());
    if (const std::size_t size = BIO_ctrl_pending(bio)) {
        // Appends, because records that Write has collected earlier must be sent first.
        output_.resize(output_.size() + size);
        BIO_read(bio, &output_[output_.size() - size], static_cast<int>(size));
    }
}

// For a client this also means that the server's certificate was accepted, since a refused one
// ends the handshake.
bool TlsSession::IsSecured() const
{
    return SSL_is_init_finished(ssl_.get()) == 1;
}

// Both ends get the same bytes for the same label and length, the length being that of `key`.
void TlsSession::ExportKey(std::string_view label, std::span<std::uint8_t> key) const
{
    Require(SSL_export_keying_material(ssl_.get(), key.data(), key.size(), label.data(), label.size(), nullptr, 0, 0)
                == 1,
            "cannot derive a key");
}

std::string TlsSession::FailureReason() const
{
    // A refused certificate leaves an error in the queue as well, but the verify result tells
    // more, so the queue's reason is used only when that result is fine.
    const std::string reason = openssl::TakeError();
    switch (const long result = SSL_get_verify_result(ssl_.get())) {
    case X509_V_OK: return Format("TLS failed: {}", reason);
    case X509_V_ERR_APPLICATION_VERIFICATION: return "the certificate has another fingerprint";
    default: return Format("the certificate is not trusted: {}", X509_verify_cert_error_string(result));
    }
}

} // namespace velmo::transport
