#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace velmo {

/// What a suspended routine waits for. It goes on in the first later frame in which all three hold.
struct RoutineWait {
    std::coroutine_handle<> resume;
    int frames = 1;
    double seconds = 0;
    const std::atomic<bool>* flag = nullptr;
};

/// Work spread over frames. It does nothing until a component starts it or another routine awaits it.
///
/// Take parameters by value, and never write a routine as a capturing lambda: the caller's locals are gone when
/// it resumes. Only a named routine can be awaited (`auto post = Post(request); co_await post;`), because g++ 12
/// destroys temporaries inside a `co_await` expression twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept { }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    struct Call : std::suspend_always {
        Frame callee;

        Frame await_suspend(Frame caller) const noexcept
        {
            callee.promise().wait = caller.promise().wait;
            callee.promise().caller = caller;
            return callee;
        }

        void await_resume() const
        {
            if (callee.promise().error)
                std::rethrow_exception(callee.promise().error);
        }
    };

    Routine(Routine&& other) noexcept
        : frame_(std::exchange(other.frame_, {}))
    {
    }

    ~Routine()
    {
        if (frame_)
            frame_.destroy();
    }

    /// Runs this routine to its end as a part of the awaiting one; an error in it is thrown there.
    Call operator co_await() & { return {{}, frame_}; }
    void operator co_await() && = delete;

private:
    friend class Scheduler;

    explicit Routine(Frame frame)
        : frame_(frame)
    {
    }

    Frame frame_;
};

struct Delay : std::suspend_always {
    int frames = 1;
    double seconds = 0;

    void await_suspend(Routine::Frame waiting) const noexcept { *waiting.promise().wait = {waiting, frames, seconds}; }
};

inline Delay NextFrame()
{
    return {};
}

inline Delay Frames(int count)
{
    return {{}, count};
}

/// Waits for this much frame time, and at least until the next frame.
inline Delay Seconds(double seconds)
{
    return {{}, 1, seconds};
}

/// A routine that waits and then makes one call.
inline Routine CallAfter(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace velmo
