#pragma once
// Replacing a small file's content so that whatever stops the write (a full disk, a quota, a
// kill at any instant, a power cut) leaves the file with its old content or the new one,
// whole, never a mix and never empty.
//
// Where the folder may be written, the content goes to a new file beside the old one, is
// forced to the disk, and is then renamed over it. Where only the file may be written (a folder
// made read-only around a writable file), no new file can be made, so the file is overwritten
// in place by one write at offset 0 of at most one page: the kernel copies such a write into
// the file whole or not at all, even when the writer is killed. The new content is padded with
// blank lines to at least the old length (so no old text is left behind it at any instant),
// the room it needs is reserved before anything is written, and the padding is cut once the
// content is on the disk. A content longer than a page is refused there rather than risked.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace safefile {

// Empty when the file at path now holds `content`; otherwise why not, and the file is as it
// was. A link is followed to the file it names; the folder is made when it is missing. A
// read-only file is left alone. The lock file that QSettings' writers take beside the file
// (path + ".lock") is taken too, but waited for at most `lockWait`: without it the write goes
// ahead all the same, as it replaces the file whole either way.
QString replace(const QString& path, const QByteArray& content, std::chrono::milliseconds lockWait);

// The longest content the in-place overwrite takes (one page, the smallest a Linux kernel uses).
inline constexpr qsizetype kInPlaceLimit = 4096;

}  // namespace safefile
