/*
 * Blocks SIGTERM and SIGINT in the calling thread, and so in threads it starts later, which lets
 * `sigwait` collect them in ordinary code instead of a handler.
 */
#include "server/termination.h"

#include <csignal>
#include <iostream>

namespace velmo {

namespace {

sigset_t TerminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

void HoldTerminationSignals()
{
    const sigset_t signals = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a closed connection then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void ServeUntilTerminated()
{
    std::cout << "ready\n" << std::flush;
    const sigset_t signals = TerminationSignals();
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace velmo
