// How long a caller with a 200 ms round trip takes to be let in while many addresses flood the same port with
// connections that send one byte and never finish TLS: at the matchmaker, at the relay, at a room's port on the
// relay, and at a host that listens itself.

#include "loopback_flood/bare_start_flood.h"
#include "loopback_flood/delaying_forwarder.h"
#include "platform/base/format.h"
#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"
#include "platform/transport/matchmaker_connection.h"
#include "platform/transport/on_network.h"
#include "server_process/server_process.h"
#include "support/figure.h"

#include <iostream>
#include <thread>

namespace velmo::bench {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::BareStartFlood;
using test::DelayingForwarder;
using test::ServerProcess;

constexpr int UsualFloodAddresses = 400;
constexpr Duration OneWay = 100ms;
constexpr auto Rise = 2s;
constexpr int Attempts = 3;
constexpr auto GiveUp = 10s;
constexpr const char* RoomSecret = "room 10000001";

/// Polls until an event of that kind comes; false after `GiveUp`.
template <class Endpoint, class Kind>
bool Awaits(Endpoint& endpoint, Kind kind)
{
    const auto deadline = Clock::now() + GiveUp;
    while (Clock::now() < deadline) {
        for (const auto& event : endpoint.Poll()) {
            if (event.kind == kind)
                return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

/// A port that floods aim at, and the honest way in through it.
struct Target {
    std::string name;
    Address flooded;
    /// Connects through `distant` and tells whether it got in.
    std::function<bool(const ServerAccess& distant)> enter;
};

class Bench {
public:
    Bench()
    {
        host_.emplace(
            *hosts_,
            HostOptions{.relay = relay_.Access(), .accessKey = ServerProcess::AccessKey, .entranceSecret = RoomSecret});
        direct_.emplace(*hosts_,
                        HostOptions{.local = {"127.0.0.1", 0},
                                    .accessKey = ServerProcess::AccessKey,
                                    .entranceSecret = RoomSecret});
        room_ = ListeningAt(*host_);
        directAddress_ = ListeningAt(*direct_);
    }

    std::vector<Target> Targets()
    {
        const auto intoRoom = [this](const ServerAccess& distant) {
            ClientEndpoint client(
                *callers_, ServerAccess{distant.address, distant.fingerprint, ServerProcess::AccessKey, RoomSecret},
                std::make_shared<VoicePath>());
            return Awaits(client, ClientEvent::Kind::Connected);
        };
        return {
            {"matchmaker", matchmaker_.Access().address,
             [this](const ServerAccess& distant) {
                 MatchmakerConnection caller(
                     *callers_,
                     ServerAccess{distant.address, matchmaker_.Access().fingerprint, ServerProcess::AccessKey});
                 return Awaits(caller, MatchmakerEvent::Kind::Connected);
             }},
            {"relay", relay_.Access().address,
             [this](const ServerAccess& distant) {
                 HostEndpoint host(*callers_,
                                   HostOptions{.relay = ServerAccess{distant.address, relay_.Access().fingerprint,
                                                                     ServerProcess::AccessKey},
                                               .accessKey = ServerProcess::AccessKey});
                 return Awaits(host, HostEvent::Kind::Listening);
             }},
            {"room", room_,
             [=, this](const ServerAccess& distant) {
                 return intoRoom(ServerAccess{distant.address, host_->Fingerprint()});
             }},
            {"host", directAddress_,
             [=, this](const ServerAccess& distant) {
                 return intoRoom(ServerAccess{distant.address, direct_->Fingerprint()});
             }},
        };
    }

    /// The slowest of a few entries, in milliseconds, or nothing when one did not get in.
    std::optional<double> SlowestEntry(const Target& target)
    {
        OnNetwork<DelayingForwarder> forwarder(*forwarders_, target.flooded, OneWay);
        const ServerAccess distant{{"127.0.0.1", forwarder->Port()}};
        double slowest = 0;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const auto start = Clock::now();
            if (!target.enter(distant))
                return std::nullopt;
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return slowest;
    }

private:
    static Address ListeningAt(HostEndpoint& host)
    {
        const auto deadline = Clock::now() + GiveUp;
        while (Clock::now() < deadline) {
            for (const HostEvent& event : host.Poll()) {
                if (event.kind == HostEvent::Kind::Listening)
                    return {event.address.host.empty() ? "127.0.0.1" : event.address.host, event.address.port};
            }
            std::this_thread::sleep_for(1ms);
        }
        throw std::runtime_error("a host does not get its port");
    }

    ServerProcess matchmaker_{"matchmaker"};
    ServerProcess relay_{"relay", {"--room-ports", "0", "0"}};
    std::unique_ptr<Network> hosts_ = MakeSocketNetwork();
    std::unique_ptr<Network> callers_ = MakeSocketNetwork();
    std::unique_ptr<Network> forwarders_ = MakeSocketNetwork();
    std::optional<HostEndpoint> host_;
    std::optional<HostEndpoint> direct_;
    Address room_;
    Address directAddress_;
};

} // namespace
} // namespace velmo::bench

int main(int argc, char** argv)
{
    using namespace velmo::bench;
    using velmo::test::BareStartFlood;
    try {
        velmo::transport::RaiseSocketLimit();
        // ./bench handshakes [STARTS_PER_SECOND [ADDRESSES]]
        std::vector<double> rates{0, 2000, 8000, 32000};
        if (argc > 1)
            rates = {std::stod(argv[1])};
        const int addresses = argc > 2 ? std::stoi(argv[2]) : UsualFloodAddresses;
        Bench bench;
        for (const Target& target : bench.Targets()) {
            for (const double rate : rates) {
                std::optional<BareStartFlood> flood;
                if (rate > 0)
                    flood.emplace(target.flooded, addresses, rate);
                std::this_thread::sleep_for(Rise);
                const std::optional<double> slowest = bench.SlowestEntry(target);
                const std::string name =
                    velmo::Format("handshakes.{}.{}_addresses.{:.0f}_starts_per_second", target.name, addresses, rate);
                PrintFigure(name + ".slowest_entry", slowest.value_or(-1), "ms");
                if (flood)
                    PrintFigure(name + ".starts_made", flood->StartsPerSecond(), "per_second");
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "bench-handshakes: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
