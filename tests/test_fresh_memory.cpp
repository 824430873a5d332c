// Huge pages and faulting in ahead are requests about memory, never about what it holds.

#include "platform/fresh_memory.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FreshMemory, RequestsKeepWhatIsWritten)
{
    // Unaligned, several huge pages long and partly written already, as a window's backing image.
    std::vector<unsigned char> buffer(5 * kHugePageBytes / 2 + 123);
    for (size_t i = 0; i < buffer.size(); i += 997)
        buffer[i] = static_cast<unsigned char>(i / 997 + 1);
    const std::vector<unsigned char> written = buffer;
    askForHugePages(buffer.data() + 17, buffer.size() - 40);
    faultInForWriting(buffer.data() + 17, buffer.size() - 40);
    EXPECT_EQ(buffer, written);
}

TEST(FreshMemory, PreparedImageIsBlackAndWholeToItsLastPixel)
{
    // Sizes under, around and over one huge page, as the face's images at ratios 1 to 3.
    for (const QSize size : {QSize(1, 1), QSize(880, 290), QSize(2501, 136), QSize(5002, 272), QSize(7503, 408)}) {
        QImage image = newPreparedImage(size);
        ASSERT_EQ(image.size(), size);
        ASSERT_EQ(image.format(), QImage::Format_RGB32);
        const QPoint last(size.width() - 1, size.height() - 1);
        EXPECT_EQ(image.pixel(0, 0) & 0xffffffu, 0u);
        EXPECT_EQ(image.pixel(last) & 0xffffffu, 0u);
        image.setPixel(last, qRgb(1, 2, 3));  // every page of it is ours to write
        EXPECT_EQ(image.pixel(last), qRgb(1, 2, 3));
    }
    EXPECT_TRUE(newPreparedImage(QSize(0, 10)).isNull());
}
