/*
 * Turns a TCP socket, either dialled here or accepted elsewhere, into a Stream. SocketStream is a
 * thin handle; the Connection behind it is shared with the pending operations and can outlive the
 * handle to finish a close. Written bytes go out at once or wait in two buffers, while incoming
 * bytes are read one chunk at a time for the observer. A failed read or connect ends the
 * connection, and an observer still attached is told. Nothing here is locked, so calls and
 * completion handlers must not overlap.
 */
#include "platform/transport/socket/sockets.h"

#include <deque>
#include <utility>

#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace velmo::transport::sockets {

using asio::ip::tcp;

namespace {

/// How long a closed stream may take to deliver the rest and to see the other side close too.
constexpr Duration LingerLimit = std::chrono::seconds(5);

/// How long one of a name's addresses may stay silent while others are still untried.
constexpr Duration AddressLimit = std::chrono::seconds(2);

constexpr std::size_t ReadSize = 16 * 1024;

/// Lives for as long as its stream does or an operation is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(tcp::socket socket)
        : socket_(std::move(socket))
        , resolver_(socket_.get_executor())
        , deadline_(socket_.get_executor())
    {
    }

    void Connect(const Address& address)
    {
        // An address in figures does not wait behind the look-up of somebody's name.
        asio::error_code isName;
        if (const auto ip = asio::ip::make_address(address.host, isName); !isName) {
            // As the only candidate, it is tried without the limit that `AddressLimit` sets.
            candidates_.emplace_back(ip, address.port);
            return TryNextAddress();
        }
        // The port is passed as a number, so no service name needs looking up.
        resolver_.async_resolve(address.host, std::to_string(address.port), tcp::resolver::numeric_service,
                                Step([this](asio::error_code error, const tcp::resolver::results_type& results) {
                                    if (error || results.empty())
                                        return End(error ? error : asio::error::host_not_found);
                                    candidates_.assign(results.begin(), results.end());
                                    TryNextAddress();
                                }));
    }

    void OnConnected()
    {
        // A socket that has broken already says so when it is read.
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // Write() calls write_some() directly, which could otherwise block the thread.
        socket_.non_blocking(true, ignored);
        remote = ToSocketAddress(socket_.remote_endpoint(ignored));
        // Set before the two calls below, which do nothing without it. The first sends what was
        // written while the connection was still being made.
        connected_ = true;
        WriteQueued();
        Read();
    }

    // Nothing is read before there is an observer, so early input waits in the system's buffer and
    // is not lost.
    void Observe(Stream::Observer& observer)
    {
        observer_ = &observer;
        Read();
    }

    // A read already under way is not recalled, so up to 16 KiB may still reach the observer after
    // pausing.
    void Pause(bool paused)
    {
        paused_ = paused;
        Read();
    }

    void Write(ByteView data)
    {
        if (ended_ || closing_)
            return;
        // The direct write is allowed only with an empty queue, or new bytes would overtake older
        // ones. If the system takes 600 of 1000 bytes, the other 400 are queued; on an error it
        // takes none and all 1000 are.
        if (connected_ && Queued() == 0) {
            asio::error_code reportedByTheNextWrite;
            data = data.subspan(socket_.write_some(asio::buffer(data.data(), data.size()), reportedByTheNextWrite));
        }
        waiting_.insert(waiting_.end(), data.begin(), data.end());
        WriteQueued();
    }

    // A block being sent counts in full until its write has completed.
    std::size_t Queued() const { return writing_.size() + waiting_.size(); }

    /// Closing a socket with unread input resets it, and a reset can destroy what we sent last. So it is read
    /// until the other side closes.
    void Close()
    {
        // Without a connection nothing can be delivered, so bytes still queued are dropped.
        if (!connected_ || ended_)
            return Abort();
        // The observer hears nothing more. From here on `closing_` keeps the reading going without
        // it and turns further writes away.
        observer_ = nullptr;
        closing_ = true;
        deadline_.expires_after(LingerLimit);
        deadline_.async_wait(Step([this](asio::error_code cancelled) {
            if (!cancelled)
                Abort();
        }));
        // A paused stream would not read, and so would not notice the other side closing.
        Pause(false);
        // With bytes still queued, the completion of the last write calls this instead.
        if (Queued() == 0)
            OnDrained();
    }

    // Called when the handle goes. After a Close() the connection lives on through its pending
    // operations; otherwise it is cut at once.
    void Release()
    {
        if (!closing_)
            Abort();
    }

    SocketAddress remote;

private:
    /// Makes a completion handler that keeps the connection alive, and does nothing once it has ended.
    template <class Handler>
    struct Guarded {
        std::shared_ptr<Connection> self;
        Handler handler;

        template <class... Results>
        void operator()(const Results&... results)
        {
            // Operations cancelled by Abort() still complete, with an error, and are swallowed
            // here.
            if (!self->ended_)
                handler(results...);
        }
    };

    template <class Handler>
    Guarded<Handler> Step(Handler handler)
    {
        return {shared_from_this(), std::move(handler)};
    }

    // Needs at least one candidate. Each attempt gets a new socket, and the assignment closes the
    // one before it.
    void TryNextAddress()
    {
        const tcp::endpoint endpoint = candidates_.front();
        candidates_.pop_front();
        socket_ = tcp::socket(socket_.get_executor());
        socket_.async_connect(endpoint, Step([this](asio::error_code error) {
                                  deadline_.cancel();
                                  if (!error)
                                      OnConnected();
                                  else if (candidates_.empty())
                                      End(error);
                                  else
                                      TryNextAddress();
                              }));
        // Only now is there a descriptor to mark, since async_connect() opens the socket.
        KeepFromChildren(socket_);
        // With no address left to turn to, the last attempt may take as long as the system allows.
        if (candidates_.empty())
            return;
        deadline_.expires_after(AddressLimit);
        deadline_.async_wait(Step([this, left = candidates_.size()](asio::error_code cancelled) {
            // An expiry may already be queued when its attempt fails. With three addresses the
            // first attempt notes 2 left; once the second has been taken 1 is left, so the late
            // expiry does not cancel the wrong attempt. Cancelling makes the connect fail, which
            // moves on to the next address.
            if (!cancelled && !connected_ && candidates_.size() == left)
                socket_.cancel(cancelled);
        }));
    }

    void Read()
    {
        if (!connected_ || ended_ || reading_ || paused_ || (!observer_ && !closing_))
            return;
        // There is one input buffer, so there may be only one read at a time.
        reading_ = true;
        socket_.async_read_some(asio::buffer(input_), Step([this](asio::error_code error, std::size_t size) {
                                    if (error)
                                        return End(error);
                                    // After Close() there is no observer, and the input is thrown
                                    // away.
                                    if (observer_)
                                        observer_->OnData({input_.data(), size});
                                    // Cleared only after OnData(), which may call Pause() or
                                    // Observe(). Their Read() would otherwise start filling the
                                    // buffer that the observer is still looking at.
                                    reading_ = false;
                                    Read();
                                }));
    }

    void WriteQueued()
    {
        if (!connected_ || !writing_.empty() || waiting_.empty())
            return;
        // The block being sent must not move in memory, so later writes gather in `waiting_` and
        // leave together as the next block.
        writing_ = std::exchange(waiting_, {});
        // A failed write does not end the stream: the reader does, after it has had what arrived before the break.
        asio::async_write(socket_, asio::buffer(writing_), Step([this](asio::error_code, std::size_t) {
                              // Must be emptied first, as WriteQueued() takes a filled `writing_`
                              // for a write under way.
                              writing_ = Bytes();
                              if (waiting_.empty())
                                  OnDrained();
                              else
                                  WriteQueued();
                          }));
    }

    void OnDrained()
    {
        asio::error_code ignored;
        // Shutting down only the sending half tells the other side that all has been sent, while
        // reading goes on until it closes too.
        if (closing_)
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
        else if (observer_)
            observer_->OnDrained();
    }

    void End(asio::error_code error)
    {
        // Kept aside because Abort() clears it. The observer is told last, when the connection has
        // ended, and may then destroy the stream: the completion handler still holds the
        // Connection.
        Stream::Observer* observer = observer_;
        Abort();
        if (observer)
            observer->OnEnded(error == asio::error::eof ? "closed by the other side" : error.message());
    }

    void Abort()
    {
        // Makes the handlers of everything cancelled below do nothing. Calling Abort() again does
        // no harm.
        ended_ = true;
        observer_ = nullptr;
        resolver_.cancel();
        deadline_.cancel();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    std::deque<tcp::endpoint> candidates_;
    Stream::Observer* observer_ = nullptr;
    Bytes writing_;
    Bytes waiting_;
    bool connected_ = false;
    bool reading_ = false;
    bool paused_ = false;
    bool closing_ = false;
    bool ended_ = false;
    std::array<std::uint8_t, ReadSize> input_;
};

class SocketStream : public Stream {
public:
    explicit SocketStream(std::shared_ptr<Connection> connection)
        : connection_(std::move(connection))
    {
    }

    ~SocketStream() override { connection_->Release(); }

    void Observe(Observer& observer) override { connection_->Observe(observer); }
    void Pause(bool paused) override { connection_->Pause(paused); }
    void Write(ByteView data) override { connection_->Write(data); }
    std::size_t Queued() const override { return connection_->Queued(); }
    SocketAddress Remote() const override { return connection_->remote; }
    void Close() override { connection_->Close(); }

private:
    std::shared_ptr<Connection> connection_;
};

} // namespace

std::unique_ptr<Stream> Connect(asio::io_context& io, const Address& address)
{
    auto connection = std::make_shared<Connection>(tcp::socket(io));
    // Returns before the connection is made. It calls shared_from_this(), so a shared pointer must
    // own the Connection by now.
    connection->Connect(address);
    return std::make_unique<SocketStream>(std::move(connection));
}

std::unique_ptr<Stream> Adopt(tcp::socket accepted)
{
    KeepFromChildren(accepted);
    auto connection = std::make_shared<Connection>(std::move(accepted));
    // The socket is connected already, but reading starts only with Observe().
    connection->OnConnected();
    return std::make_unique<SocketStream>(std::move(connection));
}

} // namespace velmo::transport::sockets
