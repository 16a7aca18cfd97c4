#pragma once

#include <utility>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#define VELQUO_THREAD_SANITIZER
#endif
#endif

namespace velquo {

/// A function that Qt carries to another thread, through its event queue or its thread pool. Qt orders the hand-over
/// with locks that ThreadSanitizer cannot see, so the function tells it: where it comes to rest, and where it is
/// called.
template <typename Function>
class HandedOver {
public:
    explicit HandedOver(Function function) : function_(std::move(function)) {}
    HandedOver(HandedOver&& other) noexcept : function_(std::move(other.function_)) { release(); }
    HandedOver(const HandedOver& other) : function_(other.function_) { release(); }
    HandedOver& operator=(const HandedOver&) = delete;
    HandedOver& operator=(HandedOver&&) = delete;
    // Also when Qt drops it uncalled.
    ~HandedOver() { acquire(); }

    void operator()() {
        acquire();
        function_();
    }

private:
#ifdef VELQUO_THREAD_SANITIZER
    void release() { __tsan_release(this); }
    void acquire() { __tsan_acquire(this); }
#else
    void release() {}
    void acquire() {}
#endif

    Function function_;
};

} // namespace velquo
