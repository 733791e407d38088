#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace velmo {

/// Calls `work` once with each number below `count`, on as many threads as there are cores, the calling one among
/// them. Returns, or passes on an exception, only when all have ended.
template <class Work>
void ParallelFor(std::size_t count, const Work& work)
{
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    for (std::size_t i = 1; i < threads; ++i)
        workers.push_back(std::async(std::launch::async, takeTurns));
    takeTurns();
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace velmo
