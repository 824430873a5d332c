#include "platform/fresh_memory.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

QImage newPreparedImage(QSize size)
{
    const qsizetype stride = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(stride) * size_t(std::max(size.height(), 0));
    const size_t length = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    void* memory = MAP_FAILED;
    if (bytes != 0) {
        // Huge pages start on their own boundaries: map one more, keep the aligned part.
        void* mapped = ::mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            auto* first = static_cast<char*>(mapped);
            auto* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(first) + kHugePageBytes - 1) &
                                                    ~std::uintptr_t(kHugePageBytes - 1));
            if (aligned != first)
                ::munmap(first, size_t(aligned - first));
            if (const size_t after = kHugePageBytes - size_t(aligned - first); after != 0)
                ::munmap(aligned + length, after);
            askForHugePages(aligned, length);
            faultInForWriting(aligned, bytes);  // at once, in whichever pages the system gave
            memory = aligned;
        }
    }
    if (memory == MAP_FAILED) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(0u);
        return image;
    }
    auto* mapping = new std::pair<void*, size_t>(memory, length);
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(), stride, QImage::Format_RGB32,
        [](void* info) {
            auto* m = static_cast<std::pair<void*, size_t>*>(info);
            ::munmap(m->first, m->second);
            delete m;
        },
        mapping);
}
