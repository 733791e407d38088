#pragma once

#include <functional>

namespace velmo::software {

/// Calls `work` once with each number below `count`, on the calling thread and on a few that the process keeps for
/// this, and returns when all calls have ended. `work` must not throw.
void ForEachInParallel(int count, const std::function<void(int)>& work);

} // namespace velmo::software
