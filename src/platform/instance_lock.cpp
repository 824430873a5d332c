#include "platform/instance_lock.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Owned by us and writable by no one else: nobody else can hold, replace or plant our files.
bool isOurOwnFolder(const QString& folder, bool followLink)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    const int got = followLink ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
    return got == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool makeFolder(const QString& folder)
{
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// Whatever sits at the path, as long as it can be opened: a file of any content, or a
// folder (flock takes a folder as well). Never follows a link out of the folder.
int openLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (fd < 0 && errno == EISDIR)
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | flags);
    else if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | flags);
    return fd;
}

// A folder of ours named `stem` in `parent`: the first of stem, stem-1, ... stem-9 that is ours
// or can be made, so another user who took the name first cannot keep us from a lock. Every
// copy walks the same names and stops at the same one.
QString ownFolderIn(const QString& parent, const QString& stem)
{
    if (!QDir::isAbsolutePath(parent))
        return {};
    for (int n = 0; n < 10; ++n) {
        errno = 0;
        const QString folder = parent + '/' + stem + (n ? QStringLiteral("-%1").arg(n) : QString());
        if (makeFolder(folder) && isOurOwnFolder(folder, false))
            return folder;
        if (errno == ENOENT || errno == EACCES || errno == EROFS || errno == ENOTDIR)
            return {};  // no such parent, or none we may write: the next name fares no better
    }
    return {};
}

// Where the lock may live, best first: XDG_RUNTIME_DIR; a folder of ours in the temporary
// folder, and in /tmp when that is elsewhere or missing (TMPDIR naming a folder that is gone);
// the user's cache folder (named for this host, as a home may be shared). A place whose folder
// someone else owns or may write is empty. Made only when asked for, so a fallback folder
// appears only when it is needed; made private (0700) when it is.
constexpr int kPlaces = 4;
QString lockPath(int place, const QString& name)
{
    const QString stem = QStringLiteral("kestrin-%1").arg(::geteuid());
    switch (place) {
    case 0: {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (QDir::isAbsolutePath(runtime) && makeFolder(runtime) && isOurOwnFolder(runtime, true))
            return runtime + '/' + name + ".lock";
        return {};
    }
    case 1:
    case 2: {
        const QString temporary = place == 1 ? QDir::tempPath() : QStringLiteral("/tmp");
        if (place == 2 && QDir::cleanPath(QDir::tempPath()) == temporary)
            return {};  // tried already
        const QString folder = ownFolderIn(temporary, stem);
        return folder.isEmpty() ? QString() : folder + '/' + name + ".lock";
    }
    default: {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QString folder = cache + "/Orbane";
        // Without HOME, Qt puts the cache at /.cache: not a folder of this user's to make.
        if (QDir::isAbsolutePath(cache) && cache != QStringLiteral("/.cache") && QDir().mkpath(folder) && isOurOwnFolder(folder, false))
            return folder + '/' + name + '-' + QSysInfo::machineHostName() + ".lock";
        return {};
    }
    }
}

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return true;
}
}  // namespace

InstanceLock::InstanceLock(const QString& name) : m_name(name) {}

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::tryAcquire()
{
    if (m_held)
        return true;
    for (int place = 0; place < kPlaces; ++place) {
        const QString path = lockPath(place, m_name);
        const int fd = path.isEmpty() ? -1 : openLockFile(path);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                m_path = path;
                return false;
            }
            continue;
        }
        m_fd = fd;
        m_path = path;
        // For people and tests: who holds it. Nothing reads it to decide anything.
        const QByteArray pid = QByteArray::number(::getpid()) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] auto written = ::pwrite(fd, pid.constData(), pid.size(), 0);
        }
        break;
    }
    m_held = true;
    if (m_fd >= 0)
        listen();
    return true;
}

void InstanceLock::stopListening()
{
    m_notifier.reset();
    if (m_socket >= 0) {
        ::close(m_socket);
        ::unlink(QFile::encodeName(socketPath()).constData());
        m_socket = -1;
    }
}

void InstanceLock::release()
{
    stopListening();
    if (m_fd >= 0) {
        // The file stays: removing it would let a copy that opened it lock a file no one
        // else can find any more.
        [[maybe_unused]] auto cut = ::ftruncate(m_fd, 0);
        ::close(m_fd);
        m_fd = -1;
    }
    m_held = false;
}

QString InstanceLock::socketPath() const
{
    QString path = m_path;
    path.chop(int(sizeof ".lock") - 1);
    return path + ".socket";
}

void InstanceLock::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), address))
        return;
    // Only the lock holder binds here, so what is in the way is left from an earlier run.
    const QByteArray name = QFile::encodeName(socketPath());
    if (::unlink(name.constData()) != 0 && errno == EISDIR)
        ::rmdir(name.constData());
    m_socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0)
        return;
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        QByteArray request(kMaxRequest, Qt::Uninitialized);
        for (;;) {
            // MSG_TRUNC: the whole length, so a request cut short is known and dropped.
            const ssize_t got = ::recv(m_socket, request.data(), request.size(), MSG_TRUNC);
            if (got < 0)
                break;
            if (got <= kMaxRequest && m_handle)
                m_handle(request.left(got));
        }
    });
}

void InstanceLock::onRequest(std::function<void(const QByteArray&)> handle) { m_handle = std::move(handle); }

bool InstanceLock::sendToHolder(const QByteArray& request) const
{
    sockaddr_un address;
    if (m_path.isEmpty() || request.size() > kMaxRequest || !socketAddress(socketPath(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The holder binds right after it takes the lock; a start that falls between the two
    // waits a moment for it.
    bool sent = false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        sent = ::sendto(fd, request.constData(), request.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&address),
                        sizeof address) >= 0;
        if (sent || (errno != ENOENT && errno != ECONNREFUSED))
            break;
        QThread::msleep(20);
    }
    ::close(fd);
    return sent;
}
