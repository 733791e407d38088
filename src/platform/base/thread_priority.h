#pragma once

namespace velmo {

/// Keeps busy programs from holding this thread back, as far as the system lets this user: real-time scheduling
/// at `realTimePriority` (1 to 99) where it may be had, or as much of it as the user's limit grants, else the least
/// niceness that the limit grants. Elsewhere nothing changes. For threads that sleep far more than they run and
/// must not wait when they wake, such as those that carry sound.
void AskForHighestPriority(int realTimePriority);

} // namespace velmo
