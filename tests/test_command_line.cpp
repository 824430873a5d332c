// The command line: answers without a window, exit statuses, Qt's own options let through.

#include "app/command_line.h"
#include "test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// The exact --version output: the program name, the version from the build and a newline.
const QString kVersionLine = QStringLiteral("kestrin " KESTRIN_PROJECT_VERSION "\n");

// argv[0] is prepended as a real command line has it, and the settings path comes from a fixed
// lambda so the help text is predictable; nullopt means the program should go on to start.
std::optional<CommandLineAnswer> read(const QStringList& options)
{
    // The second argument is the name used in usage and error lines, which is why every message
    // starts with "kestrin".
    return readCommandLine(QStringList{"/usr/bin/kestrin"} + options, "kestrin",
                           [] { return QStringLiteral("/home/u/.config/Orbane/kestrin.ini"); });
}

// The real program, with no display to connect to: anything that made a QApplication on the
// xcb platform would abort instead of answering.
struct ProcessRun {
    // Stays -1 when the process did not end normally (see runWithoutDisplay), so a crash or a kill
    // never reads as a real status.
    int exitCode = -1;
    QString out, err;
};
// DISPLAY and WAYLAND_DISPLAY are removed and xcb is forced, so any path that built a QApplication
// would abort; the runtime and config folders point into the test folder, so whether the settings
// file appears can be checked there.
ProcessRun runWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", testsupport::testDir() + "/runtime");
    env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(KESTRIN_BINARY_DIR "/kestrin", arguments);
    // EXPECT rather than ASSERT, so a run that hangs still hands back its output for the caller's
    // checks.
    EXPECT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ProcessRun run;
    // The exit code is only kept for a normal exit; a signal leaves -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
}  // namespace

// Qt's options, in single and double dash forms, with separate and "=" values, pass through
// without an answer, so the program starts.
TEST(CommandLine, StartsWithNoArgumentsAndWithQtsOwnOptions)
{
    const QStringList cases[] = {
        {},
        {"-platform", "offscreen"},
        {"--platform=offscreen", "-style", "fusion"},
        {"-reverse", "-session", "1a2b3c"},
        {"-qwindowgeometry", "640x300+10+10", "-stylesheet=k.qss"},
    };
    for (const QStringList& options : cases)
        EXPECT_FALSE(read(options).has_value()) << options.join(' ').toStdString();
}

// Both the long and the short forms answer with status 0 and nothing on standard error.
TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput)
{
    for (const char* option : {"--version", "-v"}) {
        const auto answer = read({option});
        ASSERT_TRUE(answer.has_value()) << option;
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_EQ(answer->out, kVersionLine);
        EXPECT_TRUE(answer->err.isEmpty());
    }
    for (const char* option : {"--help", "-h"}) {
        const auto answer = read({option});
        ASSERT_TRUE(answer.has_value()) << option;
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_TRUE(answer->out.startsWith("Usage: kestrin [options]\n")) << answer->out.toStdString();
        // The path in the help is the one the lambda in read() supplied.
        EXPECT_TRUE(answer->out.contains("Settings: /home/u/.config/Orbane/kestrin.ini\n"));
        EXPECT_TRUE(answer->out.contains("--version"));
        // Qt's options are accepted but left out of the help text.
        EXPECT_FALSE(answer->out.contains("-platform")) << "Qt's options stay out of the help";
        EXPECT_TRUE(answer->err.isEmpty());
    }
    // Asked for both, the help answers.
    EXPECT_TRUE(read({"--version", "--help"})->out.startsWith("Usage:"));
}

// Every mistake gives status 2, empty standard output, a first error line prefixed with the
// program name, and the usage line second.
TEST(CommandLine, MistakesGiveOneErrorLineTheUsageAndStatusTwo)
{
    struct Case {
        QStringList options;
        QString error;
    };
    const Case cases[] = {
        {{"--bogus"}, "kestrin: Unknown option 'bogus'."},
        {{"-x"}, "kestrin: Unknown option 'x'."},
        {{"notes.txt"}, "kestrin: Unexpected argument 'notes.txt'."},
        {{"--version", "8"}, "kestrin: Unexpected argument '8'."},
        {{"-platform"}, "kestrin: Missing value after '-platform'."},
        {{"--help=yes"}, "kestrin: Unexpected value after '--help'."},
    };
    for (const Case& c : cases) {
        const auto answer = read(c.options);
        ASSERT_TRUE(answer.has_value()) << c.options.join(' ').toStdString();
        EXPECT_EQ(answer->exitCode, 2);
        EXPECT_TRUE(answer->out.isEmpty());
        const QStringList lines = answer->err.split('\n');
        // At least two lines are required before indexing lines[1].
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], c.error);
        EXPECT_EQ(lines[1], "Usage: kestrin [options]");
    }
}

// The real binary answers and exits before touching a display; were it to build a QApplication on
// xcb with no display, the process would abort instead.
TEST(CommandLineProcess, AnswersBeforeAnyWindowOrDisplay)
{
    const ProcessRun version = runWithoutDisplay({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, kVersionLine);

    const ProcessRun bogus = runWithoutDisplay({"--bogus"});
    EXPECT_EQ(bogus.exitCode, 2);
    EXPECT_TRUE(bogus.out.isEmpty());
    EXPECT_TRUE(bogus.err.startsWith("kestrin: Unknown option 'bogus'.\nUsage: kestrin [options]\n"))
        << bogus.err.toStdString();
}

// The settings path the help names must be the one testsupport::settingsFile() gives, and the real
// program must write that very file when it ends.
TEST(CommandLineProcess, HelpNamesTheFileTheProgramWrites)
{
    const ProcessRun help = runWithoutDisplay({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const QString prefix = "Settings: ";
    const qsizetype at = help.out.indexOf(prefix);
    ASSERT_GE(at, 0) << help.out.toStdString();
    // The path runs from just after "Settings: " to the end of that line.
    const QString named = help.out.mid(at + prefix.size()).section('\n', 0, 0);
    EXPECT_EQ(named, testsupport::settingsFile());

    // The program itself, closed as the user would, writes exactly there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen lets the program run its window without any display server.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", testsupport::testDir() + "/runtime");
    env.insert("XDG_CONFIG_HOME", testsupport::testDir() + "/config");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(KESTRIN_BINARY_DIR "/kestrin", {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString lock = testsupport::testDir() + "/runtime/KestrinInstance.lock";
    // Waits up to 200 rounds of 50 ms, ten seconds, for the single-instance lock to appear.
    for (int i = 0; i < 200 && !QFile::exists(lock); ++i)
        QThread::msleep(50);
    QThread::msleep(1000);  // the lock is taken before the window exists to close
    // terminate() sends SIGTERM on Unix; the program must still end normally and leave the
    // settings file behind.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(named)) << named.toStdString();
}

TEST(CommandLine, ShowTakesTheExpressionToDemonstrate)
{
    // A StartRequest passed to readCommandLine is filled in while the line is read; show holds the
    // expression or nullopt when --show is absent.
    const auto readStart = [](const QStringList& options) {
        StartRequest start;
        const auto answer = readCommandLine(QStringList{"/usr/bin/kestrin"} + options, "kestrin",
                                            [] { return QString(); }, &start);
        EXPECT_FALSE(answer.has_value()) << options.join(' ').toStdString();
        return start.show;
    };
    EXPECT_EQ(readStart({"--show", "2.5*3.2"}), "2.5*3.2");
    // The "=" form works too, alongside Qt's own options after it.
    EXPECT_EQ(readStart({"--show=sqrt(2)", "-platform", "offscreen"}), "sqrt(2)");
    EXPECT_EQ(readStart({}), std::nullopt);
    // Without its expression it is a mistake, as any option missing its value.
    const auto missing = read({"--show"});
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->exitCode, 2);
    EXPECT_TRUE(read({"--help"})->out.contains("--show <expression>"));
}

TEST(CommandLine, PracticeStartsTheProgramWithThePanel)
{
    EXPECT_FALSE(read({"--practice"}).has_value());
    EXPECT_FALSE(read({"-platform", "offscreen", "--practice"}).has_value());
    // The practice flag is set only by --practice, whether Qt options come before it or not.
    const auto startsPractice = [](const QStringList& arguments) {
        StartRequest start;
        EXPECT_FALSE(readCommandLine(arguments, "kestrin", [] { return QString(); }, &start).has_value());
        return start.practice;
    };
    EXPECT_TRUE(startsPractice({"kestrin", "--practice"}));
    EXPECT_TRUE(startsPractice({"kestrin", "-style", "fusion", "--practice"}));
    EXPECT_FALSE(startsPractice({"kestrin"}));
    EXPECT_FALSE(startsPractice({"kestrin", "-style", "fusion"}));
}

TEST(CommandLine, StartRequestsPassToTheRunningCopyWhole)
{
    // Each request is built into a message and read back, and must come back equal: no expression
    // and an empty one, newlines inside the expression, and each rule kind.
    const StartRequest requests[] = {
        {},
        {std::nullopt, true},
        {QStringLiteral("2.5*3.2"), false},
        {QStringLiteral("√2 ÷ 3\nshow\npractice\n"), true},  // the expression is taken whole
        {QString(), false},
        {std::nullopt, false, calc::RuleKind::Duplex},
        {QStringLiteral("2*3"), true, calc::RuleKind::SingleSided},
    };
    // On a failure the message itself is printed, to show how the request was encoded.
    for (const StartRequest& request : requests)
        EXPECT_EQ(readStartRequestMessage(startRequestMessage(request)), request)
            << startRequestMessage(request).toStdString();
    // An older copy's bare request, and bytes that are no request, ask only to come forward.
    for (const QByteArray& message : {QByteArray("raise"), QByteArray(), QByteArray("show\n2*3"),
                                     QByteArray("\xff\xfe raise\npractice\n"), QByteArray("raise\nrule duplex")})
        EXPECT_EQ(readStartRequestMessage(message), StartRequest{}) << message.toStdString();
}

// --rule names the rule to show; a name that is none is refused in one line naming the rules
// there are, before anything starts or is written.
TEST(CommandLine, RuleNamesTheRuleToShow)
{
    // Same pattern as above: the line must not answer, and the rule read into the StartRequest is
    // returned, nullopt when --rule is absent.
    const auto ruleOf = [](const QStringList& options) {
        StartRequest start;
        EXPECT_FALSE(readCommandLine(QStringList{"kestrin"} + options, "kestrin", [] { return QString(); }, &start))
            << options.join(' ').toStdString();
        return start.rule;
    };
    EXPECT_EQ(ruleOf({"--rule", "duplex"}), calc::RuleKind::Duplex);
    EXPECT_EQ(ruleOf({"--rule=single", "-style", "fusion"}), calc::RuleKind::SingleSided);
    EXPECT_EQ(ruleOf({}), std::nullopt);
    EXPECT_TRUE(read({"--help"})->out.contains("--rule <name|file>"));
    EXPECT_TRUE(read({"--help"})->out.contains("--check-rule <file>"));

    // An unknown rule name is refused with status 2 and a single line listing the rules, and no
    // settings file is created.
    const ProcessRun run = runWithoutDisplay({"--rule", "slipstick"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "kestrin: there is no rule 'slipstick'; the rules are single, duplex, or a rule file's path.\n");
    EXPECT_FALSE(QFile::exists(testsupport::testDir() + "/config/Orbane/kestrin.ini"));
    // --rule with no name is a missing value, status 2 like any other.
    EXPECT_EQ(runWithoutDisplay({"--rule"}).exitCode, 2);
}

// --check-rule reads a rule file without a window: a good file says so and exits 0; a bad one
// prints each problem as FILE:LINE: and exits 1. --rule takes a good file's path; a bad file is
// refused the same way before anything starts or is written.
TEST(CommandLine, RuleFilesAreCheckedAndTaken)
{
    const QString example = KESTRIN_SOURCE_DIR "/docs/rules/decibel.yaml";
    // A good file is reported on standard output with its count of scales and faces, and the
    // status is 0.
    const ProcessRun good = runWithoutDisplay({"--check-rule", example});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out, example + ": a good rule, 3 scales on 1 face\n");
    // The built-in duplex rule is such a file, installed to be checked and copied.
    const QString duplex = KESTRIN_SOURCE_DIR "/res/rules/duplex.yaml";
    const ProcessRun builtIn = runWithoutDisplay({"--check-rule", duplex});
    EXPECT_EQ(builtIn.exitCode, 0);
    EXPECT_EQ(builtIn.out, duplex + ": a good rule, 22 scales on 2 faces\n");

    const QString bad = testsupport::testDir() + "/bad.yaml";
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("name: r\nscales:\n  - {name: D, kind: Q}\n  - {name: E, formula: 'x +', range: [0, 1]}\nfaces: []\n");
    file.close();
    const ProcessRun refused = runWithoutDisplay({"--check-rule", bad});
    EXPECT_EQ(refused.exitCode, 1);
    const QStringList lines = refused.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << refused.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(bad + ":3: unknown kind 'Q'")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(bad + ":4: the formula of E does not parse")) << lines[1].toStdString();
    // A file that does not exist also gives status 1.
    EXPECT_EQ(runWithoutDisplay({"--check-rule", bad + ".none"}).exitCode, 1);

    StartRequest start;
    // A rule file's path sets the kind File, is stored as an absolute path and survives the
    // message to a running copy.
    EXPECT_FALSE(readCommandLine({"kestrin", "--rule", example}, "kestrin", [] { return QString(); }, &start));
    EXPECT_EQ(start.rule, calc::RuleKind::File);
    EXPECT_EQ(start.ruleFile, QFileInfo(example).absoluteFilePath());
    EXPECT_EQ(readStartRequestMessage(startRequestMessage(start)), start);

    // A path that would break the request to a running copy in two.
    EXPECT_EQ(read({"--rule", "/tmp/a\nshow\n2*3"})->exitCode, 2);

    // A bad file given to --rule fails with status 1, unlike a bad name's 2, lists its problems on
    // standard error and leaves no settings file behind.
    const ProcessRun badRule = runWithoutDisplay({"--rule", bad});
    EXPECT_EQ(badRule.exitCode, 1);
    EXPECT_TRUE(badRule.err.startsWith(bad + ":3: ")) << badRule.err.toStdString();
    EXPECT_FALSE(QFile::exists(testsupport::testDir() + "/config/Orbane/kestrin.ini"));
}

// --export draws the rule into a file without a display and exits 0 once the file is whole;
// a request it cannot meet says so in one line, exits 2 and writes nothing.
TEST(CommandLine, ExportNeedsNoDisplayAndRefusesInOneLine)
{
    // Any file from an earlier run is removed first, so the size check sees only this run's
    // output.
    const QString svg = testsupport::testDir() + "/cli-rule.svg";
    QFile::remove(svg);
    // The export runs with no display at all, as runWithoutDisplay arranges.
    const ProcessRun good = runWithoutDisplay({"--export", svg, "--length", "180", "--faces", "both", "--home"});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_TRUE(QFileInfo(svg).size() > 0);
    const ProcessRun duplex = runWithoutDisplay({"--export", testsupport::testDir() + "/cli-duplex.pdf", "--rule", "duplex"});
    EXPECT_EQ(duplex.exitCode, 0) << duplex.err.toStdString();
    // 200 mm fits across A4 and Letter, whichever the locale gives.
    const ProcessRun kit = runWithoutDisplay({"--export", testsupport::testDir() + "/cli-kit.pdf", "--kit", "--length", "200"});
    EXPECT_EQ(kit.exitCode, 0) << kit.err.toStdString();
    EXPECT_TRUE(QFileInfo(testsupport::testDir() + "/cli-kit.pdf").size() > 0);

    const QString bad = testsupport::testDir() + "/cli-bad";
    // Refused: an unknown suffix, a length of 20, a length that is no number, an unknown faces
    // value, a folder that does not exist, --kit to SVG, a newline in the path, and --length or
    // --kit without --export.
    const QStringList refused[] = {
        {"--export", bad + ".doc"},
        {"--export", bad + ".pdf", "--length", "20"},
        {"--export", bad + ".pdf", "--length", "long"},
        {"--export", bad + ".pdf", "--faces", "side"},
        {"--export", testsupport::testDir() + "/none/cli-bad.pdf"},
        {"--export", bad + ".svg", "--kit"},
        {"--export", bad + "\n.pdf"},
        {"--length", "180"},
        {"--kit"},
    };
    for (const QStringList& arguments : refused) {
        const ProcessRun run = runWithoutDisplay(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // A single newline means the refusal is one line.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // None of the refused requests may leave a file behind under any of the three suffixes.
    for (const char* suffix : {".doc", ".pdf", ".svg"})
        EXPECT_FALSE(QFileInfo::exists(bad + suffix)) << suffix;
}
