/*
 * Forwards everything to the inner network and keeps a record on the way. Datagrams in both
 * directions go through LetsPass, while accepted streams are wrapped so that their writes are
 * noted. One mutex guards both records, because tests read them while the network is running.
 */
#include "transport/watched_network.h"

namespace velmo::test {

using namespace transport;

// Records only what is written through it. Its reference to the network means that the network
// must outlive the stream.
class WatchedNetwork::WatchedStream : public Stream {
public:
    WatchedStream(WatchedNetwork& network, std::unique_ptr<Stream> inner)
        : network_(network)
        , inner_(std::move(inner))
    {
    }

    void Write(ByteView data) override
    {
        // Held across the inner write, so that the record has the same order as the writes passed
        // on. The mutex is not recursive, so the inner Write must not call back into this
        // network's record on the same thread.
        const std::scoped_lock lock(network_.mutex_);
        network_.written_ += AsText(data);
        inner_->Write(data);
    }

    // The observer is attached directly to the inner stream, so received bytes are not recorded.
    void Observe(Observer& observer) override { inner_->Observe(observer); }
    void Pause(bool paused) override { inner_->Pause(paused); }
    std::size_t Queued() const override { return inner_->Queued(); }
    SocketAddress Remote() const override { return inner_->Remote(); }
    void Close() override { inner_->Close(); }

private:
    WatchedNetwork& network_;
    std::unique_ptr<Stream> inner_;
};

class WatchedNetwork::WatchedSocket : public DatagramSocket {
public:
    WatchedSocket(WatchedNetwork& network, std::unique_ptr<DatagramSocket> inner)
        : network_(network)
        , inner_(std::move(inner))
    {
    }

    void Send(const SocketAddress& to, ByteView datagram) override
    {
        // A blocked datagram vanishes without a word to the sender, as on a real network.
        if (network_.LetsPass(to, false, datagram))
            inner_->Send(to, datagram);
    }

private:
    WatchedNetwork& network_;
    std::unique_ptr<DatagramSocket> inner_;
};

std::string WatchedNetwork::Written() const
{
    const std::scoped_lock lock(mutex_);
    return written_;
}

std::vector<WatchedNetwork::Datagram> WatchedNetwork::Datagrams() const
{
    const std::scoped_lock lock(mutex_);
    return datagrams_;
}

std::unique_ptr<Timer> WatchedNetwork::Every(Duration interval, std::function<void()> handler)
{
    return inner_.Every(interval, std::move(handler));
}

std::unique_ptr<Stream> WatchedNetwork::Connect(const Address& address)
{
    // Streams opened from this side are handed out unwrapped and leave no trace in Written.
    return inner_.Connect(address);
}

std::unique_ptr<Listener> WatchedNetwork::Listen(const Address& local, Listener::Handler handler)
{
    // The lambda keeps this, so the listener must not outlive the network.
    return inner_.Listen(local, [this, handler](std::unique_ptr<Stream> stream) {
        handler(std::make_unique<WatchedStream>(*this, std::move(stream)));
    });
}

std::unique_ptr<DatagramSocket> WatchedNetwork::Bind(const Address& local, DatagramSocket::Handler handler)
{
    const auto watch = [this, handler](const SocketAddress& from, ByteView datagram) {
        if (LetsPass(from, true, datagram))
            handler(from, datagram);
    };
    // Incoming datagrams are filtered by the handler given to the inner socket, outgoing ones by
    // the wrapper around it.
    return std::make_unique<WatchedSocket>(*this, inner_.Bind(local, watch));
}

bool WatchedNetwork::LetsPass(const SocketAddress& remote, bool inbound, ByteView datagram)
{
    // Checked before recording, so Datagrams lists only what was let through.
    if (blocksDatagrams)
        return false;
    const std::scoped_lock lock(mutex_);
    datagrams_.push_back({remote, inbound, Bytes(datagram.begin(), datagram.end())});
    return true;
}

} // namespace velmo::test
