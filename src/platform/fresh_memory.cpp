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
    adviseBlocks(start, bytes, std::uintptr_t(::sysconf(_SC_PAGESIZE)), MADV_POPULATE_WRITE);
}
