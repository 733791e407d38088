/*
 * Reads a process's memory, thread count and open sockets from its folder under /proc.
 */
#include "programs/usage.h"

#include "platform/system/files.h"

#include <fstream>

namespace velmo::test {

Usage UsageOf(int processId)
{
    const Path process = Path("/proc") / std::to_string(processId);
    Usage usage;
    std::ifstream status(process / "status");
    for (std::string word; status >> word;) {
        // The kernel counts in kB, so 20480 becomes 20.
        if (word == "VmRSS:" && status >> usage.megabytes)
            usage.megabytes /= 1024;
        else if (word == "VmHWM:" && status >> usage.peakMegabytes)
            usage.peakMegabytes /= 1024;
        else if (word == "Threads:")
            status >> usage.threads;
    }
    for (const auto& descriptor : std::filesystem::directory_iterator(process / "fd")) {
        std::error_code closedMeanwhile;
        // A descriptor closed since the listing gives an empty path, which counts as no socket,
        // instead of an exception.
        usage.sockets += std::filesystem::read_symlink(descriptor, closedMeanwhile).string().starts_with("socket:");
    }
    return usage;
}

} // namespace velmo::test
