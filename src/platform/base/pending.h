#pragma once

#include "platform/base/routine.h"

#include <memory>
#include <optional>

namespace velmo {

/// An answer that comes later. Copies share it, so whoever answers keeps one and need not care whether the asker
/// still exists. This is also the safe way for a routine to wait for a callback:
///
///     Pending<bool> joined;
///     client.Join(match, [joined](bool success) { joined.Resolve(success); });
///     const bool success = co_await joined;
template <class T>
class Pending {
public:
    static Pending Resolved(T value)
    {
        Pending answer;
        answer.Resolve(std::move(value));
        return answer;
    }

    /// May be called on any thread. Only the first answer counts.
    void Resolve(T value) const
    {
        if (state_->claimed.exchange(true))
            return;
        state_->value = std::move(value);
        state_->ready = true;
    }

    bool IsReady() const { return state_->ready; }

    /// Only once it is ready.
    const T& Value() const { return state_->value.value(); }

    struct Awaiter {
        const Pending& pending;

        bool await_ready() const { return pending.IsReady(); }
        void await_suspend(Routine::Frame waiting) const
        {
            *waiting.promise().wait = {waiting, 1, 0, &pending.state_->ready};
        }
        T await_resume() const { return pending.Value(); }
    };

    Awaiter operator co_await() const& { return {*this}; }
    void operator co_await() && = delete;

private:
    struct State {
        std::atomic<bool> claimed = false;
        std::atomic<bool> ready = false;
        std::optional<T> value;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace velmo
