#pragma once

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <cstddef>

namespace velquo::test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELQUO_OWN_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELQUO_OWN_ALLOCATOR
#endif
#endif

/// False under the sanitizers, whose allocators keep what is freed for a while and answer no statistics.
#ifdef VELQUO_OWN_ALLOCATOR
inline constexpr bool HAS_SYSTEM_ALLOCATOR = false;
#else
inline constexpr bool HAS_SYSTEM_ALLOCATOR = true;
#endif

/// The bytes that the process has taken from malloc and not given back, in its arenas and in blocks of their own.
inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// The process's own memory that is in RAM: what it has allocated and not given back to the system, which is more
/// than `heapInUse` when the allocator keeps freed blocks.
inline std::size_t residentOwnBytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto kilobytes = QRegularExpression(R"(RssAnon:\s*(\d+))").match(QString(status.readAll())).captured(1);
    return kilobytes.toULongLong() * 1024;
}

} // namespace velquo::test
