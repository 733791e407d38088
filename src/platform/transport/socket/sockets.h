/*
 * Declares the functions that make streams, listeners and datagram sockets on an io_context, with
 * two helpers that their implementations share.
 */
#pragma once

#include "platform/transport/network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fcntl.h>

namespace velmo::transport::sockets {

std::unique_ptr<Stream> Connect(asio::io_context& io, const Address& address);
std::unique_ptr<Stream> Adopt(asio::ip::tcp::socket accepted);
std::unique_ptr<Listener> Listen(asio::io_context& io, const Address& local, Listener::Handler handler);
std::unique_ptr<DatagramSocket> Bind(asio::io_context& io, const Address& local, DatagramSocket::Handler handler);

/// A child process that held a copy would keep the connection open after this one has died.
template <class Socket>
void KeepFromChildren(Socket& socket)
{
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

template <class Endpoint>
SocketAddress ToSocketAddress(const Endpoint& endpoint)
{
    const asio::ip::address ip = endpoint.address();
    const auto mapped = ip.is_v4() ? asio::ip::make_address_v6(asio::ip::v4_mapped, ip.to_v4()) : ip.to_v6();
    return {mapped.to_bytes(), endpoint.port()};
}

} // namespace velmo::transport::sockets
