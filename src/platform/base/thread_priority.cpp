/*
 * Asks for round-robin real-time scheduling for the calling thread, and falls back to a lower
 * niceness when that is refused. Failure of both is silent.
 */
#include "platform/base/thread_priority.h"

#include <algorithm>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace velmo {

void AskForHighestPriority(int realTimePriority)
{
    rlimit limit{};
    int allowed = realTimePriority;
    if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur > 0 && limit.rlim_cur != RLIM_INFINITY)
        allowed = std::min(static_cast<int>(limit.rlim_cur), realTimePriority);
    const sched_param priority{.sched_priority = allowed};
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &priority) == 0 || getrlimit(RLIMIT_NICE, &limit) != 0)
        return;
    // The limit allows a niceness down to 20 less its value.
    constexpr rlim_t Widest = 40;
    // A limit of 30 gives 20 - 30 = -10; 40 or more, or no limit, gives -20.
    const int least =
        20 - static_cast<int>(limit.rlim_cur == RLIM_INFINITY ? Widest : std::min(limit.rlim_cur, Widest));
    const auto thread = static_cast<id_t>(gettid());
    // A thread that is already this favoured is left alone.
    if (least < getpriority(PRIO_PROCESS, thread))
        setpriority(PRIO_PROCESS, thread, least);
}

} // namespace velmo
