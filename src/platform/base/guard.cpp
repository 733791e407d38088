/*
 * Logs an exception under the readable name of the class it escaped from.
 */
#include "platform/base/guard.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace velmo {

void LogEscapedError(const std::type_info& source, const std::exception& error)
{
    // The demangler's buffer comes from `malloc`; null means it failed.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(source.name(), nullptr, nullptr, nullptr), &std::free);
    log::Error("{}: {}", name ? name.get() : source.name(), error.what());
}

} // namespace velmo
