#include "platform/fresh_memory.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {
void adviseBlocks(const void* start, std::size_t bytes, std::uintptr_t block, int advice)
{
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (first + block - 1) & ~(block - 1);
    const std::uintptr_t to = (first + bytes) & ~(block - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, advice);
}
}  // namespace

void askForHugePages(const void* start, std::size_t bytes) { adviseBlocks(start, bytes, kHugePageBytes, MADV_HUGEPAGE); }

void faultInForWriting(const void* start, std::size_t bytes)
{
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
#ifdef MADV_POPULATE_WRITE  // Linux 5.14, C library headers from 2.35
    adviseBlocks(start, bytes, page, MADV_POPULATE_WRITE);
#endif
    // A virtual machine may map a page for the process only at its first touch, and without
    // the request above a read maps it too (shared until written): one read of every page.
    const auto* first = static_cast<const volatile unsigned char*>(start);
    unsigned char seen = 0;
    for (std::size_t offset = 0; offset < bytes; offset += page)
        seen ^= first[offset];
    (void)seen;
}
