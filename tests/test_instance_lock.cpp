// The single-instance lock in one process: two InstanceLocks open the file apart, so the kernel
// lock keeps them apart as it keeps two processes apart.

#include "platform/instance_lock.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
const QString kName = QStringLiteral("KestrinInstance");

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

QString runtimeDir() { return testsupport::testDir() + "/runtime"; }
QString runtimeLock() { return runtimeDir() + "/KestrinInstance.lock"; }
QString temporaryLock() { return testsupport::testDir() + QString("/tmp/kestrin-%1/KestrinInstance.lock").arg(geteuid()); }

// Every fallback folder inside this test's folder.
struct Folders {
    ScopedEnv tmp{"TMPDIR", testsupport::testDir() + "/tmp"};
    ScopedEnv cache{"XDG_CACHE_HOME", testsupport::testDir() + "/cache"};
    Folders() { QDir().mkpath(testsupport::testDir() + "/tmp"); }
};

void makeFolder(const QString& path, mode_t mode)
{
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Holds a kernel lock on a file as another program's copy would.
struct ForeignHolder {
    int fd;
    explicit ForeignHolder(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~ForeignHolder() { ::close(fd); }
};
using Delivery = InstanceLock::Delivery;

// A holder that counts the requests it carries out.
struct CountingHolder {
    Folders folders;
    InstanceLock lock{kName};
    int carriedOut = 0;
    CountingHolder()
    {
        lock.onRequest([this](const QByteArray&) {
            ++carriedOut;
            return true;
        });
    }
};

// A refused copy's request, sent from another thread while this one serves the holder's.
Delivery sendServed(const InstanceLock& refused, const QByteArray& request)
{
    auto sent = std::async(std::launch::async, [&] { return refused.sendToHolder(request); });
    while (sent.wait_for(0ms) != std::future_status::ready)
        QTest::qWait(2);
    return sent.get();
}

// A datagram to the holder's socket from a sender that waits for no answer.
ssize_t sendBare(const InstanceLock& holder, const QByteArray& bytes)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray socketName = QFile::encodeName(holder.path());
    socketName.chop(int(sizeof ".lock") - 1);
    socketName += ".socket";
    std::memcpy(address.sun_path, socketName.constData(), socketName.size());
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const ssize_t sent = ::sendto(fd, bytes.constData(), bytes.size(), MSG_DONTWAIT,
                                  reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
    return sent;
}
}  // namespace

TEST(InstanceLock, OneHolderAtATimeUntilReleased)
{
    Folders folders;
    InstanceLock first(kName);
    InstanceLock second(kName);
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_EQ(first.path(), runtimeLock());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_EQ(second.path(), runtimeLock()) << "the refused copy knows whom to ask to come forward";

    QFile lock(runtimeLock());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), QByteArray::number(getpid()) + '\n');

    first.release();
    EXPECT_TRUE(second.tryAcquire());
    EXPECT_FALSE(first.tryAcquire());
}

TEST(InstanceLock, WhateverAnEarlierRunLeftNeverBlocks)
{
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"empty file", [] { writeFile(runtimeLock(), ""); }},
        {"garbage", [] { writeFile(runtimeLock(), QByteArray("\x01\xff garbage\n\n\n", 14)); }},
        {"a dead process on another host", [] { writeFile(runtimeLock(), "4242\nkestrin\notherhost\n"); }},
        {"our own pid from a past life", [] { writeFile(runtimeLock(), QByteArray::number(getpid()) + '\n'); }},
        {"a file no one may read", [] {
             writeFile(runtimeLock(), "1\n");
             ::chmod(QFile::encodeName(runtimeLock()).constData(), 0);
         }},
        {"a folder", [] { QDir().mkpath(runtimeLock()); }},
        {"a folder with files", [] { QDir().mkpath(runtimeLock() + "/x"); }},
        {"garbage where the socket goes", [] { writeFile(runtimeDir() + "/KestrinInstance.socket", "junk"); }},
        {"a folder where the socket goes", [] { QDir().mkpath(runtimeDir() + "/KestrinInstance.socket/x"); }},
    };
    Folders folders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(runtimeDir()).removeRecursively();
        makeFolder(runtimeDir(), 0700);
        c.leave();
        InstanceLock first(kName);
        ASSERT_TRUE(first.tryAcquire());
        EXPECT_TRUE(first.path().startsWith(testsupport::testDir())) << first.path().toStdString();
        InstanceLock second(kName);
        EXPECT_FALSE(second.tryAcquire()) << "still one copy at a time";
    }
}

TEST(InstanceLock, FoldersOthersCanWriteAreNeverUsed)
{
    Folders folders;
    // A runtime folder other users can write, where someone else's copy holds the lock.
    makeFolder(runtimeDir(), 0777);
    ForeignHolder other(runtimeLock());
    InstanceLock lock(kName);
    ASSERT_TRUE(lock.tryAcquire());
    EXPECT_EQ(lock.path(), temporaryLock());
    lock.release();

    // No runtime folder and our temporary folder taken over by another user: a folder of ours
    // under the next name there, which every copy finds the same way.
    {
        ScopedEnv noRuntime("XDG_RUNTIME_DIR", QString());
        makeFolder(QFileInfo(temporaryLock()).path(), 0777);
        ForeignHolder squatter(temporaryLock());
        ASSERT_TRUE(lock.tryAcquire());
        const QString next = testsupport::testDir() + QString("/tmp/kestrin-%1-1/KestrinInstance.lock").arg(geteuid());
        EXPECT_EQ(lock.path(), next);
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(next).path()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        InstanceLock second(kName);
        EXPECT_FALSE(second.tryAcquire());
        lock.release();
    }

    if (geteuid() == 0) {
        // A private folder that belongs to another user.
        ASSERT_EQ(::chmod(QFile::encodeName(runtimeDir()).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(runtimeDir()).constData(), 65534, 65534), 0);
        ASSERT_TRUE(lock.tryAcquire());
        EXPECT_NE(lock.path(), runtimeLock());
    }
}

TEST(InstanceLock, RefusedCopyHandsItsRequestToTheHolder)
{
    Folders folders;
    InstanceLock holder(kName);
    QList<QByteArray> received;
    holder.onRequest([&](const QByteArray& request) {
        received << request;
        return true;
    });
    ASSERT_TRUE(holder.tryAcquire());

    InstanceLock refused(kName);
    ASSERT_FALSE(refused.tryAcquire());
    const QByteArray longest = "show\n" + QByteArray(InstanceLock::kMaxRequest - 5, '9');
    EXPECT_EQ(sendServed(refused, "raise\n"), Delivery::Taken);
    EXPECT_EQ(sendServed(refused, longest), Delivery::Taken);
    // One byte more is not sent at all, rather than arriving cut short.
    EXPECT_EQ(sendServed(refused, longest + '9'), Delivery::NoChannel);
    QTest::qWait(50);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0], "raise\n");
    EXPECT_EQ(received[1], longest);

    // A datagram over the limit from anyone else is dropped whole, not read in part.
    const QByteArray tooLong(InstanceLock::kMaxRequest + 100, 'x');
    EXPECT_GE(sendBare(holder, tooLong), 0);
    // Datagrams keep their order: once the next request is in, the long one was dropped.
    EXPECT_EQ(sendServed(refused, "raise\npractice\n"), Delivery::Taken);
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[2], "raise\npractice\n");

    // A holder that does not carry a request out says so.
    holder.onRequest([](const QByteArray&) { return false; });
    EXPECT_EQ(sendServed(refused, "raise\n"), Delivery::NotTaken);

    // Once the holder is gone a request reaches no one, and harms no one.
    holder.release();
    EXPECT_EQ(sendServed(refused, "raise\n"), Delivery::NotTaken);
    QTest::qWait(50);
    EXPECT_EQ(received.size(), 3);
}

// A request that came in while the holder was closing is answered, never left unread while its
// sender counts it as passed on.
TEST(InstanceLock, ARequestQueuedAtTheCloseIsToldNoOneTookIt)
{
    CountingHolder counting;
    InstanceLock& holder = counting.lock;
    const int& carriedOut = counting.carriedOut;
    ASSERT_TRUE(holder.tryAcquire());
    InstanceLock refused(kName);
    ASSERT_FALSE(refused.tryAcquire());

    auto sent = std::async(std::launch::async, [&] { return refused.sendToHolder("raise\nshow\n2*3"); });
    std::this_thread::sleep_for(300ms);  // queued, not read: this thread serves no events
    holder.stopListening();
    EXPECT_EQ(sent.get(), Delivery::NotTaken);
    QTest::qWait(20);
    EXPECT_EQ(carriedOut, 0);
}

// A flood of requests is read a few at a time, so the event loop gets on with its other work.
TEST(InstanceLock, AFloodIsReadAFewRequestsAtATime)
{
    CountingHolder counting;
    InstanceLock& holder = counting.lock;
    const int& carriedOut = counting.carriedOut;
    ASSERT_TRUE(holder.tryAcquire());
    // As many as the socket's queue takes (net.unix.max_dgram_qlen: 10 unless raised).
    int queued = 0;
    while (queued < 100 && sendBare(holder, "raise\n") >= 0)
        ++queued;
    ASSERT_GT(queued, InstanceLock::kRequestsPerTurn);
    QCoreApplication::processEvents();
    EXPECT_GT(carriedOut, 0);
    EXPECT_LE(carriedOut, InstanceLock::kRequestsPerTurn);
    for (int i = 0; i < 1000 && carriedOut < queued; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(carriedOut, queued);
}

// A runtime folder whose path leaves no room for the socket's address is passed over for one
// where a second start can reach the holder.
TEST(InstanceLock, ALongRuntimePathIsPassedOverForOneWithAChannel)
{
    Folders folders;
    const QString deep = testsupport::testDir() + "/runtime-" + QString(100, 'r');
    makeFolder(deep, 0700);
    ScopedEnv runtime("XDG_RUNTIME_DIR", deep);
    InstanceLock holder(kName);
    holder.onRequest([](const QByteArray&) { return true; });
    ASSERT_TRUE(holder.tryAcquire());
    EXPECT_EQ(holder.path(), temporaryLock());
    EXPECT_TRUE(holder.channelProblem().isEmpty()) << holder.channelProblem().toStdString();
    InstanceLock refused(kName);
    ASSERT_FALSE(refused.tryAcquire());
    EXPECT_EQ(sendServed(refused, "raise\n"), Delivery::Taken);
}
