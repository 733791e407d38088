/*
 * Opens the ports on which the process accepts TCP connections or exchanges datagrams. Both kinds
 * of socket are opened and bound by the same template, and a failure there reaches the caller as a
 * NetworkError. Each object shares its state with its pending operation, whose handler starts the
 * next one. Destroying the object closes the socket, which completes that operation and ends the
 * chain.
 */
#include "platform/base/format.h"
#include "platform/transport/socket/sockets.h"

#include <asio/ip/udp.hpp>
#include <asio/ip/v6_only.hpp>
#include <asio/steady_timer.hpp>

namespace velmo::transport::sockets {

using asio::ip::tcp;
using asio::ip::udp;

namespace {

/// Accepting fails while the process is out of descriptors, and trying again at once would spin.
constexpr Duration AcceptRetryDelay = std::chrono::milliseconds(100);

// A longer datagram is cut off at this size.
constexpr std::size_t DatagramBufferSize = 2048;

/// An empty host stands for all addresses of both families, or of IPv4 on a machine without IPv6.
template <class Socket>
void OpenAndBind(Socket& socket, const Address& local)
{
    using Endpoint = typename Socket::endpoint_type;
    // Throws when the host is not an address in figures; names are not looked up here.
    Endpoint endpoint(asio::ip::make_address(local.host.empty() ? "::" : local.host), local.port);
    asio::error_code error;
    socket.open(endpoint.protocol(), error);
    if (error) {
        // Only the empty host falls back to IPv4. For an explicit address the second open tries
        // the same family again and throws if it still fails.
        if (local.host.empty())
            endpoint.address(asio::ip::address_v4::any());
        socket.open(endpoint.protocol());
    }
    KeepFromChildren(socket);
    // Lets the IPv6 socket take IPv4 traffic as well, whose addresses then appear in mapped form.
    // It must be set before the bind.
    if (endpoint.address().is_v6())
        socket.set_option(asio::ip::v6_only(false));
    // Lets a restarted program bind its port again while connections of the earlier run still
    // linger in TIME_WAIT.
    if constexpr (std::is_same_v<Socket, tcp::acceptor>)
        socket.set_option(asio::socket_base::reuse_address(true));
    socket.bind(endpoint);
}

class SocketListener : public Listener {
public:
    SocketListener(asio::io_context& io, const Address& local, Handler handler)
        : state_(std::make_shared<State>(State{tcp::acceptor(io), asio::steady_timer(io), std::move(handler)}))
    {
        OpenAndBind(state_->acceptor, local);
        state_->acceptor.listen();
        Accept(state_);
    }

    ~SocketListener() override
    {
        asio::error_code ignored;
        state_->acceptor.close(ignored);
    }

    // Asked of the socket, so that after binding port 0 it gives the port which the system chose.
    std::uint16_t Port() const override { return state_->acceptor.local_endpoint().port(); }

private:
    struct State {
        tcp::acceptor acceptor;
        asio::steady_timer retry;
        Handler handler;
    };

    // The handler owns a share of the state, so the acceptor outlives the SocketListener until its
    // last accept has completed.
    static void Accept(const std::shared_ptr<State>& state)
    {
        state->acceptor.async_accept([state](asio::error_code error, tcp::socket socket) {
            if (!state->acceptor.is_open())
                return;
            if (error) {
                state->retry.expires_after(AcceptRetryDelay);
                // If the listener is destroyed during the delay, the next accept fails on the
                // closed acceptor and the check above ends the chain.
                return state->retry.async_wait([state](asio::error_code) { Accept(state); });
            }
            // Started before the handler runs, so an exception from the handler does not end the
            // listening.
            Accept(state);
            state->handler(Adopt(std::move(socket)));
        });
    }

    std::shared_ptr<State> state_;
};

class UdpSocket : public DatagramSocket {
public:
    UdpSocket(asio::io_context& io, const Address& local, Handler handler)
        : state_(std::make_shared<State>(State{udp::socket(io), std::move(handler)}))
    {
        OpenAndBind(state_->socket, local);
        // A full send buffer then loses the datagram instead of holding up the calling thread.
        state_->socket.non_blocking(true);
        version4_ = state_->socket.local_endpoint().address().is_v4();
        Receive(state_);
    }

    ~UdpSocket() override
    {
        asio::error_code ignored;
        state_->socket.close(ignored);
    }

    void Send(const SocketAddress& to, ByteView datagram) override
    {
        const asio::ip::address_v6 ip(to.ip);
        udp::endpoint endpoint(ip, to.port);
        // An IPv4 socket cannot send to an IPv6 endpoint, so a mapped address is turned back into
        // the plain IPv4 one it holds.
        if (version4_ && ip.is_v4_mapped())
            endpoint.address(asio::ip::make_address_v4(asio::ip::v4_mapped, ip));
        asio::error_code lost;
        state_->socket.send_to(asio::buffer(datagram.data(), datagram.size()), endpoint, 0, lost);
    }

private:
    struct State {
        udp::socket socket;
        Handler handler;
        // Filled in by the receive together with `buffer`, so both must live as long as the
        // operation does.
        udp::endpoint source;
        std::array<std::uint8_t, DatagramBufferSize> buffer;
    };

    static void Receive(const std::shared_ptr<State>& state)
    {
        const auto onReceived = [state](asio::error_code error, std::size_t size) {
            // The view points into `buffer`, which the next receive overwrites, so it is valid
            // only until the handler returns.
            if (!error && state->socket.is_open())
                state->handler(ToSocketAddress(state->source), {state->buffer.data(), size});
            // Checked again because the handler may have destroyed the UdpSocket. A failed receive
            // does not end the chain; a closed socket does.
            if (state->socket.is_open())
                Receive(state);
        };
        state->socket.async_receive_from(asio::buffer(state->buffer), state->source, onReceived);
    }

    std::shared_ptr<State> state_;
    bool version4_ = false;
};

template <class Socket, class Handler>
std::unique_ptr<Socket> Open(std::string_view protocol, asio::io_context& io, const Address& local, Handler handler)
{
    try {
        return std::make_unique<Socket>(io, local, std::move(handler));
    } catch (const asio::system_error& error) {
        throw NetworkError(Format("cannot listen on {} {}: {}", protocol, local.ToString(), error.code().message()));
    }
}

} // namespace

std::unique_ptr<Listener> Listen(asio::io_context& io, const Address& local, Listener::Handler handler)
{
    return Open<SocketListener>("TCP", io, local, std::move(handler));
}

std::unique_ptr<DatagramSocket> Bind(asio::io_context& io, const Address& local, DatagramSocket::Handler handler)
{
    return Open<UdpSocket>("UDP", io, local, std::move(handler));
}

} // namespace velmo::transport::sockets
