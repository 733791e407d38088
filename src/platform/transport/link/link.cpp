/*
 * Turns a byte stream into frames protected by TLS, and back. `OnData` feeds what arrives to the
 * TLS session, writes what the session has to answer, then cuts the decrypted bytes into frames
 * for the observer; sending goes through `SendFrames` and `WriteOutput`. Every ending but
 * destruction meets in `Drop`, which resets `stream_`. A null stream marks the link as ended, so
 * code that goes on after a call to the observer checks it again.
 */
#include "platform/transport/link/link.h"

#include "platform/transport/protocol/frames.h"
#include "platform/transport/security/entrance_proof.h"

#include <utility>

namespace velmo::transport {

namespace {

constexpr Duration KeepAliveInterval = std::chrono::seconds(2);
constexpr std::size_t MaxQueued = 16 * 1024 * 1024;

} // namespace

Link::Link(Network& network, std::unique_ptr<Stream> stream, const TlsCredentials& credentials, Observer& observer)
    : network_(network)
    , side_(Side::Server)
    , tls_(credentials)
    , stream_(std::move(stream))
    , observer_(&observer)
{
    stream_->Observe(*this);
}

Link::Link(Network& network, const ServerAccess& server, Observer& observer)
    : network_(network)
    , side_(Side::Caller)
    , tls_(server)
    , stream_(network.Connect(server.address))
    , observer_(&observer)
{
    stream_->Observe(*this);
    // The caller speaks first in TLS. Without this write the server would have nothing to answer,
    // and `OnData` would not run.
    WriteOutput();
}

Link::~Link()
{
    if (stream_ && established_)
        stream_->Close();
}

void Link::Establish(Observer& observer, std::size_t maxFrameSize)
{
    observer_ = &observer;
    maxFrameSize_ = maxFrameSize;
    established_ = true;
}

void Link::Send(ByteView frame)
{
    Bytes frames;
    AppendFrame(frames, frame);
    SendFrames(frames);
}

void Link::SendFrames(ByteView frames)
{
    if (!stream_)
        return;
    if (progress_ != Progress::Secured) {
        unsecured_.insert(unsecured_.end(), frames.begin(), frames.end());
        // Exactly 16 MiB may wait; one byte more ends the link.
        if (unsecured_.size() > MaxQueued)
            Drop("too much waits for the handshake");
        return;
    }
    try {
        tls_.Write(frames);
    } catch (const ProtocolError& error) {
        return Drop(error.what());
    }
    lastSent_ = network_.Now();
    WriteOutput();
}

void Link::Tick()
{
    const Time now = network_.Now();
    if (!established_) {
        // Both limits count from construction. A link still at `Opened` goes at the first tick
        // from 3 s on, one in mid-handshake at the first from 8 s on.
        if (now - started_ >= HandshakeLimit)
            Drop("no answer in time");
        else if (progress_ == Progress::Opened && now - started_ >= OpeningLimit)
            Drop("no start of TLS in time");
    } else if (now - lastHeard_ >= SilenceLimit) {
        Drop("the other side has gone silent");
    } else if (now - lastSent_ >= KeepAliveInterval) {
        Send({});
    }
}

void Link::Close(const std::string& reason)
{
    if (stream_)
        stream_->Close();
    Drop(reason);
}

void Link::Refuse(Verdict verdict)
{
    Send(Encode(Reply{verdict}));
    Close(Describe(verdict));
}

void Link::Drop(const std::string& reason)
{
    if (!stream_)
        return;
    // Reset before the callback, so that `IsOpen` is already false there and a nested `Drop`
    // returns at once. This is what keeps `OnClosed` to a single call.
    stream_.reset();
    observer_->OnClosed(reason);
}

void Link::OnData(ByteView data)
{
    lastHeard_ = network_.Now();
    // Copied, so that `Remote` still answers after the stream is gone.
    remote_ = stream_->Remote();
    try {
        tls_.Read(data, received_);
        if (progress_ != Progress::Secured && tls_.IsSecured())
            OnHandshakeOver();
        if (!stream_)
            return;
        WriteOutput();
        DeliverFrames();
    } catch (const std::runtime_error& error) {
        Drop(error.what());
    }
}

void Link::OnHandshakeOver()
{
    // Set before the callback, so that what the observer sends from it is written at once, ahead
    // of `unsecured_`.
    progress_ = Progress::Secured;
    observer_->OnSecured();
    if (stream_ && !unsecured_.empty())
        SendFrames(std::exchange(unsecured_, {}));
}

Bytes Link::ProveEntrance(std::string_view secret) const
{
    return transport::ProveEntrance(tls_, secret);
}

bool Link::IsEntranceProof(std::string_view secret, ByteView proof) const
{
    return transport::IsEntranceProof(tls_, secret, proof);
}

void Link::DeliverFrames()
{
    ByteView rest = received_;
    while (stream_) {
        // The limit is read anew for each frame, as the observer may call `Establish` while
        // handling the one before.
        const std::optional<ByteView> frame = TakeFrame(rest, maxFrameSize_);
        if (!frame)
            break;
        // An empty frame is a keep-alive.
        if (!frame->empty())
            observer_->OnFrame(*frame);
    }
    // Keeps the incomplete tail for the next read: of 100 bytes with 30 left in `rest`, the first
    // 70 go.
    received_.erase(received_.begin(), received_.end() - std::ssize(rest));
}

void Link::WriteOutput()
{
    const Bytes output = tls_.TakeOutput();
    if (stream_->Queued() + output.size() > MaxQueued)
        return Drop("the other side does not keep up");
    if (output.empty())
        return;
    stream_->Write(output);
    // An answering link has no output until TLS has taken in the caller's first message, so this
    // step shows that the message came.
    if (progress_ == Progress::Opened)
        progress_ = Progress::Handshaking;
}

} // namespace velmo::transport
