/*
 * Advises the kernel through madvise, where MADV_HUGEPAGE is defined; elsewhere the call does
 * nothing.
 */
#include "services/large_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void AskForLargePages(const void* data, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    if (size < kLargePage) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // madvise needs a page-aligned start, so the range shrinks to whole pages inside the block:
    // with 4096-byte pages, 0x1010 becomes 0x2000.
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + size) / page * page;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}
