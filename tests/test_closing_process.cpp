// Closing the real program on a real X server (Xvfb), driven as a user and a desktop would:
// signals and window manager requests while a menu or a dialog is open (xdotool, wmctrl under
// openbox), a window destroyed by another client, the X server going away, and a kill after a
// change. Each test is skipped where a tool it needs is missing.

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {
struct Step {
    const char* what;  // "key KEYS", "click X Y BUTTON" (opens a menu) or "press X Y" (window coordinates)
};

struct CloseCase {
    const char* name;
    std::vector<Step> steps;
    int signal;
    const char* shows = nullptr;  // title of the window the steps open, where it has one
};

// An X server of the test's own, the program on it and, where a test asks, a window manager.
class XSession : public testing::Test {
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
        // Private, or Qt takes a runtime folder shared with every other test.
        QDir().mkpath(testsupport::testDir() + "/runtime");
        QFile::setPermissions(testsupport::testDir() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        for (QProcess* process : {&m_program, &m_windowManager}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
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
        env.insert("HOME", testsupport::testDir());  // openbox keeps its files there
        return env;
    }

    QString run(const QString& tool, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        process.waitForFinished(10000);
        return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
    }
    // xdotool's answer; tried again when its connection to the server is refused.
    QString xdotool(const QStringList& arguments) const
    {
        for (int attempt = 0;; ++attempt) {
            QProcess tool;
            tool.setProcessEnvironment(environment());
            tool.start("xdotool", arguments);
            tool.waitForFinished(10000);
            if (attempt < 2 && tool.readAllStandardError().contains("Can't open display")) {
                QThread::msleep(200);
                continue;
            }
            return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
        }
    }

    // A request another client makes of the server; tried again when its connection is refused.
    bool request(const QString& tool, const QStringList& arguments) const
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            QProcess process;
            process.setProcessEnvironment(environment());
            process.start(tool, arguments);
            if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0)
                return true;
            QThread::msleep(200);
        }
        return false;
    }

    // Starts the program and waits for its window.
    void startProgram()
    {
        m_program.setProcessEnvironment(environment());
        QString said;
        // Now and then, with several servers starting and stopping at once, a client's connection
        // to a running Xvfb is refused; that is the test bed's fault, so the start is tried again.
        for (int attempt = 0; attempt < 3 && m_windowId.isEmpty(); ++attempt) {
            m_program.start(KESTRIN_BINARY_DIR "/kestrin", {});
            ASSERT_TRUE(m_program.waitForStarted(10000));
            findWindow();
            said = QString::fromLocal8Bit(m_program.readAllStandardError());
            if (m_windowId.isEmpty() && !said.contains("could not connect to display"))
                break;
        }
        ASSERT_FALSE(m_windowId.isEmpty()) << "no window: " << said.toStdString();
        QThread::msleep(300);  // the first paint
    }

    void findWindow()
    {
        for (int i = 0; i < 300 && !m_program.waitForFinished(0); ++i) {  // a loaded machine may take long to map it
            m_windowId = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId()),
                                  "--name", "^Kestrin$"})
                             .section('\n', 0, 0);
            if (!m_windowId.isEmpty())
                return;
            QThread::msleep(100);
        }
    }

    // The program's mapped windows, popups included.
    int visibleWindows() const
    {
        const QString ids = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())});
        return ids.isEmpty() ? 0 : int(ids.split('\n').size());
    }

    // The pointer to a place in the window: relative to the window itself, as a window manager's
    // frame leaves absolute places unreliable.
    void moveTo(int x, int y)
    {
        xdotool({"mousemove", "--window", m_windowId, QString::number(x), QString::number(y)});
        QThread::msleep(100);
    }

    // Runs the steps; a step that clicks waits for what the click opens.
    void runSteps(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            const QStringList words = QString(step.what).split(' ');
            if (words[0] == "click") {
                moveTo(words[1].toInt(), words[2].toInt());
                const int before = visibleWindows();
                xdotool({"click", words[3]});
                for (int i = 0; i < 50 && visibleWindows() <= before; ++i)  // every click here opens a menu
                    QThread::msleep(100);
            } else if (words[0] == "press") {
                moveTo(words[1].toInt(), words[2].toInt());
                xdotool({"click", "1"});
            } else {
                xdotool(QStringList{"key", "--delay", "60"} + words.mid(1));
            }
            QThread::msleep(300);
        }
    }

    // Runs the steps and waits until what they open is on the screen.
    void open(const std::vector<Step>& steps, const char* shows)
    {
        const int windowsBefore = visibleWindows();
        runSteps(steps);
        ASSERT_EQ(m_program.state(), QProcess::Running);
        for (int i = 0; i < 50 && visibleWindows() <= windowsBefore; ++i)
            QThread::msleep(100);
        EXPECT_GT(visibleWindows(), windowsBefore) << "the steps opened nothing";
        if (shows) {
            ASSERT_FALSE(xdotool({"search", "--onlyvisible", "--name", shows}).isEmpty()) << shows << " did not open";
        }
    }

    static bool haveWindowManager()
    {
        return !QStandardPaths::findExecutable("openbox").isEmpty() && !QStandardPaths::findExecutable("wmctrl").isEmpty();
    }

    // openbox on the server, managing windows before the program's comes. Like the program (see
    // startProgram), it is now and then refused a connection to a running Xvfb, and ends at once:
    // it is started again.
    void startWindowManager()
    {
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray said;
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_windowManager.start("openbox", {"--sm-disable"});
            ASSERT_TRUE(m_windowManager.waitForStarted(10000));
            for (int i = 0; i < 300 && !m_windowManager.waitForFinished(100); ++i) {
                if (run("wmctrl", {"-m"}).contains("Openbox"))
                    return;
            }
            said = m_windowManager.readAll();
            if (!said.contains("Failed to open the display"))
                break;
        }
        FAIL() << "openbox does not manage the display " << m_display.toStdString() << ": " << said.data();
    }

    // The program ended as a close ends it, within seconds.
    void expectCleanEnd(const char* what)
    {
        ASSERT_TRUE(m_program.waitForFinished(10000)) << what << ": did not end";
        const QByteArray said = m_program.readAllStandardError();
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << what << "\n" << said.data();
        EXPECT_EQ(m_program.exitCode(), 0) << what << "\n" << said.data();
    }

    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_program;
    QString m_display;
    QString m_windowId;
};

class ClosingProcess : public XSession, public testing::WithParamInterface<CloseCase> {};

QString stored(const QString& key)
{
    return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
}
}  // namespace

TEST_P(ClosingProcess, EndsWhatIsOpenAndWritesTheSettings)
{
    const CloseCase& c = GetParam();
    startProgram();
    open(c.steps, c.shows);
    // A program that is gone has no id; kill(0) would signal this test's whole process group.
    const auto pid = static_cast<pid_t>(m_program.processId());
    ASSERT_GT(pid, 0) << "the program ended before the signal";
    ::kill(pid, c.signal);
    expectCleanEnd(c.name);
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

namespace {
// A click on the cursor bar's right arrow: the cursor moves one step.
const std::vector<Step> kMoveTheCursor = {{"press 777 257"}};

// The cursor's place in the file is where that click left it, not home (nor missing).
void expectTheMoveSaved(const char* when)
{
    const QString cursor = stored("Velmo/CursorPos");
    EXPECT_FALSE(cursor.isEmpty()) << "nothing saved " << when;
    EXPECT_NE(cursor, "3150000") << "the move " << when << " is not in the file";
}
}  // namespace

// The window manager's close (wmctrl -c: _NET_CLOSE_WINDOW, which openbox turns into
// WM_DELETE_WINDOW) ends the program whatever is open over the window, a modal-looking About
// box included, with the settings as they were at that moment.
class WindowManagerClose : public XSession, public testing::WithParamInterface<CloseCase> {};

TEST_P(WindowManagerClose, EndsWhatIsOpenAndWritesTheSettings)
{
    const CloseCase& c = GetParam();
    if (!haveWindowManager())
        GTEST_SKIP() << "openbox and wmctrl are needed";
    ASSERT_NO_FATAL_FAILURE(startWindowManager());
    startProgram();
    runSteps(kMoveTheCursor);
    open(c.steps, c.shows);
    ASSERT_TRUE(request("wmctrl", {"-i", "-c", m_windowId}));
    expectCleanEnd(c.name);
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257") << "settings not written";
    expectTheMoveSaved("before the close");
}

INSTANTIATE_TEST_SUITE_P(
    OpenAtClose, WindowManagerClose,
    testing::Values(CloseCase{"AboutBox", {{"click 12 8 1"}, {"key Left Down Return"}}, 0, "Version Information"},
                    CloseCase{"HelpWindow", {{"click 12 8 1"}, {"key Left Return"}}, 0, "Kestrin Help"},
                    CloseCase{"MenuBarMenu", {{"click 12 8 1"}}, 0}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

using WindowSystemProcess = XSession;

// Another client destroys the window (XDestroyWindow): the program ends as on a close, with the
// settings written, and its single-instance lock goes with it.
TEST_F(WindowSystemProcess, WindowDestroyedFromOutsideEndsTheProgram)
{
    const QString tool = KESTRIN_BINARY_DIR "/x-window";
    if (!QFile::exists(tool))
        GTEST_SKIP() << "x-window (built where Xlib's headers are) is needed";
    startProgram();
    runSteps(kMoveTheCursor);
    ASSERT_TRUE(request(tool, {"destroy", m_windowId}));
    expectCleanEnd("destroyed");
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257") << "settings not written";
    expectTheMoveSaved("before the end");
}

// The X server goes away a moment after a change, before the change's save is due: Qt ends the
// program (exit status 1), and the change is saved on the way out.
TEST_F(WindowSystemProcess, LostDisplayKeepsTheLastChange)
{
    startProgram();
    runSteps(kMoveTheCursor);
    m_xvfb.kill();
    m_xvfb.waitForFinished(5000);
    ASSERT_TRUE(m_program.waitForFinished(10000)) << "the program outlived its display";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    expectTheMoveSaved("before the display went");
}

// Nothing can run at a kill -9: the settings saved a moment after the change are what remains.
TEST_F(WindowSystemProcess, ChangeIsInTheFileFiveSecondsLaterWhateverEndsTheProgram)
{
    startProgram();
    runSteps(kMoveTheCursor);
    QThread::msleep(5000);
    m_program.kill();
    m_program.waitForFinished(5000);
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
    expectTheMoveSaved("five seconds before the kill");
}
