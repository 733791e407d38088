#pragma once

#include "platform/base/guard.h"
#include "platform/base/handle.h"

#include <functional>
#include <vector>

namespace velmo {

/// A notification with any number of subscribers, called in the order in which they subscribed. A subscription
/// ends with its subscriber. Handlers may subscribe and unsubscribe. An error in one is logged under its subscriber's
/// class, and those after it still run.
template <class... Args>
class Event {
public:
    /// `handler` is a function, which may capture `subscriber`, or one of its methods.
    template <class Subscriber, class Handler>
    void Subscribe(Subscriber* subscriber, Handler handler)
    {
        std::erase_if(subscriptions_, [](const auto& entry) { return !entry->subscriber.IsAlive(); });
        auto entry = std::make_shared<Subscription>();
        entry->subscriber = subscriber->GetLifetime();
        entry->subscriberType = &typeid(*subscriber);
        if constexpr (std::is_member_function_pointer_v<Handler>)
            entry->handler = [subscriber, handler](Args... args) { (subscriber->*handler)(args...); };
        else
            entry->handler = std::move(handler);
        subscriptions_.push_back(std::move(entry));
    }

    /// Ends all of this subscriber's subscriptions.
    void Unsubscribe(const Referable* subscriber)
    {
        for (const auto& entry : subscriptions_) {
            if (entry->subscriber == subscriber->GetLifetime())
                entry->subscriber = {};
        }
    }

    void Clear()
    {
        for (const auto& entry : subscriptions_)
            entry->subscriber = {};
    }

    /// Gives whether every handler ran to its end.
    bool Raise(Args... args) const
    {
        const auto subscriptions = subscriptions_;
        bool allRan = true;
        for (const auto& entry : subscriptions) {
            if (!entry->subscriber.IsAlive())
                continue;
            try {
                entry->handler(args...);
            } catch (const std::exception& error) {
                LogEscapedError(*entry->subscriberType, error);
                allRan = false;
            }
        }
        return allRan;
    }

private:
    struct Subscription {
        Lifetime subscriber;
        const std::type_info* subscriberType = nullptr;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace velmo
