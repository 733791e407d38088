/*
 * Runs one asio io_context on a thread of its own and makes the timers, streams, listeners and
 * datagram sockets that work on it. Other threads reach it through Post, or through Call, which
 * also waits for the task to finish. A work guard keeps the loop alive while nothing is pending;
 * the destructor drops it so that the loop can run dry. The last function stands apart and raises
 * the process's limit on open descriptors.
 */
#include "platform/base/log.h"
#include "platform/base/thread_priority.h"
#include "platform/transport/socket/sockets.h"

#include <future>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <sys/resource.h>

namespace velmo::transport {

namespace {

/// How long a program that ends waits for its last bytes to be delivered.
constexpr Duration ExitLimit = std::chrono::seconds(2);
/// Below the sound devices', which wait for nothing.
constexpr int NetworkPriority = 4;

class SteadyTimer : public Timer {
public:
    SteadyTimer(asio::io_context& io, Duration interval, std::function<void()> handler)
        : state_(std::make_shared<State>(State{asio::steady_timer(io), interval, std::move(handler)}))
    {
        Wait(state_);
    }

private:
    struct State {
        asio::steady_timer timer;
        Duration interval;
        std::function<void()> handler;
    };

    // The wait holds only a weak pointer, so destroying the SteadyTimer destroys the state and
    // cancels the wait. The cancelled handler then finds nothing to lock.
    static void Wait(const std::shared_ptr<State>& state)
    {
        state->timer.expires_after(state->interval);
        state->timer.async_wait([weakState = std::weak_ptr(state)](asio::error_code) {
            if (const auto alive = weakState.lock()) {
                // Rearmed before the handler runs, so a handler that throws does not stop the
                // timer. The handler may also destroy the timer, since `alive` keeps the state
                // until it returns.
                Wait(alive);
                alive->handler();
            }
        });
    }

    std::shared_ptr<State> state_;
};

class SocketNetwork : public Network {
public:
    ~SocketNetwork() override
    {
        // Without the guard, run() returns once no operation is left. If that takes longer than
        // `ExitLimit`, the loop is stopped with work still pending.
        work_.reset();
        if (running_.wait_for(ExitLimit) == std::future_status::timeout)
            io_.stop();
    }

    void Post(std::function<void()> task) override { asio::post(io_, std::move(task)); }

    // An exception from the task is rethrown here, to the caller. Never call this on the network
    // thread: the task would queue behind a caller that waits for it.
    void Call(const std::function<void()>& task) override
    {
        // Shared because std::function needs a copyable callable and a packaged_task can only be
        // moved.
        const auto packaged = std::make_shared<std::packaged_task<void()>>(task);
        std::future<void> done = packaged->get_future();
        Post([packaged] { (*packaged)(); });
        done.get();
    }

    Time Now() const override { return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now()); }

    std::unique_ptr<Timer> Every(Duration interval, std::function<void()> handler) override
    {
        return std::make_unique<SteadyTimer>(io_, interval, std::move(handler));
    }

    std::unique_ptr<Stream> Connect(const Address& address) override { return sockets::Connect(io_, address); }

    std::unique_ptr<Listener> Listen(const Address& local, Listener::Handler handler) override
    {
        return sockets::Listen(io_, local, std::move(handler));
    }

    std::unique_ptr<DatagramSocket> Bind(const Address& local, DatagramSocket::Handler handler) override
    {
        return sockets::Bind(io_, local, std::move(handler));
    }

private:
    void Run()
    {
        // Voice passes through here, and a packet that waits for a busy machine comes too late to be heard.
        AskForHighestPriority(NetworkPriority);
        // An exception from a handler leaves run() without stopping the context, so the loop
        // enters it again.
        while (!io_.stopped()) {
            try {
                io_.run();
            } catch (const std::exception& error) {
                log::Error("On the network thread: {}", error.what());
            }
        }
    }

    asio::io_context io_{1};
    // Must be built before the thread starts, or run() could find no work and return at once.
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
    /// Its destructor joins the thread.
    std::future<void> running_ = std::async(std::launch::async, [this] { Run(); });
};

} // namespace

std::unique_ptr<Network> MakeSocketNetwork()
{
    return std::make_unique<SocketNetwork>();
}

void RaiseSocketLimit()
{
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace velmo::transport
