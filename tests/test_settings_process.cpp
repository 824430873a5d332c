// Saving the settings at exit as a real process: a folder that cannot be written, a store
// that cannot be written at all, and a lock file left empty by a killed program.

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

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

    // Starts the program, lets it come up, asks it to end; its standard error.
    QString runAndTerminate()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
        env.insert("HOME", testsupport::testDir());
        QProcess program;
        program.setProcessEnvironment(env);
        const QString binary = KESTRIN_BINARY_DIR "/kestrin";
        if (m_asNobody)
            program.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", binary});
        else
            program.start(binary, {});
        EXPECT_TRUE(program.waitForStarted(10000));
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
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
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
