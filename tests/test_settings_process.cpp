// Saving the settings as a real process: a folder that cannot be written (the file is then
// overwritten in place, and a kill at any instant of that leaves it whole), a store that cannot
// be written at all, a full disk, and lock files left beside the store that cannot be removed.

#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;

QString configFolder() { return testsupport::testDir() + "/config/Orbane"; }

// Permissions only bind an ordinary user, so as root the program runs as nobody.
class SettingsProcess : public testing::Test {
protected:
    void SetUp() override
    {
        m_asNobody = ::geteuid() == 0;
        if (m_asNobody && QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "setpriv is needed to drop root";
        QDir().mkpath(configFolder());
        // Private, or Qt takes a runtime folder shared with every other test.
        QDir().mkpath(runtimeDir());
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString runtimeDir() const { return testsupport::testDir() + "/runtime"; }

    // Hands the test's folders to the user the program runs as.
    void giveAway(const QStringList& paths) const
    {
        ::chmod(testsupport::testDir().toLocal8Bit(), 0755);
        if (!m_asNobody)
            return;
        for (const QString& path : paths)
            [[maybe_unused]] int ignored = ::chown(path.toLocal8Bit(), kNobody, kNobody);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
        env.insert("HOME", testsupport::testDir());
        // Should the runtime folder not do for the lock, the next place is in the test's folder too.
        QDir().mkpath(testsupport::testDir() + "/tmp");
        env.insert("TMPDIR", testsupport::testDir() + "/tmp");
        return env;
    }

    // As this test's user (nobody when the test runs as root).
    void start(QProcess& program) const
    {
        program.setProcessEnvironment(environment());
        const QString binary = KESTRIN_BINARY_DIR "/kestrin";
        if (m_asNobody)
            program.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", binary});
        else
            program.start(binary, {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // Until the program has taken its single-instance lock (it writes its pid into the file):
    // from then on the settings are read and a close ends in a save.
    bool waitUntilRunning(QProcess& program) const
    {
        const QByteArray pid = QByteArray::number(program.processId()) + '\n';
        for (int i = 0; i < 2000 && program.state() == QProcess::Running; ++i) {
            QFile lock(runtimeDir() + "/KestrinInstance.lock");
            if (lock.open(QIODevice::ReadOnly) && lock.readAll() == pid)
                return true;
            QThread::msleep(5);
        }
        return false;
    }

    // Starts the program, lets it come up, asks it to end; its standard error.
    QString runAndTerminate()
    {
        QProcess program;
        start(program);
        QThread::msleep(1500);
        EXPECT_EQ(program.state(), QProcess::Running);
        program.terminate();
        // A stale store lock held the exit for about half a minute.
        EXPECT_TRUE(program.waitForFinished(15000)) << "the exit stalled";
        EXPECT_EQ(program.exitCode(), 0);
        return QString::fromLocal8Bit(program.readAllStandardError());
    }

    static QString stored(const QString& key)
    {
        return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    bool m_asNobody = false;
};
}  // namespace

TEST_F(SettingsProcess, WritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    writeFile(testsupport::settingsFile(), "[Velmo]\nScaleRev=256\n");
    giveAway({testsupport::testDir() + "/config", configFolder(), testsupport::settingsFile(), runtimeDir()});
    ::chmod(configFolder().toLocal8Bit(), 0555);
    const QString errors = runAndTerminate();
    ::chmod(configFolder().toLocal8Bit(), 0755);
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
    EXPECT_EQ(stored("Memory/Memory10"), "0,3150000");
    EXPECT_FALSE(errors.contains("could not be saved")) << errors.toStdString();
}

TEST_F(SettingsProcess, StoreThatCannotBeWrittenIsReportedWithItsFile)
{
    writeFile(testsupport::settingsFile(), "[Velmo]\nScaleRev=256\n");
    giveAway({testsupport::testDir() + "/config", runtimeDir()});  // folder and file stay root's
    ::chmod(testsupport::settingsFile().toLocal8Bit(), 0444);
    ::chmod(configFolder().toLocal8Bit(), 0555);
    if (!m_asNobody && ::access(testsupport::settingsFile().toLocal8Bit(), W_OK) == 0)
        GTEST_SKIP() << "this user can write anything";
    const QString errors = runAndTerminate();
    ::chmod(configFolder().toLocal8Bit(), 0755);
    EXPECT_TRUE(errors.contains("could not be saved to " + testsupport::settingsFile())) << errors.toStdString();
    EXPECT_TRUE(errors.contains("permission denied")) << errors.toStdString();
}

TEST_F(SettingsProcess, EmptyStoreLockOfAKilledProgramDoesNotHoldTheExit)
{
    const QString lock = testsupport::settingsFile() + ".lock";
    writeFile(lock, {});  // just now: not yet old enough for the store to call it stale
    giveAway({testsupport::testDir() + "/config", configFolder(), lock, runtimeDir()});
    runAndTerminate();
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
}

namespace {
// Whether this test may mount a file system of its own in a mount namespace of its own.
bool canMountPrivately()
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        return false;
    QProcess probe;
    probe.start("unshare", {"--mount", "--propagation", "private", "sh", "-c",
                            "mount -t tmpfs kestrin-probe /mnt && umount /mnt"});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

const QByteArray kOldSettings = "[Velmo]\nScaleRev=256\nSlidePos=1000000\n; the settings of an earlier run\n";
}  // namespace

// The disk is full when the settings are saved, both where a new file is made beside the old one
// and where the file is overwritten in place (a read-only folder): the save fails, says so, and
// the file keeps its old text byte for byte, nothing left beside it. The disk is a small tmpfs,
// mounted in a mount namespace of the program's own; where that cannot be done (not root), a
// file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) makes the write fail instead. In place on
// the tmpfs the old file is empty: a file of any length already holds the page that the new text
// is written into, and so is saved, full disk or not.
TEST_F(SettingsProcess, FullDiskLeavesTheOldFileByteForByte)
{
    const QString file = testsupport::settingsFile();
    const QString before = testsupport::testDir() + "/before.ini";
    const QString after = testsupport::testDir() + "/after.ini";
    writeFile(before, kOldSettings);
    const bool mounting = canMountPrivately();
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "writable folder");
        QFile::remove(after);
        QProcess program;
        QString reason;
        if (mounting) {
            // The mount lives as long as the program's namespace: what is left is copied out.
            const char* script = R"sh(
                set -e
                folder=$1 before=$2 after=$3 readonly=$4 runtime=$5; shift 5
                mount -t tmpfs -o size=64k kestrin-full-disk "$folder"
                cp "$before" "$folder/kestrin.ini"
                [ "$readonly" = 1 ] && : > "$folder/kestrin.ini"
                cat /dev/zero > "$folder/filler" 2>/dev/null || true
                if [ "$readonly" = 1 ]; then
                    chown 65534:65534 "$folder" "$folder/kestrin.ini" "$runtime"
                    chmod 555 "$folder"
                    set -- setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
                fi
                "$@" & program=$!
                sleep 1
                kill -TERM $program
                set +e
                wait $program
                status=$?
                cp "$folder/kestrin.ini" "$after"
                ls -A "$folder" > "$after.list"
                exit $status)sh";
            ::chmod(testsupport::testDir().toLocal8Bit(), 0755);
            program.setProcessEnvironment(environment());
            program.start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script, "sh", configFolder(),
                                      before, after, readOnlyFolder ? "1" : "0", runtimeDir(),
                                      KESTRIN_BINARY_DIR "/kestrin"});
            reason = "no space left on device";
        } else {
            ::chmod(configFolder().toLocal8Bit(), 0755);
            writeFile(file, kOldSettings);
            if (readOnlyFolder)
                ::chmod(configFolder().toLocal8Bit(), 0555);
            const auto limit = rlim_t(kOldSettings.size() + 100);  // the new text is longer
            program.setProcessEnvironment(environment());
            program.setChildProcessModifier([limit] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit size{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &size);
            });
            program.start(KESTRIN_BINARY_DIR "/kestrin", {});
            ASSERT_TRUE(program.waitForStarted(10000));
            QThread::msleep(1000);
            program.terminate();
            reason = "file too large";
        }
        ASSERT_TRUE(program.waitForFinished(20000)) << "the exit stalled";
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
        if (mounting) {
            EXPECT_EQ(readFile(after), readOnlyFolder ? QByteArray() : kOldSettings);
            EXPECT_EQ(readFile(after + ".list"), "filler\nkestrin.ini\n") << "something left beside the file";
        } else {
            EXPECT_EQ(readFile(file), kOldSettings);
            EXPECT_EQ(QDir(configFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                      QStringList{"kestrin.ini"});
            ::chmod(configFolder().toLocal8Bit(), 0755);
        }
        EXPECT_TRUE(errors.contains("could not be saved to " + file + ": " + reason)) << errors.toStdString();
    }
}

// The folder is read-only and the file writable, so the save overwrites the file in place.
// Killed (SIGKILL) at instants spread over the whole of its exit, the file holds the old text or
// the new one, whole: never empty, never a part, never a mix. The old text is shorter than the
// new in one round and longer in the other (comments the save drops), so the padding and the
// cut that follow the write are both killed in.
TEST_F(SettingsProcess, InPlaceSaveKilledAtAnyInstantLeavesTheFileWhole)
{
    QByteArray longer = kOldSettings;
    while (longer.size() < 1500)
        longer += "; a comment the save drops\n";
    const QString file = testsupport::settingsFile();
    writeFile(file, kOldSettings);
    giveAway({testsupport::testDir() + "/config", configFolder(), file, runtimeDir()});
    ::chmod(configFolder().toLocal8Bit(), 0555);
    for (const QByteArray& old : {kOldSettings, longer}) {
        SCOPED_TRACE(old.size());
        // The new text, and how long an exit takes, from a run left to end.
        writeFile(file, old);
        QProcess whole;
        start(whole);
        ASSERT_TRUE(waitUntilRunning(whole));
        QElapsedTimer exit;
        exit.start();
        whole.terminate();
        ASSERT_TRUE(whole.waitForFinished(15000));
        const qint64 exitMicroseconds = exit.nsecsElapsed() / 1000;
        const QByteArray saved = readFile(file);
        ASSERT_TRUE(saved.contains("ScaleRev=257\n") && saved.contains("Histry16=16.00000\n")) << saved.data();
        EXPECT_EQ(QFileInfo(file).ownerId(), m_asNobody ? kNobody : ::geteuid()) << "not the same file";

        for (int run = 0; run < 12; ++run) {
            writeFile(file, old);
            QProcess killed;
            start(killed);
            ASSERT_TRUE(waitUntilRunning(killed));
            const auto pid = pid_t(killed.processId());
            ASSERT_GT(pid, 0);
            const auto instant = QRandomGenerator::global()->bounded(exitMicroseconds + 1);
            ::kill(pid, SIGTERM);
            QThread::usleep(static_cast<unsigned long>(instant));
            ::kill(pid, SIGKILL);
            ASSERT_TRUE(killed.waitForFinished(10000));
            // A kill between the write and the cut leaves the new text with the blank lines
            // that padded it: whole, and read as the new text.
            const QByteArray now = readFile(file);
            const bool padded = now.startsWith(saved) && now.mid(saved.size()).count('\n') == now.size() - saved.size();
            EXPECT_TRUE(now == old || padded)
                << "killed " << instant << " us into an exit of " << exitMicroseconds << " us: " << now.size()
                << " bytes:\n" << now.left(300).data();
        }
    }
    ::chmod(configFolder().toLocal8Bit(), 0755);
}

// Lock files beside the store that no one can remove (the folder is read-only): a dead
// program's, another machine's, an empty one, a folder in its place. Each costs the exit a
// moment at most, and the settings are saved all the same.
TEST_F(SettingsProcess, LockFilesNoOneCanRemoveDelayTheExitAMomentAtMost)
{
    const QString file = testsupport::settingsFile();
    const QString lock = file + ".lock";
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"a dead program's", [&] { writeFile(lock, "2147483646\nkestrin\n" + QSysInfo::machineHostName().toUtf8() + "\n"); }},
        {"another machine's", [&] { writeFile(lock, "4242\nkestrin\notherhost\n"); }},
        {"an empty one", [&] { writeFile(lock, ""); }},
        {"a folder", [&] { QDir().mkpath(lock + "/x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(configFolder().toLocal8Bit(), 0755);
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        writeFile(file, kOldSettings);
        c.leave();
        giveAway({testsupport::testDir() + "/config", configFolder(), file, runtimeDir()});
        ::chmod(configFolder().toLocal8Bit(), 0555);

        QProcess program;
        start(program);
        ASSERT_TRUE(waitUntilRunning(program));
        QElapsedTimer exit;
        exit.start();
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(20000)) << "the exit stalled";
        EXPECT_LT(exit.elapsed(), 5000) << "the exit waited " << exit.elapsed() << " ms";
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(stored("Velmo/ScaleRev"), "257") << program.readAllStandardError().data();
        EXPECT_TRUE(QFileInfo::exists(lock)) << "someone else's lock was removed";
    }
    ::chmod(configFolder().toLocal8Bit(), 0755);
}
