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
        /// Once, whichever side ended it; from within `Send`, `Tick`, `Close` or `Drop` too.
        virtual void OnClosed(const std::string& reason) = 0;
    };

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

private:
    void OnData(ByteView data) override;
    void OnEnded(const std::string& reason) override { Drop(reason); }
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
    Time started_ = network_.Now();
    Time lastHeard_ = started_;
    Time lastSent_ = started_;
};

} // namespace velmo::transport
