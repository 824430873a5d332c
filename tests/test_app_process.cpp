// The real program as separate processes: single instance, termination, settings written,
// and what an earlier run or another user may have left in the way.

#include "platform/instance_lock.h"
#include "test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QString runtimeDir() { return testsupport::testDir() + "/runtime"; }
QString runtimeLock() { return runtimeDir() + "/KestrinInstance.lock"; }

// Every folder the program may use lies inside this test's folder.
QProcessEnvironment programEnvironment()
{
    QDir().mkpath(testsupport::testDir() + "/tmp");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtimeDir());
    env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
    env.insert("XDG_CACHE_HOME", testsupport::testDir() + "/cache");
    env.insert("TMPDIR", testsupport::testDir() + "/tmp");
    return env;
}

// The program starts with the termination signals delivered, whatever this test inherited;
// or with one of them ignored, as under nohup.
void start(QProcess& process, int ignoredSignal = 0, const QStringList& arguments = {})
{
    process.setProcessEnvironment(programEnvironment());
    process.setChildProcessModifier([ignoredSignal] {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            ::signal(sig, sig == ignoredSignal ? SIG_IGN : SIG_DFL);
            sigaddset(&set, sig);
        }
        ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    });
    process.start(KESTRIN_BINARY_DIR "/kestrin", arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
}

// Whether the process holds a kernel lock on the file at path, as the kernel lists it.
bool holdsLock(const QProcess& process, const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = QByteArray::number(process.processId());
    const QByteArray inode = ':' + QByteArray::number(qulonglong(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype i = fields.indexOf("FLOCK");
        if (i >= 0 && i + 4 < fields.size() && fields[i + 3] == pid && fields[i + 4].endsWith(inode))
            return true;
    }
    return false;
}

// Polls until the process has taken the single-instance lock: the moment it exists.
bool waitForLock(QProcess& process, const QString& path = runtimeLock())
{
    for (int i = 0; i < 20000; ++i) {
        if (holdsLock(process, path))
            return true;
        if (process.waitForFinished(0))
            return false;
        QThread::usleep(500);
    }
    return false;
}

QString stored(const QString& key)
{
    return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
}

// Every key an exit writes that the store lacks, one after another.
std::string missingKeys()
{
    QStringList keys;
    for (const char* key : {"Xpos", "Ypos", "TopWin", "SlideRev", "SinNum", "Unit", "RightClick", "Language",
                            "SlidePos", "CursorPos", "NumFoucs", "NumberVariable", "CxSize", "ScaleRev"})
        keys << QString("Velmo/") + key;
    for (int n = 1; n <= 10; ++n)
        keys << QString::asprintf("Memory/Memory%02d", n);
    for (int n = 1; n <= 8; ++n)
        keys << QString::asprintf("EditBox/Cont%02d", n);
    for (int n = 1; n <= 16; ++n)
        keys << QString::asprintf("EditBox/Histry%02d", n);
    const QSettings store(testsupport::settingsFile(), QSettings::IniFormat);
    QStringList missing;
    for (const QString& key : keys) {
        if (!store.contains(key))
            missing << key;
    }
    return missing.join(' ').toStdString();
}

// Ends a running copy as a user's session would, and expects a clean end.
void terminate(QProcess& process)
{
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}
}  // namespace

TEST(AppProcess, SecondCopyEndsAtOnceAndFirstRunsOn)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(waitForLock(first));

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000)) << "second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);

    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();  // SIGTERM closes the window as the user would
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
    EXPECT_EQ(stored("Velmo/SlidePos"), "3150000");
    EXPECT_EQ(stored("Memory/Memory10"), "0,3150000");
    EXPECT_EQ(stored("EditBox/Histry16"), "16.00000");
}

// `kestrin --show` while the running copy is on its way out (here held up by a lock beside the
// store that it waits for) is not handed to a copy that no longer reads: it waits for that copy
// to end and runs itself. A bare start is not held up.
TEST(AppProcess, AStartWithARequestOutlivesACopyOnItsWayOut)
{
    const QString writeLock = testsupport::settingsFile() + ".lock";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(writeLock).path()));
    writeFile(writeLock, "4242\nkestrin\notherhost\n");
    QProcess first;
    start(first);
    ASSERT_TRUE(waitForLock(first));
    first.terminate();
    QThread::msleep(300);  // the window is closed; the last save waits for the lock

    QProcess bare, asking;
    start(bare);
    start(asking, 0, {"--show", "2*3"});
    ASSERT_TRUE(bare.waitForFinished(10000));
    EXPECT_EQ(bare.exitCode(), 0);
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(waitForLock(asking)) << asking.readAllStandardError().toStdString();
    EXPECT_EQ(asking.state(), QProcess::Running);
    terminate(asking);
}

TEST(AppProcess, StartsAgainAfterTheFirstCopyWasKilled)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(waitForLock(first));
    first.kill();
    first.waitForFinished(10000);

    QProcess again;
    start(again);
    QThread::msleep(1500);
    EXPECT_EQ(again.state(), QProcess::Running) << "a dead copy's lock must not block a start";
    again.terminate();
    again.waitForFinished(10000);
}

TEST(AppProcess, TerminationRequestTheMomentTheLockIsTakenEndsCleanly)
{
    // The window does not exist yet; the request closes it as soon as it does.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        QFile::remove(testsupport::settingsFile());
        QProcess program;
        start(program);
        ASSERT_TRUE(waitForLock(program));
        ASSERT_GT(program.processId(), 0);  // kill(0) would signal this test's whole process group
        ::kill(pid_t(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal";
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(missingKeys(), "");
        EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
    }
}

TEST(AppProcess, SignalIgnoredAtStartStaysIgnored)
{
    QProcess program;
    start(program, SIGHUP);  // nohup kestrin
    ASSERT_TRUE(waitForLock(program));
    ASSERT_GT(program.processId(), 0);
    ::kill(pid_t(program.processId()), SIGHUP);
    EXPECT_FALSE(program.waitForFinished(1000)) << "ended by a hang-up it was started to ignore";
    terminate(program);
}

TEST(AppProcess, StartsOverWhateverAnEarlierRunLeft)
{
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"garbage files",
         [] {
             writeFile(runtimeLock(), "4242\nkestrin\notherhost\n\xff\x01");
             writeFile(runtimeDir() + "/KestrinInstance.socket", QByteArray("\0\0junk", 6));
         }},
        {"folders", [] {
             QDir().mkpath(runtimeLock() + "/x");
             QDir().mkpath(runtimeDir() + "/KestrinInstance.socket/x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(runtimeDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(runtimeDir()));
        ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
        c.leave();

        QProcess first;
        start(first);
        ASSERT_TRUE(waitForLock(first)) << "did not start";
        QProcess second;
        start(second);
        EXPECT_TRUE(second.waitForFinished(20000)) << "a second copy still ends";
        EXPECT_EQ(first.state(), QProcess::Running);
        terminate(first);
    }
}

TEST(AppProcess, EndsAndSavesOverWhateverAnEarlierWriteLeft)
{
    // QSettings' own lock file beside the store, as a crash or another machine may leave it.
    const QString writeLock = testsupport::settingsFile() + ".lock";
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(writeLock + "/x"); }},
        {"an empty file", [&] { writeFile(writeLock, ""); }},
        {"another host's, just made", [&] { writeFile(writeLock, "4242\nkestrin\notherhost\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QFileInfo(writeLock).path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(writeLock).path()));
        c.leave();

        QProcess program;
        start(program);
        ASSERT_TRUE(waitForLock(program));
        terminate(program);
        EXPECT_EQ(missingKeys(), "");
    }
}

TEST(AppProcess, ALockInAFolderOthersCanWriteDoesNotBlock)
{
    // Another user's copy holds the lock in a runtime folder everyone can write.
    ASSERT_TRUE(QDir().mkpath(runtimeDir()));
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0777);
    const int other = ::open(QFile::encodeName(runtimeLock()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    QProcess program;
    start(program);
    const QString ours = testsupport::testDir() + QString("/tmp/kestrin-%1/KestrinInstance.lock").arg(geteuid());
    EXPECT_TRUE(waitForLock(program, ours)) << "did not start, or locked elsewhere";
    EXPECT_EQ(program.state(), QProcess::Running);
    terminate(program);
    ::close(other);
}

TEST(AppProcess, UnquotedTextsWithCommasSurviveARun)
{
    QDir().mkpath(QFileInfo(testsupport::settingsFile()).path());
    writeFile(testsupport::settingsFile(),
              "[Velmo]\nScaleRev=257\n"
              "[Memory]\nMemory05=5,2874310\n"
              "[EditBox]\nCont08=1,25=x\nHistry03=1,5\n");
    QProcess program;
    start(program);
    ASSERT_TRUE(waitForLock(program));
    terminate(program);
    EXPECT_EQ(stored("Memory/Memory05"), "5,2874310");
    EXPECT_EQ(stored("EditBox/Cont08"), "1,25=x");
    EXPECT_EQ(stored("EditBox/Histry03"), "1,5");
    EXPECT_EQ(stored("Memory/Memory04"), "0,3150000");
}

// A refused start writes nothing: what it read may already be older than what the running copy
// saves next. The running copy here is the test, holding the lock; the store holds values the
// program would write otherwise, and stays byte for byte, on the same file, not written.
TEST(AppProcess, RefusedStartLeavesTheFileUntouched)
{
    ASSERT_TRUE(QDir().mkpath(runtimeDir()));
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
    const int holder = ::open(QFile::encodeName(runtimeLock()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    QDir().mkpath(QFileInfo(testsupport::settingsFile()).path());
    const QByteArray before = "[Velmo]\nScaleRev=256\nNumFoucs=0\nSinNum=7\n";
    writeFile(testsupport::settingsFile(), before);
    struct stat was {};
    ASSERT_EQ(::stat(QFile::encodeName(testsupport::settingsFile()).constData(), &was), 0);

    QProcess refused;
    start(refused);
    ASSERT_TRUE(refused.waitForFinished(10000)) << "the refused copy did not end";
    EXPECT_EQ(refused.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(refused.exitCode(), 0);
    QFile file(testsupport::settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    struct stat now {};
    ASSERT_EQ(::stat(QFile::encodeName(testsupport::settingsFile()).constData(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
    EXPECT_EQ(QDir(QFileInfo(testsupport::settingsFile()).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"kestrin.ini"});
    ::close(holder);
}

// With no HOME, no XDG_RUNTIME_DIR and a TMPDIR that gives no folder, the lock still finds a
// folder of this user alone (made in /tmp, mode 700), and a second copy is refused. /tmp is a
// fresh tmpfs of the test's own (a mount namespace), so no real /tmp is touched; skipped where
// that cannot be had (not root). TMPDIR names a file rather than nothing: with a TMPDIR that is
// gone, Qt itself makes its runtime folder at /runtime-root, outside anything the test can
// mount; for the lock the two are the same, a temporary folder that cannot hold it.
TEST(AppProcess, TwoCopiesNeverRunWithoutHomeRuntimeOrTemporaryFolder)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty() ||
        QStandardPaths::findExecutable("flock").isEmpty())
        GTEST_SKIP() << "root, unshare and flock are needed for a /tmp of the test's own";
    // The test's folder (which may lie in /tmp) is carried over into the new /tmp, and the program
    // with it: its build folder may lie in /tmp too.
    const char* script = R"sh(
        mkdir -p "$2/bin" && cp "$1" "$2/bin/kestrin" && set -- "$2/bin/kestrin" "$2"
        mount --bind "$2" /mnt && mount -t tmpfs kestrin-tmp /tmp && mkdir -p "$2" && mount --bind /mnt "$2" || exit 97
        unset HOME XDG_RUNTIME_DIR XDG_CACHE_HOME
        export TMPDIR="$2/not-a-folder"
        touch "$TMPDIR"
        lock=/tmp/kestrin-$(id -u)/KestrinInstance.lock
        "$1" & first=$!
        for i in $(seq 200); do
            [ -e "$lock" ] && ! flock -n "$lock" true && break
            sleep 0.05
        done
        timeout 20 "$1"
        echo "second=$?"
        kill -0 $first && echo "first=running"
        echo "folder=$(stat -c %a "${lock%/*}")"
        kill -TERM $first
        wait $first
        echo "first=$?")sh";
    QProcessEnvironment env = programEnvironment();
    env.insert("HOME", "/gone/home");  // unset by the script; set here only so nothing leaks out
    QProcess run;
    run.setProcessEnvironment(env);
    run.start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script, "sh", KESTRIN_BINARY_DIR "/kestrin",
                                 testsupport::testDir()});
    ASSERT_TRUE(run.waitForFinished(60000));
    if (run.exitCode() == 97)
        GTEST_SKIP() << "no tmpfs could be mounted here";
    const QString said = QString::fromLocal8Bit(run.readAllStandardOutput());
    EXPECT_TRUE(said.contains("second=0\n")) << "the second copy ran: " << said.toStdString();
    EXPECT_TRUE(said.contains("first=running\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("folder=700\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("first=0\n")) << said.toStdString();
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257") << "the running copy's exit wrote nothing";
}

// Two processes of the user flood the running copy with requests; a termination request still
// gets its turn: the copy saves and ends while the flood goes on.
TEST(AppProcess, AFloodOfRequestsDoesNotKeepTheCopyFromEnding)
{
    QFile::remove(testsupport::settingsFile());
    QProcess program;
    start(program);
    ASSERT_TRUE(waitForLock(program));
    QThread::msleep(300);  // listening
    const QByteArray socketName = QFile::encodeName(runtimeDir() + "/KestrinInstance.socket");
    pid_t flooders[2] = {};
    for (pid_t& flooder : flooders) {
        flooder = ::fork();
        ASSERT_GE(flooder, 0);
        if (flooder == 0) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
            const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const time_t until = ::time(nullptr) + 30;
            while (::time(nullptr) < until)
                ::sendto(fd, "raise\n", 6, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
            ::_exit(0);
        }
    }
    QThread::msleep(500);
    program.terminate();
    const bool ended = program.waitForFinished(15000);
    for (pid_t flooder : flooders) {
        ::kill(flooder, SIGKILL);
        ::waitpid(flooder, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "the copy did not end under the flood";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(missingKeys(), "");
}

// A runtime folder too deep for a socket's address: the copy takes its lock where a second start
// can reach it, and `--show` is handed over at once.
TEST(AppProcess, ASecondStartReachesACopyWhoseRuntimeFolderIsDeep)
{
    const QString deep = testsupport::testDir() + "/runtime-" + QString(100, 'r');
    ASSERT_TRUE(QDir().mkpath(deep));
    ::chmod(QFile::encodeName(deep).constData(), 0700);
    QProcessEnvironment env = programEnvironment();
    env.insert("XDG_RUNTIME_DIR", deep);
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(KESTRIN_BINARY_DIR "/kestrin");
    const QString ours = testsupport::testDir() + QString("/tmp/kestrin-%1/KestrinInstance.lock").arg(geteuid());
    ASSERT_TRUE(waitForLock(first, ours)) << first.readAllStandardError().toStdString();

    QProcess asking;
    asking.setProcessEnvironment(env);
    asking.start(KESTRIN_BINARY_DIR "/kestrin", {"--show", "2*3"});
    ASSERT_TRUE(asking.waitForFinished(20000));
    EXPECT_EQ(asking.exitCode(), 0) << asking.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    terminate(first);
    EXPECT_FALSE(first.readAllStandardError().contains("cannot reach"));
}

// The running copy (here the test) closes with a start's request still unread: the start is
// told, takes the lock once the copy is gone, and does what it was asked itself, rather than
// ending as if its request had been passed on.
TEST(AppProcess, ARequestUnreadAtTheCloseIsNotLost)
{
    ASSERT_TRUE(QDir().mkpath(runtimeDir()));
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir()));
    InstanceLock holder(QStringLiteral("KestrinInstance"));
    ASSERT_TRUE(holder.tryAcquire());
    ASSERT_EQ(holder.path(), runtimeLock());

    QProcess asking;
    start(asking, 0, {"--show", "2*3"});
    QThread::msleep(1500);  // sent and waiting for an answer: this process serves no events
    holder.stopListening();
    holder.release();
    EXPECT_TRUE(waitForLock(asking)) << asking.readAllStandardError().toStdString();
    EXPECT_EQ(asking.state(), QProcess::Running);
    terminate(asking);
}

// A settings file that is a link to a file not made yet: the save makes the file the link names.
TEST(AppProcess, ALinkToAMissingSettingsFileIsWrittenThrough)
{
    const QString store = testsupport::settingsFile();
    const QString target = testsupport::testDir() + "/elsewhere/kestrin.ini";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).path()));
    QFile::remove(store);
    ASSERT_TRUE(QFile::link(target, store));
    QProcess program;
    start(program);
    ASSERT_TRUE(waitForLock(program));
    terminate(program);
    EXPECT_TRUE(QFileInfo(store).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(missingKeys(), "");
    EXPECT_FALSE(program.readAllStandardError().contains("could not be saved"));
}

// A new file of a save that was killed between its link and its rename is removed by the next
// save, once its process is gone; a live process's and other names stay.
TEST(AppProcess, ASaveRemovesNewFilesThatAKilledSaveLeft)
{
    const QString store = testsupport::settingsFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).path()));
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const QString left = store + QString(".new-%1-0").arg(gone);
    const QString live = store + QString(".new-%1-0").arg(::getpid());
    const QString other = store + ".new-backup";
    for (const QString& path : {left, live, other}) {
        writeFile(path, "[Velmo]\nScaleRev=257\n");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QProcess program;
    start(program);
    ASSERT_TRUE(waitForLock(program));
    terminate(program);
    EXPECT_EQ(missingKeys(), "");
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(live));
    EXPECT_TRUE(QFileInfo::exists(other));
}

// The face renderer's own options are not folders to write into.
TEST(AppProcess, RenderFaceAnswersHelpAndRefusesOptionsForItsFolder)
{
    const struct {
        QStringList arguments;
        int status;
        bool usageOnStdout;
    } cases[] = {{{"--help"}, 0, true}, {{"-h"}, 0, true}, {{"--scale"}, 2, false}, {{"-x", "--scale", "2"}, 2, false}};
    for (const auto& c : cases) {
        QProcess tool;
        tool.setProcessEnvironment(programEnvironment());
        tool.setWorkingDirectory(testsupport::testDir());
        tool.start(KESTRIN_BINARY_DIR "/render-face", c.arguments);
        ASSERT_TRUE(tool.waitForFinished(20000));
        EXPECT_EQ(tool.exitCode(), c.status) << c.arguments.join(' ').toStdString();
        const QByteArray said = c.usageOnStdout ? tool.readAllStandardOutput() : tool.readAllStandardError();
        EXPECT_TRUE(said.startsWith("usage: render-face")) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(testsupport::testDir() + '/' + c.arguments[0]));
    }
}
