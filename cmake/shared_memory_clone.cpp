// Part of every program in a build with the race detector. Qt starts a program with a clone that shares the
// parent's memory until the child runs the program. The detector takes every clone for a fork and runs its hooks for
// the child of a fork in that child, which then mark the parent's own thread as one that has forked: from then on the
// detector ignores that thread's locks, and reports as races whatever the thread hands to others afterwards. Such a
// clone therefore goes straight to the C library; any other goes to the detector as before.

#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

namespace {

using Clone = int (*)(int (*)(void*), void*, int, void*, ...);

} // namespace

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    static const auto system = reinterpret_cast<Clone>(dlvsym(RTLD_NEXT, "clone", "GLIBC_2.2.5"));
    static const auto detector = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    // Like the C library's own, this passes on the optional arguments whether or not the caller gave them; the
    // system reads only those that the flags ask for.
    va_list optional;
    va_start(optional, argument);
    auto* const parentId = va_arg(optional, pid_t*);
    auto* const threadStorage = va_arg(optional, void*);
    auto* const childId = va_arg(optional, pid_t*);
    va_end(optional);
    return ((flags & CLONE_VM) != 0 ? system : detector)(function, stack, flags, argument, parentId, threadStorage,
                                                         childId);
}
