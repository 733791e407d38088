/*
 * Measures time on a steady clock, so setting the system time cannot make `UpdateValue` see a step
 * back and start afresh.
 */
#include "tracking/desktop/interpolation/interpolated_value.h"

#include <chrono>

namespace velmo {

namespace {

const auto ProgramStart = std::chrono::steady_clock::now();

} // namespace

double SecondsSinceProgramStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProgramStart).count();
}

} // namespace velmo
