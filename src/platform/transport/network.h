#pragma once

#include "platform/base/bytes.h"
#include "platform/transport/address.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace velmo::transport {

using Duration = std::chrono::microseconds;
using Time = std::chrono::time_point<std::chrono::steady_clock, Duration>;

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One TCP connection. Destroying it drops what has not been sent; `Close` does not.
class Stream {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnData(ByteView data) = 0;
        /// `Queued()` has gone back to zero.
        virtual void OnDrained() { }
        /// The connection could not be made, has broken or was closed by the other side. Nothing follows.
        virtual void OnEnded(const std::string& reason) = 0;
    };

    virtual ~Stream() = default;

    /// Starts reading, or hands the stream to another observer.
    virtual void Observe(Observer& observer) = 0;
    /// While paused nothing is read, which slows the sender down.
    virtual void Pause(bool paused) = 0;
    /// May be called before the connection stands.
    virtual void Write(ByteView data) = 0;
    /// Bytes written that the system has not taken yet.
    virtual std::size_t Queued() const = 0;
    /// Known once the connection stands.
    virtual SocketAddress Remote() const = 0;
    /// Lets the network deliver what was written, also after this object is gone. The observer hears no more.
    virtual void Close() = 0;
};

/// Accepts TCP connections for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(std::unique_ptr<Stream>)>;

    virtual ~Listener() = default;
    virtual std::uint16_t Port() const = 0;
};

class DatagramSocket {
public:
    using Handler = std::function<void(const SocketAddress& from, ByteView datagram)>;

    virtual ~DatagramSocket() = default;
    /// Never waits: a datagram that cannot leave now is lost.
    virtual void Send(const SocketAddress& to, ByteView datagram) = 0;
};

/// Repeats for as long as it lives.
class Timer {
public:
    virtual ~Timer() = default;
};

/// Sockets, a clock and the one thread on which they report: the only piece of the transport that tests replace.
///
/// `Post` and `Call` are for other threads. All else, and every object made here, belongs to the network's thread.
/// No handler runs inside a call to one of these objects, each of them may be destroyed by its own handler, and
/// all must be gone before the network is.
class Network {
public:
    virtual ~Network() = default;

    /// Runs `task` on the network's thread, after the tasks given earlier.
    virtual void Post(std::function<void()> task) = 0;
    /// Like `Post`, but waits for the task and passes on what it throws.
    virtual void Call(const std::function<void()>& task) = 0;

    virtual Time Now() const = 0;
    virtual std::unique_ptr<Timer> Every(Duration interval, std::function<void()> handler) = 0;
    virtual std::unique_ptr<Stream> Connect(const Address& address) = 0;

    /// The host of `local` is an IP address, or empty for all of the machine's; port 0 takes a free one.
    /// Both throw `NetworkError`.
    virtual std::unique_ptr<Listener> Listen(const Address& local, Listener::Handler handler) = 0;
    virtual std::unique_ptr<DatagramSocket> Bind(const Address& local, DatagramSocket::Handler handler) = 0;
};

/// Real sockets on a thread of their own. Its destructor gives closed streams a moment to deliver their last bytes.
std::unique_ptr<Network> MakeSocketNetwork();

/// Lets this process hold as many sockets as the system allows it, rather than the customary thousand.
void RaiseSocketLimit();

} // namespace velmo::transport
