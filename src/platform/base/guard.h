#pragma once

#include "platform/base/log.h"

#include <exception>
#include <typeinfo>

namespace velmo {

/// Writes an error that escaped from code of the class `source`.
void LogEscapedError(const std::type_info& source, const std::exception& error);

/// Runs a callback of `source`; an error in it is logged and goes no further.
template <class Source, class Work>
void Guard(const Source& source, Work&& work)
{
    const std::type_info& type = typeid(source);
    try {
        work();
    } catch (const std::exception& error) {
        LogEscapedError(type, error);
    }
}

} // namespace velmo
