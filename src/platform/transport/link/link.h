#pragma once

#include "platform/transport/network.h"
#include "platform/transport/protocol/greeting.h"
#include "platform/transport/security/datagram_seal.h"
#include "platform/transport/security/tls_session.h"

namespace velmo::transport {

/// How often owners call `Tick`.
constexpr Duration TickInterval = std::chrono::milliseconds(250);
/// From the first attempt to connect until the caller is welcomed.
constexpr Duration HandshakeLimit = std::chrono::seconds(8);
/// From connecting until a caller has sent all of its first TLS message, which an honest one sends at once. Those
/// that send a byte and wait must not hold a place for long.
constexpr Duration OpeningLimit = std::chrono::seconds(3);
constexpr Duration SilenceLimit = std::chrono::seconds(15);

/// Frames over TLS over a stream, with keep-alives, deadlines and a bounded queue.
///
/// An observer never destroys a link. A link that has ended ignores every call, and its owner sweeps it up later.
class Link : private Stream::Observer {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        /// May throw `ProtocolError`, which ends the link.
        virtual void OnFrame(ByteView frame) = 0;
        /// The TLS handshake is over, before any frame. On the calling side, what is sent here goes ahead of all that
        /// was sent before.
        virtual void OnSecured() { }
        /// Once, whichever side ended it; from within `Send`, `Tick`, `Close` or `Drop` too.
        virtual void OnClosed(const std::string& reason) = 0;
    };

    /// How far the greeting has come. Order matters: what has come further has cost more to get there.
    enum class Progress { Opened, Handshaking, Secured };

    /// Answers a caller.
    Link(Network& network, std::unique_ptr<Stream> stream, const TlsCredentials& credentials, Observer& observer);
    /// Calls a server. Throws `NetworkError` when its address is empty.
    Link(Network& network, const ServerAccess& server, Observer& observer);
    /// Closes in good order without telling the observer.
    ~Link() override;

    /// Ends the greeting: lifts its deadline and its limit on a frame's size.
    void Establish(Observer& observer, std::size_t maxFrameSize);

    void Send(ByteView frame);
    /// Sends, in one write, what `AppendFrame` has put together.
    void SendFrames(ByteView frames);
    void Tick();

    /// What was sent is still delivered.
    void Close(const std::string& reason);
    /// Tells the caller why it is not let in, and closes.
    void Refuse(Verdict verdict);
    /// Frees the socket at once.
    void Drop(const std::string& reason);

    bool IsOpen() const { return stream_ != nullptr; }
    std::size_t Queued() const { return stream_ ? stream_->Queued() : 0; }
    /// Known from the first frame on.
    const SocketAddress& Remote() const { return remote_; }
    DatagramSeal MakeSeal(std::uint32_t channel) const { return {tls_, side_, channel}; }
    Progress GetProgress() const { return progress_; }
    /// For this connection alone; see `ProveEntrance`. Once secured.
    Bytes ProveEntrance(std::string_view secret) const;
    bool IsEntranceProof(std::string_view secret, ByteView proof) const;

private:
    void OnData(ByteView data) override;
    void OnEnded(const std::string& reason) override { Drop(reason); }
    void OnHandshakeOver();
    void DeliverFrames();
    void WriteOutput();

    Network& network_;
    Side side_;
    TlsSession tls_;
    std::unique_ptr<Stream> stream_;
    Observer* observer_;
    SocketAddress remote_;
    Bytes received_;
    std::size_t maxFrameSize_ = MaxGreetingSize;
    bool established_ = false;
    Progress progress_ = Progress::Opened;
    /// What the calling side has sent before the handshake was over.
    Bytes unsecured_;
    Time started_ = network_.Now();
    Time lastHeard_ = started_;
    Time lastSent_ = started_;
};

} // namespace velmo::transport
