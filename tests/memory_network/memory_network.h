#pragma once

#include "memory_network/memory_internet.h"

#include <deque>

namespace velmo::test {

/// One machine on the in-memory internet, with an address of its own and the faults that a test can give it.
class MemoryNetwork : public transport::Network {
public:
    /// Without `ip`, the machine gets the next free IPv4 address.
    explicit MemoryNetwork(MemoryInternet& internet, const std::optional<transport::IpAddress>& ip = std::nullopt);

    /// Its IP address in figures.
    std::string Host() const;

    /// For so long, its streams carry nothing new in either direction and its datagrams are lost.
    void Stall(transport::Duration duration);
    /// Delays all that it sends or receives from now on.
    void SetLag(transport::Duration lag);
    /// Resets its connections, or only those to `remote`.
    void Break(const std::optional<transport::Address>& remote = std::nullopt);
    void BlockDatagrams(bool blocked);
    /// Loses that share (0 to 1) of its datagrams, and delays each by up to `jitter`.
    void SetDatagramFaults(double loss, transport::Duration jitter);
    /// Resets its connections as the end of a process does; nothing leaves or reaches it afterwards.
    /// For a machine that vanishes without a word, use a long `Stall`.
    void Crash();

    void Post(std::function<void()> task) override;
    void Call(const std::function<void()>& task) override;
    transport::Time Now() const override { return internet_.Now(); }
    std::unique_ptr<transport::Timer> Every(transport::Duration interval, std::function<void()> handler) override;
    std::unique_ptr<transport::Stream> Connect(const transport::Address& address) override;
    std::unique_ptr<transport::Listener> Listen(const transport::Address& local,
                                                transport::Listener::Handler handler) override;
    std::unique_ptr<transport::DatagramSocket> Bind(const transport::Address& local,
                                                    transport::DatagramSocket::Handler handler) override;

private:
    using Tasks = std::deque<std::function<void()>>;

    static void Run(Tasks& tasks);

    MemoryInternet& internet_;
    std::shared_ptr<Machine> machine_;
    std::shared_ptr<Tasks> posted_ = std::make_shared<Tasks>();
};

} // namespace velmo::test
