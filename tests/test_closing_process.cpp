// Closing the real program while a menu or a dialog is open, on a real X server (Xvfb),
// driven by xdotool as a user would. Skipped where either is missing.

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {
struct Step {
    const char* what;  // "key KEYS" or "click X Y BUTTON" (window coordinates)
};

struct CloseCase {
    const char* name;
    std::vector<Step> steps;
    int signal;
    const char* shows = nullptr;  // title of the window the steps open, where it has one
};

class ClosingProcess : public testing::TestWithParam<CloseCase> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        m_xvfb.setProgram("Xvfb");
        m_xvfb.setArguments({"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        m_xvfb.start();
        ASSERT_TRUE(m_xvfb.waitForReadyRead(10000)) << "Xvfb did not start";
        m_display = ":" + QString::fromLatin1(m_xvfb.readAllStandardOutput()).trimmed();
        ASSERT_FALSE(xdotool({"getdisplaygeometry"}).isEmpty()) << "Xvfb is not reachable at " << m_display.toStdString();
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_RUNTIME_DIR", testsupport::testDir() + "/runtime");
        env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
        return env;
    }

    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start("xdotool", arguments);
        tool.waitForFinished(10000);
        return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    }

    // The window's place on the screen, once it is mapped.
    QPoint windowPlace()
    {
        for (int i = 0; i < 300 && !m_program.waitForFinished(0); ++i) {  // a loaded machine may take long to map it
            const QString id = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId()),
                                        "--name", "Kestrin"})
                                   .section('\n', 0, 0);
            if (!id.isEmpty()) {
                int x = -1, y = -1;
                for (const QString& line : xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
                    if (line.startsWith("X="))
                        x = line.mid(2).toInt();
                    if (line.startsWith("Y="))
                        y = line.mid(2).toInt();
                }
                return {x, y};
            }
            QThread::msleep(100);
        }
        return {-1, -1};
    }

    // The program's mapped windows, popups included.
    int visibleWindows() const
    {
        const QString ids = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())});
        return ids.isEmpty() ? 0 : int(ids.split('\n').size());
    }

    QProcess m_xvfb;
    QProcess m_program;
    QString m_display;
};

QString stored(const QString& key)
{
    return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
}
}  // namespace

TEST_P(ClosingProcess, EndsWhatIsOpenAndWritesTheSettings)
{
    const CloseCase& c = GetParam();
    // Private, or Qt takes a runtime folder shared with every other test.
    QDir().mkpath(testsupport::testDir() + "/runtime");
    QFile::setPermissions(testsupport::testDir() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_program.setProcessEnvironment(environment());
    QPoint window(-1, -1);
    QString said;
    // Now and then, with several servers starting and stopping at once, a client's connection to
    // a running Xvfb is refused; that is the test bed's fault, so the start is tried again.
    for (int attempt = 0; attempt < 3 && window == QPoint(-1, -1); ++attempt) {
        m_program.start(KESTRIN_BINARY_DIR "/kestrin", {});
        ASSERT_TRUE(m_program.waitForStarted(10000));
        window = windowPlace();
        said = QString::fromLocal8Bit(m_program.readAllStandardError());
        if (window == QPoint(-1, -1) && !said.contains("could not connect to display"))
            break;
    }
    ASSERT_NE(window, QPoint(-1, -1)) << "no window: " << said.toStdString();
    QThread::msleep(300);  // the first paint
    const int windowsBefore = visibleWindows();
    for (const Step& step : c.steps) {
        const QStringList words = QString(step.what).split(' ');
        if (words[0] == "click") {
            const QPoint at = window + QPoint(words[1].toInt(), words[2].toInt());
            xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
            QThread::msleep(100);
            const int before = visibleWindows();
            xdotool({"click", words[3]});
            for (int i = 0; i < 50 && visibleWindows() <= before; ++i)  // every click here opens a menu
                QThread::msleep(100);
        } else {
            xdotool(QStringList{"key", "--delay", "60"} + words.mid(1));
        }
        QThread::msleep(300);
    }
    ASSERT_EQ(m_program.state(), QProcess::Running);
    for (int i = 0; i < 50 && visibleWindows() <= windowsBefore; ++i)
        QThread::msleep(100);
    EXPECT_GT(visibleWindows(), windowsBefore) << "the steps opened nothing";
    if (c.shows) {
        ASSERT_FALSE(xdotool({"search", "--onlyvisible", "--name", c.shows}).isEmpty()) << c.shows << " did not open";
    }
    ::kill(static_cast<pid_t>(m_program.processId()), c.signal);
    ASSERT_TRUE(m_program.waitForFinished(10000)) << "did not end";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(m_program.exitCode(), 0) << c.name;
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257") << "settings not written";
    EXPECT_EQ(stored("Memory/Memory10"), "0,3150000");
}

// The first menu of the bar opens by a click; Left from there wraps to the Help menu, whose
// first item is highlighted.
INSTANTIATE_TEST_SUITE_P(
    OpenAtClose, ClosingProcess,
    testing::Values(CloseCase{"ContextMenu", {{"click 150 120 3"}}, SIGTERM},
                    CloseCase{"ContextMenuHangup", {{"click 150 120 3"}}, SIGHUP},
                    CloseCase{"MenuBarMenu", {{"click 12 8 1"}}, SIGTERM},
                    CloseCase{"AboutBox", {{"click 12 8 1"}, {"key Left Down Return"}}, SIGTERM,
                             "Version Information"},
                    CloseCase{"AboutBoxInterrupt", {{"click 12 8 1"}, {"key Left Down Return"}}, SIGINT,
                             "Version Information"},
                    CloseCase{"HelpWindow", {{"click 12 8 1"}, {"key Left Return"}}, SIGTERM,
                             "Kestrin Help"}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });
