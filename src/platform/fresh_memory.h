#pragma once
// Large images that are written whole as soon as they are made. The first write of a page is
// what such an image costs most (in a virtual machine several times more again), so on Linux its
// pages are asked to be huge ones and are brought in at once. Both are requests: where the system
// does not take them, and on other systems, nothing changes but the time.

#include <QImage>
#include <QSize>

#include <cstddef>
#include <future>

inline constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

// Asks for huge pages (one fault for 2 MiB instead of 512) for the whole 2 MiB blocks of
// [start, start + bytes) not yet written.
void askForHugePages(const void* start, std::size_t bytes);

// Brings the pages of [start, start + bytes) in without changing what they hold: writable from
// Linux 5.14, and each read once, so that the first writes cost less.
void faultInForWriting(const void* start, std::size_t bytes);

// faultInForWriting on a second thread, to overlap with other work; an invalid future where no
// thread can be started, and on systems without the faulting.
std::future<void> faultInForWritingAside(const void* start, std::size_t bytes);

// A new RGB32 image, in huge pages brought in at once where the system has them. Its pixels are
// all 0: black, with an alpha the format ignores.
QImage newPreparedImage(QSize size);
