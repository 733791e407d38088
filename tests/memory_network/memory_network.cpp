/*
 * One simulated machine on top of the shared internet. Its timers, listeners and sockets are
 * registered for as long as the returned object lives, and its faults are fields of `Machine` that
 * the delivery code reads when something is sent or arrives. Posted tasks wait in a queue that is
 * drained by an agenda action, so they run when the clock is next advanced or at the next `Call`.
 */
#include "memory_network/memory_network.h"

#include "memory_network/stream_end.h"

namespace velmo::test {

using namespace transport;

namespace {

class MemoryTimer : public Timer {
public:
    MemoryTimer(MemoryInternet& internet, Duration interval, std::function<void()> handler)
        : handler_(std::make_shared<std::function<void()>>(std::move(handler)))
    {
        Wait(internet, interval, handler_);
    }

private:
    static void Wait(MemoryInternet& internet, Duration interval, const std::weak_ptr<std::function<void()>>& handler)
    {
        // The agenda holds the handler weakly: once the timer is destroyed, the entry still
        // waiting finds nothing and does not renew itself.
        internet.At(internet.Now() + interval, [&internet, interval, handler] {
            if (const auto alive = handler.lock()) {
                // Renewed first, while `alive` keeps the handler in being even if it destroys its
                // own timer. An interval of zero would keep `Advance` from ever ending.
                Wait(internet, interval, handler);
                (*alive)();
            }
        });
    }

    std::shared_ptr<std::function<void()>> handler_;
};

/// Holds a port in one of a machine's tables.
template <class Handler>
class Binding {
public:
    Binding(Machine& machine, std::map<std::uint16_t, Handler>& table, std::uint16_t wanted, Handler handler)
        : port(wanted ? wanted : machine.FreePort())
        , table_(table)
    {
        // When this throws, the destructor does not run, so the entry of the port's present holder
        // stays.
        if (!table.emplace(port, std::move(handler)).second)
            throw NetworkError("the port is in use");
    }

    ~Binding() { table_.erase(port); }

    const std::uint16_t port;

private:
    std::map<std::uint16_t, Handler>& table_;
};

class MemoryListener : public Listener {
public:
    MemoryListener(Machine& machine, std::uint16_t port, Handler handler)
        : binding_(machine, machine.listeners, port, std::move(handler))
    {
    }

    std::uint16_t Port() const override { return binding_.port; }

private:
    Binding<Handler> binding_;
};

class MemorySocket : public DatagramSocket {
public:
    MemorySocket(MemoryInternet& internet, Machine& machine, std::uint16_t port, Handler handler)
        : internet_(internet)
        , machine_(machine)
        , binding_(machine, machine.sockets, port, std::move(handler))
    {
    }

    void Send(const SocketAddress& to, ByteView datagram) override
    {
        internet_.SendDatagram(machine_, {{machine_.ip, binding_.port}, to, true, datagram});
    }

private:
    MemoryInternet& internet_;
    Machine& machine_;
    Binding<Handler> binding_;
};

} // namespace

MemoryNetwork::MemoryNetwork(MemoryInternet& internet, const std::optional<transport::IpAddress>& ip)
    : internet_(internet)
    , machine_(internet.AddMachine(ip))
{
}

std::string MemoryNetwork::Host() const
{
    return ToString(machine_->ip);
}

void MemoryNetwork::Stall(Duration duration)
{
    // A new stall replaces the old one, even a longer one. What is already on its way still
    // arrives.
    machine_->stalledUntil = Now() + duration;
}

void MemoryNetwork::SetLag(Duration lag)
{
    machine_->lag = lag;
}

void MemoryNetwork::Break(const std::optional<Address>& remote)
{
    // Breaking a stream only schedules the news, so no observer runs inside this loop and the list
    // cannot change under it.
    for (const auto& stream : machine_->streams) {
        const auto end = stream.lock();
        // Hosts are compared as text, so `remote` has to be spelled as `ToString` spells the
        // address.
        if (end && (!remote || remote == Address{ToString(end->Remote().ip), end->Remote().port}))
            end->Break();
    }
}

void MemoryNetwork::BlockDatagrams(bool blocked)
{
    machine_->blocksDatagrams = blocked;
}

void MemoryNetwork::SetDatagramFaults(double loss, Duration jitter)
{
    machine_->datagramLoss = loss;
    machine_->datagramJitter = jitter;
}

void MemoryNetwork::Crash()
{
    // Resets do not pass through `Transmit`, which carries nothing for a crashed machine, so the
    // other ends still hear of them.
    Break();
    machine_->crashed = true;
}

void MemoryNetwork::Post(std::function<void()> task)
{
    // The first task schedules the drain and later ones join it. The action shares the queue,
    // which may therefore outlive this network.
    if (posted_->empty())
        internet_.At(Now(), [tasks = posted_] { Run(*tasks); });
    posted_->push_back(std::move(task));
}

void MemoryNetwork::Call(const std::function<void()>& task)
{
    // Tasks posted earlier run first, which keeps the order; the drain still on the agenda then
    // finds an empty queue.
    Run(*posted_);
    task();
}

void MemoryNetwork::Run(Tasks& tasks)
{
    while (!tasks.empty()) {
        // Taken out before it runs, since a task may post others or come back here through `Call`.
        const auto task = std::move(tasks.front());
        tasks.pop_front();
        task();
    }
}

std::unique_ptr<Timer> MemoryNetwork::Every(Duration interval, std::function<void()> handler)
{
    return std::make_unique<MemoryTimer>(internet_, interval, std::move(handler));
}

std::unique_ptr<Stream> MemoryNetwork::Connect(const Address& address)
{
    return StreamEnd::Connect(internet_, machine_, address);
}

std::unique_ptr<Listener> MemoryNetwork::Listen(const Address& local, Listener::Handler handler)
{
    // Only the port of `local` counts.
    return std::make_unique<MemoryListener>(*machine_, local.port, std::move(handler));
}

std::unique_ptr<DatagramSocket> MemoryNetwork::Bind(const Address& local, DatagramSocket::Handler handler)
{
    return std::make_unique<MemorySocket>(internet_, *machine_, local.port, std::move(handler));
}

} // namespace velmo::test
