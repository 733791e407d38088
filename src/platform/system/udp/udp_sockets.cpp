#include "platform/system/udp/udp_sockets.h"

#include "platform/base/log.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

namespace velmo {
namespace {

using Udp = asio::ip::udp;

constexpr std::size_t LongestDatagram = 65535;

bool TryBind(Udp::socket& socket, const asio::ip::address_v4& address, int port)
{
    if (port < 1 || port > HighestPort)
        return false;
    asio::error_code error;
    socket.open(Udp::v4(), error);
    if (!error)
        socket.bind({address, static_cast<asio::ip::port_type>(port)}, error);
    return !error;
}

class SystemUdpReceiver final : public UdpReceiver {
public:
    ~SystemUdpReceiver() override
    {
        context_.stop();
        if (receiveThread_.joinable())
            receiveThread_.join();
    }

    bool Bind(const asio::ip::address_v4& address, int port) { return TryBind(socket_, address, port); }

    void StartReceiving(Handler handler) override
    {
        if (IsReceiving())
            return;
        if (receiveThread_.joinable())
            receiveThread_.join();
        handler_ = std::move(handler);
        context_.restart();
        ReceiveNext();
        receiving_ = true;
        receiveThread_ = std::thread([this] {
            try {
                context_.run();
            } catch (const std::exception& error) {
                log::Error("UDP: {}", error.what());
            }
            receiving_ = false;
        });
    }

    bool IsReceiving() const override { return receiving_; }

private:
    void ReceiveNext()
    {
        socket_.async_receive(asio::buffer(buffer_), [this](const asio::error_code& error, std::size_t length) {
            if (error == asio::error::operation_aborted || error == asio::error::bad_descriptor)
                return;
            if (!error)
                handler_(ByteView(buffer_).first(length));
            ReceiveNext();
        });
    }

    Bytes buffer_ = Bytes(LongestDatagram);
    Handler handler_;
    asio::io_context context_;
    Udp::socket socket_{context_};
    std::atomic<bool> receiving_ = false;
    std::thread receiveThread_;
};

class SystemUdpSockets final : public UdpSockets {
public:
    std::unique_ptr<UdpReceiver> Bind(const std::string& address, int port) override
    {
        if (!IsIpv4Address(address))
            throw std::invalid_argument("\"" + address + "\" is not an IPv4 address");
        auto receiver = std::make_unique<SystemUdpReceiver>();
        return receiver->Bind(asio::ip::make_address_v4(address), port) ? std::move(receiver) : nullptr;
    }

    bool IsPortTaken(int port) override
    {
        // Trying the port is the one test that every system offers to every user.
        asio::io_context context;
        Udp::socket probe(context);
        return !TryBind(probe, asio::ip::address_v4::any(), port);
    }
};

} // namespace

std::shared_ptr<UdpSockets> MakeSystemUdpSockets()
{
    return std::make_shared<SystemUdpSockets>();
}

bool IsIpv4Address(const std::string& text)
{
    asio::error_code error;
    asio::ip::make_address_v4(text, error);
    return !error;
}

} // namespace velmo
