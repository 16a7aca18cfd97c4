// Linked into every program under ThreadSanitizer. QProcess starts a child with a vfork-like clone, which shares the
// parent's memory. The sanitizer handles such a clone like a fork, and the parent then fails the sanitizer's own check.
// The child only execs, so here it passes the sanitizer by, as a vfork does.

#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>

extern "C" int __interceptor_clone(int (*function)(void*), void* stack, int flags, void* argument, pid_t* parentId,
                                   void* threadStorage, pid_t* childId);

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    const auto parentId = va_arg(rest, pid_t*);
    const auto threadStorage = va_arg(rest, void*);
    const auto childId = va_arg(rest, pid_t*);
    va_end(rest);
    if (flags & CLONE_VM) {
        static const auto system = reinterpret_cast<decltype(&__interceptor_clone)>(dlsym(RTLD_NEXT, "clone"));
        return system(function, stack, flags, argument, parentId, threadStorage, childId);
    }
    return __interceptor_clone(function, stack, flags, argument, parentId, threadStorage, childId);
}
