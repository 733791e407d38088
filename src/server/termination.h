#pragma once

namespace velmo {

/// Keeps SIGTERM and SIGINT pending for `ServeUntilTerminated`. Call it before any thread is started.
void HoldTerminationSignals();

/// Prints "ready" and returns when one of those signals has come.
void ServeUntilTerminated();

} // namespace velmo
