#pragma once

#include "platform/transport/address.h"

#include <atomic>
#include <thread>

namespace velmo::test {

/// Opens connections from many loopback addresses in turn, as fast as asked, each of which sends the first byte of
/// a TLS record and then nothing. Each address holds its last few open, for as long as the server lets it.
class BareStartFlood {
public:
    /// From 127.1.0.1 on, `addresses` of them.
    BareStartFlood(const transport::Address& target, int addresses, double startsPerSecond);
    ~BareStartFlood();
    BareStartFlood(const BareStartFlood&) = delete;
    BareStartFlood& operator=(const BareStartFlood&) = delete;

    /// What it has managed since it began.
    double StartsPerSecond() const;

private:
    void Run(const transport::Address& target, int addresses, double startsPerSecond);

    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> starts_ = 0;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

} // namespace velmo::test
