#pragma once

#include "platform/transport/network.h"

namespace velmo::transport {

/// Owns, from another thread, an object that is made, used and destroyed on the network's thread.
template <class T>
class OnNetwork {
public:
    /// Makes `T(network, args...)` and passes on what that throws.
    template <class... Args>
    explicit OnNetwork(Network& network, Args&&... args)
        : network_(network)
    {
        network.Call([&] { object_ = std::make_unique<T>(network, std::forward<Args>(args)...); });
    }

    OnNetwork(const OnNetwork&) = delete;
    OnNetwork& operator=(const OnNetwork&) = delete;

    /// What was posted before still runs.
    ~OnNetwork()
    {
        network_.Call([this] { object_.reset(); });
    }

    template <class Task>
    void Post(Task task)
    {
        network_.Post([object = object_.get(), task = std::move(task)] { task(*object); });
    }

    /// Only for what `T` allows any thread to read.
    const T* operator->() const { return object_.get(); }

private:
    Network& network_;
    std::unique_ptr<T> object_;
};

} // namespace velmo::transport
