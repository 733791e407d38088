#pragma once

#include "platform/transport/peer.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace velmo::transport {

/// Holds events from the network's thread until the main thread asks for them.
template <class Event>
class Mailbox {
public:
    void Put(Event event)
    {
        const std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
    }

    /// Refuses the event when `sender` has too much waiting, as the main thread may be away for long.
    [[nodiscard]] bool PutMessage(PeerId sender, Event event)
    {
        constexpr std::size_t MaxBacklog = 16 * 1024 * 1024;
        const std::scoped_lock lock(mutex_);
        std::size_t& backlog = backlogs_[sender];
        backlog += sizeof event + event.message.size();
        if (backlog > MaxBacklog)
            return false;
        events_.push_back(std::move(event));
        return true;
    }

    std::vector<Event> Take()
    {
        const std::scoped_lock lock(mutex_);
        backlogs_.clear();
        return std::exchange(events_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Event> events_;
    std::map<PeerId, std::size_t> backlogs_;
};

} // namespace velmo::transport
