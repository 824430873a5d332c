#include "platform/instance_lock.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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

// The holder's answer to a sender that waits for it.
const QByteArray kTaken = QByteArrayLiteral("taken");
const QByteArray kNotTaken = QByteArrayLiteral("not taken");
// More than a socket's queue holds (net.unix.max_dgram_qlen: 10 by default, often raised to 512).
constexpr int kMaxQueued = 1024;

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

QString socketPathOf(QString lockPath)
{
    lockPath.chop(int(sizeof ".lock") - 1);
    return lockPath + ".socket";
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
    // Every copy walks the same places in the same order; a place where the socket's path is too
    // long for an address is passed over first, so that a second start can reach the holder.
    sockaddr_un address;
    for (const bool needChannel : {true, false}) {
        for (int place = 0; place < kPlaces && m_fd < 0; ++place) {
            const QString path = lockPath(place, m_name);
            if (path.isEmpty() || needChannel != socketAddress(socketPathOf(path), address))
                continue;
            const int fd = openLockFile(path);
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
        }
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
        // No new sender finds the socket; those already in its queue are told no one takes their
        // request, so none reports a request that nobody got. Bounded: a sender that connected
        // before could keep sending.
        ::unlink(QFile::encodeName(socketPath()).constData());
        serve(kMaxQueued, true);
        ::close(m_socket);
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

QString InstanceLock::socketPath() const { return socketPathOf(m_path); }

void InstanceLock::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) {
        m_channelProblem = QStringLiteral("the path %1 is too long for a socket").arg(socketPath());
        return;
    }
    // Only the lock holder binds here, so what is in the way is left from an earlier run.
    const QByteArray name = QFile::encodeName(socketPath());
    if (::unlink(name.constData()) != 0 && errno == EISDIR)
        ::rmdir(name.constData());
    m_socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_socket < 0) {
        m_channelProblem = QStringLiteral("%1: %2").arg(socketPath(), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    // A few at a time: the notifier comes again while more wait, after the event loop's other work.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { serve(kRequestsPerTurn, false); });
}

void InstanceLock::serve(int most, bool closing)
{
    QByteArray request(kMaxRequest, Qt::Uninitialized);
    for (int n = 0; n < most && m_socket >= 0; ++n) {
        sockaddr_un from {};
        socklen_t fromLength = sizeof from;
        // MSG_TRUNC: the whole length, so a request cut short is known and dropped.
        const ssize_t got = ::recvfrom(m_socket, request.data(), request.size(), MSG_TRUNC,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0)
            break;
        const bool taken = !closing && got <= kMaxRequest && m_handle && m_handle(request.left(got));
        // A sender with an address of its own waits for the answer.
        if (m_socket >= 0 && fromLength > sizeof(sa_family_t)) {
            const QByteArray answer = taken ? kTaken : kNotTaken;
            ::sendto(m_socket, answer.constData(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                     reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }
}

void InstanceLock::onRequest(std::function<bool(const QByteArray&)> handle) { m_handle = std::move(handle); }

InstanceLock::Delivery InstanceLock::sendToHolder(const QByteArray& request, std::chrono::milliseconds answerWait) const
{
    sockaddr_un address;
    if (m_path.isEmpty() || request.size() > kMaxRequest || !socketAddress(socketPath(), address))
        return Delivery::NoChannel;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Delivery::NoChannel;
    const auto closed = [fd](Delivery delivery) {
        ::close(fd);
        return delivery;
    };
    // An address of our own (an unnamed one the kernel picks) for the answer; connected, so that
    // only the holder can answer.
    sockaddr_un own {};
    own.sun_family = AF_UNIX;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&own), sizeof(sa_family_t)) != 0)
        return closed(Delivery::NoChannel);
    // The holder binds right after it takes the lock; a start that falls between the two
    // waits a moment for it.
    bool connected = false;
    for (int attempt = 0; attempt < 10 && !connected; ++attempt) {
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (!connected && errno != ENOENT && errno != ECONNREFUSED)
            return closed(Delivery::NotTaken);
        if (!connected)
            QThread::msleep(20);
    }
    if (!connected)
        return closed(Delivery::NotTaken);
    QElapsedTimer waited;
    waited.start();
    const auto pollFor = [&](short events) {
        pollfd p {fd, events, 0};
        int ready;
        do {
            const qint64 left = std::max<qint64>(0, answerWait.count() - waited.elapsed());
            ready = ::poll(&p, 1, int(left));
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    };
    // A full queue (a holder that reads no more, or a flood) holds the request back until there is room.
    for (;;) {
        if (::send(fd, request.constData(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0)
            break;
        if (errno != EAGAIN && errno != EINTR)
            return closed(Delivery::NotTaken);
        if (!pollFor(POLLOUT))
            return closed(Delivery::NoAnswer);
    }
    char answer[16];
    for (;;) {
        if (!pollFor(POLLIN))
            return closed(Delivery::NoAnswer);
        const ssize_t got = ::recv(fd, answer, sizeof answer, MSG_DONTWAIT);
        if (got >= 0)
            return closed(QByteArray(answer, got) == kTaken ? Delivery::Taken : Delivery::NotTaken);
        if (errno != EAGAIN && errno != EINTR)
            return closed(Delivery::NotTaken);  // the holder's socket is gone
    }
}
