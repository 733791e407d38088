/*
 * Simulated time and delivery for the in-memory machines: what is to happen waits as an action in
 * an agenda sorted by time, and runs when `Advance` moves the clock to it. A datagram is shown to
 * the tap, then dropped or given an arrival time, and reaches its handler as such an action.
 * Delays and losses draw from one seeded generator, so the order of the draws is part of what
 * makes a run repeatable.
 */
#include "memory_network/memory_internet.h"

#include "memory_network/machine.h"
#include "platform/base/format.h"

#include <algorithm>

namespace velmo::test {

using namespace transport;

namespace {

constexpr Duration Latency = std::chrono::milliseconds(1);

} // namespace

MemoryInternet::MemoryInternet(std::uint64_t seed)
    : random_(seed)
{
}

void MemoryInternet::Advance(Duration duration)
{
    const Time end = now_ + duration;
    // An entry leaves the agenda before it runs, as actions add others; those due by `end` still
    // run in this call, equal times in the order they were added.
    while (!agenda_.empty() && agenda_.begin()->first <= end) {
        const auto due = agenda_.extract(agenda_.begin());
        now_ = due.key();
        due.mapped()();
    }
    now_ = end;
}

void MemoryInternet::Inject(const SocketAddress& from, const SocketAddress& to, ByteView datagram)
{
    // A default machine has no lag, loss or stall, so only the target's faults apply.
    SendDatagram(Machine(), {from, to, true, datagram});
}

void MemoryInternet::At(Time time, std::function<void()> action)
{
    agenda_.emplace(time, std::move(action));
}

std::shared_ptr<Machine> MemoryInternet::AddMachine(const std::optional<IpAddress>& ip)
{
    const std::size_t number = machines_.size() + 1;
    auto machine = std::make_shared<Machine>();
    // Machine 300 gets 10.0.1.44.
    machine->ip = ip.value_or(ParseIpAddress(Format("10.0.{}.{}", number / 256, number % 256)).value_or(IpAddress{}));
    return machines_[machine->ip] = machine;
}

std::shared_ptr<Machine> MemoryInternet::Find(const IpAddress& ip) const
{
    const auto found = machines_.find(ip);
    return found == machines_.end() ? nullptr : found->second;
}

Time MemoryInternet::Arrival(const Machine& from, const Machine& to)
{
    return std::max({now_, from.stalledUntil, to.stalledUntil}) + Latency + Random(Latency) + from.lag + to.lag;
}

void MemoryInternet::SendDatagram(const Machine& source, const Packet& packet)
{
    if (tap)
        tap(packet);
    const auto target = Find(packet.to.ip);
    // Each end draws its own loss: 0.5 at both lets about a quarter through.
    if (!target || Drops(source) || Drops(*target))
        return;
    const Time arrival = Arrival(source, *target);
    At(arrival + Random(source.datagramJitter + target->datagramJitter),
       [target, from = packet.from, port = packet.to.port, bytes = Bytes(packet.bytes.begin(), packet.bytes.end())] {
           const auto socket = target->sockets.find(port);
           // A copy is called, as the handler may close its socket.
           if (socket != target->sockets.end() && !target->crashed)
               DatagramSocket::Handler(socket->second)(from, bytes);
       });
}

Duration MemoryInternet::Random(Duration limit)
{
    // The 1 makes the limit itself possible and keeps the divisor above zero when the limit is
    // zero.
    return Duration(random_() % (limit.count() + 1));
}

bool MemoryInternet::Drops(const Machine& machine)
{
    return machine.crashed || machine.blocksDatagrams || machine.stalledUntil > now_
        || (machine.datagramLoss > 0 && std::generate_canonical<double, 53>(random_) < machine.datagramLoss);
}

} // namespace velmo::test
