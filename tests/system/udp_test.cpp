/*
 * Sends datagrams over loopback to a receiver whose handler runs on another thread, and checks
 * that an exception there is logged, ends the receiving and allows a new start. Listener is both
 * the handler and the process's log for that time; its mutex guards what the two threads share.
 * The test waits with Await for each effect, as a datagram arrives some time after it was sent.
 */
#include "fake_tracker/loopback.h"
#include "platform/base/log.h"
#include "platform/system/udp/udp_sockets.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

namespace velmo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Waits for another thread; false when that takes too long.
bool Await(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Asked once more, so that a condition met just at the deadline still counts.
    return condition();
}

/// What a receiver gets and what it logs from its thread, for as long as this lives.
class Listener {
public:
    // The log function uses the mutex and the list, so usualWrite_ is declared after both: they
    // exist before the exchange installs it.
    Listener()
        : usualWrite_(std::exchange(log::ProcessLog().write, [this](log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            logged_.emplace_back(line);
        }))
    {
    }
    // The installed function refers to this object and must not stay behind.
    ~Listener() { log::ProcessLog().write = usualWrite_; }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Keeps each datagram as a text; "broken" is one that it cannot read.
    void operator()(ByteView datagram)
    {
        const std::string text(reinterpret_cast<const char*>(datagram.data()), datagram.size());
        if (text == "broken")
            throw std::runtime_error("cannot read it");
        const std::scoped_lock lock(mutex_);
        received_.push_back(text);
    }

    std::vector<std::string> Received() const
    {
        const std::scoped_lock lock(mutex_);
        return received_;
    }
    std::vector<std::string> Logged() const
    {
        const std::scoped_lock lock(mutex_);
        return logged_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    std::vector<std::string> logged_;
    std::function<void(log::Level, std::string_view)> usualWrite_;
};

TEST(UdpReceiver, TellsThatAnErrorInItsHandlerEndedItsThreadAndStartsAgain)
{
    Listener listener;
    const auto sockets = MakeSystemUdpSockets();
    int port = 31573;
    std::unique_ptr<UdpReceiver> receiver;
    // Tries the ports from 31574 upwards until one can be bound.
    while (!receiver)
        receiver = sockets->Bind("127.0.0.1", ++port);
    // A Listener cannot be copied, so the handler refers to it.
    const auto handler = [&](ByteView datagram) { listener(datagram); };

    receiver->StartReceiving(handler);
    EXPECT_TRUE(receiver->IsReceiving());
    test::SendOverLoopback(port, AsBytes("first"));
    ASSERT_TRUE(Await([&] { return listener.Received().size() == 1; }));

    test::SendOverLoopback(port, AsBytes("broken"));
    EXPECT_TRUE(Await([&] { return !receiver->IsReceiving(); }));
    // Read without a wait: the error has to be logged before IsReceiving turns false.
    EXPECT_THAT(listener.Logged(), ElementsAre(HasSubstr("cannot read it")));

    // The same receiver keeps its port, so the second start needs no new Bind.
    receiver->StartReceiving(handler);
    EXPECT_TRUE(receiver->IsReceiving());
    test::SendOverLoopback(port, AsBytes("second"));
    EXPECT_TRUE(Await([&] { return listener.Received().size() == 2; }));
    EXPECT_THAT(listener.Received(), ElementsAre("first", "second"));
}

} // namespace
} // namespace velmo
