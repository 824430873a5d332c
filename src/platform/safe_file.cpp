#include "platform/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace safefile {
namespace {

// strerror's sentence as the middle of ours: "No space left on device" -> "no space left on device".
QString reasonOf(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    if (text.size() > 1 && text[0].isUpper() && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}

// What a step came to: 0, or the errno (or a sentence of ours) of what failed.
struct Outcome {
    int error = 0;
    QString why;          // our own reason, where errno has none
    bool noNewFile = false;  // not even a new file could be made beside the target
    bool ok() const { return error == 0 && why.isEmpty(); }
    QString reason() const { return why.isEmpty() ? reasonOf(error) : why; }
};

Outcome failed(int error) { return {error ? error : EIO, {}, false}; }

// A descriptor that is closed on every way out unless it was closed, and checked, already.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // close(2)'s own result: on some file systems the last write error comes only here.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

// Every byte, or false with errno set; a short write (a full disk) goes on until it fails.
bool writeAll(int fd, const QByteArray& content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// To the disk. A file system that cannot sync (EINVAL) has nothing more to give.
bool syncToDisk(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL;
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // the rename made lasting; where a folder cannot be synced it is as it was
        ::close(fd);
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The content in a new file beside the target, then renamed over it. An unnamed file
// (O_TMPFILE) leaves nothing behind when the program is killed before it is named; where the
// file system or /proc cannot give one, a named file is made, and removed on every failure.
Outcome replaceByRename(const QByteArray& target, const QByteArray& folder, const QByteArray& content, mode_t mode,
                        bool unnamed)
{
    Descriptor file;
    QByteArray temporary;
    if (unnamed) {
        file.reset(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (!file.valid())
            return {EOPNOTSUPP, {}, false};
    } else {
        temporary = target + ".XXXXXX";
        file.reset(::mkostemp(temporary.data(), O_CLOEXEC));
        if (!file.valid())
            return {errno, {}, true};
    }
    const auto fail = [&temporary](int error) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return failed(error);
    };
    ::fchmod(file.get(), mode);  // as the file it replaces; a failure leaves it private, not lost
    if (!writeAll(file.get(), content) || !syncToDisk(file.get()))
        return fail(errno);
    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
        for (int attempt = 0; temporary.isEmpty(); ++attempt) {
            const QByteArray name = target + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(attempt);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                temporary = name;
            else if (errno != EEXIST || attempt > 100)
                return {EOPNOTSUPP, {}, false};  // no /proc here: a named file instead
        }
    }
    if (!file.close())
        return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    syncFolder(folder);
    return {};
}

// See the header: one write of at most a page at offset 0, padded to the old length.
Outcome overwriteInPlace(const QByteArray& target, const QByteArray& content)
{
    Descriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (!file.valid())
        return failed(errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        return failed(errno);
    const qsizetype oldSize = qsizetype(st.st_size);
    const qsizetype length = std::max(content.size(), oldSize);
    if (length > kInPlaceLimit)
        return {0, QStringLiteral("its folder cannot be written, and the file is too long to be overwritten safely"), false};
    QByteArray old(oldSize, '\0');
    if (::pread(file.get(), old.data(), size_t(oldSize), 0) != ssize_t(oldSize))
        return failed(errno);
    if (length > oldSize) {
        // The room for the longer content, taken before a byte changes: a full disk fails here.
        // The file keeps its length (no zeros appear at its end); a file system that cannot
        // reserve (EOPNOTSUPP) fails the write itself, which then changes nothing.
        if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(length)) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS)
            return failed(errno);
    }
    const QByteArray padded = content + QByteArray(length - content.size(), '\n');
    ssize_t written;
    do
        written = ::pwrite(file.get(), padded.constData(), size_t(length), 0);
    while (written < 0 && errno == EINTR);
    if (written != ssize_t(length)) {
        const int error = written < 0 ? errno : EFBIG;
        // Only a file size limit (RLIMIT_FSIZE) cuts a write of one page short: the old text goes back.
        if (written > 0 && ::pwrite(file.get(), old.constData(), size_t(oldSize), 0) == ssize_t(oldSize))
            [[maybe_unused]] auto cut = ::ftruncate(file.get(), off_t(oldSize));
        return failed(error);
    }
    if (!syncToDisk(file.get()))
        return failed(errno);
    if (length > content.size() && ::ftruncate(file.get(), off_t(content.size())) == 0)
        syncToDisk(file.get());  // blank lines left at the end would be harmless
    if (!file.close())
        return failed(errno);
    return {};
}

// A new file of ours is named `target.new-PID-N` only between its link and its rename; one whose
// process is gone was left by a kill in between. Old ones only: a home shared with another
// machine may hold one of its copies' files for that moment, with a PID that means nothing here.
void removeStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".new-");
    QDir folder = info.dir();
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    const auto names = folder.entryList({prefix + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QStringList parts = name.mid(prefix.size()).split('-');
        if (parts.size() != 2)
            continue;
        bool pidOk = false, attemptOk = false;
        const qlonglong pid = parts[0].toLongLong(&pidOk);
        parts[1].toUInt(&attemptOk);
        if (!pidOk || !attemptOk || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        const QFileInfo file(folder.filePath(name));
        if (file.ownerId() != ::geteuid() || file.lastModified().toUTC() > old)
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            folder.remove(name);
    }
}

// The file a link names, followed to the end; the path itself otherwise.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    if (info.exists())
        return info.canonicalFilePath();
    return info.symLinkTarget();  // a link to a file not yet made
}
}  // namespace

QString replace(const QString& path, const QByteArray& content, std::chrono::milliseconds lockWait)
{
    const QString targetPath = resolved(path);
    const QString folderPath = QFileInfo(targetPath).absolutePath();
    if (!QDir().mkpath(folderPath))
        return QStringLiteral("its folder %1 could not be made").arg(folderPath);
    const QByteArray target = QFile::encodeName(targetPath);
    const QByteArray folder = QFile::encodeName(folderPath);

    // Bounded: a lock file that cannot be removed (a read-only folder, a folder in its place,
    // another machine's) is given up after lockWait, never waited for without end.
    QLockFile lock(targetPath + ".lock");
    lock.setStaleLockTime(std::chrono::seconds(10));
    lock.tryLock(lockWait);

    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return QStringLiteral("it is not a file");
    if (exists && ::access(target.constData(), W_OK) != 0)
        return reasonOf(errno);  // a file made read-only stays as its owner made it
    if (::access(folder.constData(), W_OK | X_OK) == 0) {
        removeStaleTemporaries(targetPath);
        const mode_t mode = exists ? (st.st_mode & 07777) : newFileMode();
        Outcome outcome = replaceByRename(target, folder, content, mode, true);
        if (outcome.error == EOPNOTSUPP)
            outcome = replaceByRename(target, folder, content, mode, false);
        // A folder that says it may be written and then refuses a new file: in place, if there is one.
        if (!(outcome.noNewFile && exists))
            return outcome.ok() ? QString() : outcome.reason();
    } else if (!exists) {
        return reasonOf(errno);
    }
    const Outcome outcome = overwriteInPlace(target, content);
    return outcome.ok() ? QString() : outcome.reason();
}

}  // namespace safefile
