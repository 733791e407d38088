#pragma once

#include "platform/base/handle.h"

#include <functional>

namespace velmo {

/// One function to call back, or none: calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
        : function_(std::move(function))
    {
    }

    /// Does nothing once `owner` is gone, so `function` may capture it.
    template <std::invocable<Args...> Function>
    Callback(const Referable* owner, Function function)
        : function_([lifetime = owner->GetLifetime(), function = std::move(function)](Args... args) mutable {
            if (lifetime.IsAlive())
                function(std::forward<Args>(args)...);
        })
    {
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Args... args) const
    {
        // The copy lets a callback replace itself while it runs.
        if (const auto function = function_)
            function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> function_;
};

} // namespace velmo
