#include "loopback_flood/bare_start_flood.h"

#include "platform/base/format.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmo::test {

namespace {

constexpr std::size_t HeldPerAddress = 8;
constexpr std::uint8_t TlsHandshakeRecord = 22;

sockaddr_in SocketAddressOf(const std::string& ip, std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address: " + ip);
    return address;
}

/// A connection that has not got its byte out yet, or -1.
int Start(const sockaddr_in& from, const sockaddr_in& to)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0
        || (connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

bool SendByte(int socket)
{
    return send(socket, &TlsHandshakeRecord, 1, MSG_DONTWAIT | MSG_NOSIGNAL) == 1;
}

} // namespace

BareStartFlood::BareStartFlood(const transport::Address& target, int addresses, double startsPerSecond)
    : thread_([=, this] { Run(target, addresses, startsPerSecond); })
{
}

BareStartFlood::~BareStartFlood()
{
    stopping_ = true;
    thread_.join();
}

double BareStartFlood::StartsPerSecond() const
{
    return starts_ / std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
}

void BareStartFlood::Run(const transport::Address& target, int addresses, double startsPerSecond)
{
    const sockaddr_in to = SocketAddressOf(target.host, target.port);
    std::vector<sockaddr_in> from;
    for (int i = 0; i < addresses; ++i)
        from.push_back(SocketAddressOf(Format("127.1.{}.{}", i / 250, i % 250 + 1), 0));
    std::vector<std::deque<int>> held(from.size());
    std::vector<int> unsent;
    std::size_t next = 0;
    while (!stopping_) {
        std::erase_if(unsent, [](int socket) { return SendByte(socket); });
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        if (starts_ >= elapsed * startsPerSecond) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            continue;
        }
        std::deque<int>& mine = held[next];
        if (mine.size() == HeldPerAddress) {
            std::erase(unsent, mine.front());
            close(mine.front());
            mine.pop_front();
        }
        if (const int socket = Start(from[next], to); socket >= 0) {
            mine.push_back(socket);
            if (!SendByte(socket))
                unsent.push_back(socket);
            ++starts_;
        }
        next = (next + 1) % from.size();
    }
    for (const auto& sockets : held) {
        for (const int socket : sockets)
            close(socket);
    }
}

} // namespace velmo::test
