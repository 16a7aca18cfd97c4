#pragma once

#include <malloc.h>

#include <cstddef>

namespace velquo::test {

/// The bytes that the process has taken from malloc and not given back, in its arenas and in blocks of their own.
inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace velquo::test
