/*
 * Prints how resource use changed between two samples: memory as both absolute values, threads and
 * sockets as end minus start, so a negative figure means fewer at the end.
 */
#pragma once

#include "programs/usage.h"
#include "support/figure.h"

namespace velmo::bench {

inline void PrintUsageChange(std::string_view who, const test::Usage& start, const test::Usage& end)
{
    PrintFigure(fmt::format("{}_memory_start", who), start.megabytes, "MB");
    PrintFigure(fmt::format("{}_memory_end", who), end.megabytes, "MB");
    PrintFigure(fmt::format("{}_threads_gained", who), end.threads - start.threads, "threads");
    PrintFigure(fmt::format("{}_sockets_gained", who), end.sockets - start.sockets, "sockets");
}

} // namespace velmo::bench
