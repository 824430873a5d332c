/*
 * Reads main()'s arguments before any QApplication exists and either answers them (text for
 * standard output or error, with an exit status) or fills a StartRequest for the run.
 * handleCommandLine decodes argv and derives the program's name, then readCommandLine parses with
 * QCommandLineParser, where Qt's own options are registered hidden so they pass through. The
 * checks run in a fixed order: help and errors first, then version, check-rule, rule and export.
 * The request is written only when all of them pass. startRequestMessage and
 * readStartRequestMessage share one line format and must change together.
 */
#include "app/command_line.h"

#include "app/application.h"
#include "calc/rule_file.h"
#include "kestrin_config.h"
#include "platform/profile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <cstdio>

namespace {

// QApplication's own options; it takes them out of argv itself.
struct QtOption {
    const char* name;
    // Decides whether the hidden option gets a value name below, which makes the parser take the
    // next argument as its value; without it, in -style fusion the word fusion would be left over
    // as an unexpected argument.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true}, {"qwindowgeometry", true}, {"geometry", true}, {"qwindowtitle", true},
    {"title", true}, {"qwindowicon", true}, {"icon", true}, {"session", true},
    {"display", true}, {"name", true}, {"style", true}, {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false},
};

// Replaces Qt's first help line with one naming the given program; mid from the first line break
// keeps that break and everything after it.
QString usage(const QCommandLineParser& parser, const QString& program)
{
    // Without an application object Qt cannot know the program's name for the first line.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(firstLineEnd);
}

// A rule file's problems, a line each.
QString problemText(const QString& file, const std::vector<calc::RuleProblem>& problems)
{
    QString text;
    for (const std::string& line : calc::problemLines(file, problems))
        text += QString::fromStdString(line) + u'\n';
    return text;
}

// The known rule keys joined with commas, in kKnownRules' order, for the help text and the
// unknown-rule error.
QString ruleNames()
{
    QStringList names;
    for (const calc::KnownRule& known : calc::kKnownRules)
        names << QString::fromLatin1(known.key);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Returns an answer as soon as one check decides it, so an earlier check wins: --help beside
// --check-rule shows the help, and --check-rule beside --rule or --export checks the file and
// ignores the rest.
std::optional<CommandLineAnswer> readCommandLine(const QStringList& arguments,
                                                 const QString& program,
                                                 const std::function<QString()>& settingsFile,
                                                 StartRequest* start)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Open Show how with the expression (such as \"2.5*3.2\") and play it, in the running copy if there is one."),
                                  QStringLiteral("expression"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(show);
    const QCommandLineOption rule(QStringLiteral("rule"),
                                  QStringLiteral("Show the rule NAME (%1) or the rule file FILE, in the running copy if there "
                                                 "is one.").arg(ruleNames()),
                                  QStringLiteral("name|file"));
    parser.addOption(rule);
    const QCommandLineOption checkRule(QStringLiteral("check-rule"),
                                       QStringLiteral("Check the rule file FILE and exit: each problem on a line, status 1 "
                                                      "when there are any."),
                                       QStringLiteral("file"));
    parser.addOption(checkRule);
    const QCommandLineOption practice(QStringLiteral("practice"), QStringLiteral("Open the practice panel, in the running copy if there is one."));
    parser.addOption(practice);
    const QCommandLineOption exportTo(QStringLiteral("export"),
                                      QStringLiteral("Draw the rule as it stands into FILE (.svg, .pdf, or .png at 600 dpi) "
                                                     "at its true length, with a 100 mm check bar, and exit without a window."),
                                      QStringLiteral("file"));
    const QCommandLineOption length(QStringLiteral("length"),
                                    QStringLiteral("With --export: D from 1 to 10 this many millimetres long (50 to 2000; 250)."),
                                    QStringLiteral("mm"));
    const QCommandLineOption faces(QStringLiteral("faces"),
                                   QStringLiteral("With --export: the faces drawn, front, back or both (the one in view)."),
                                   QStringLiteral("front|back|both"));
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("With --export: the slide and the hairline at home."));
    const QCommandLineOption kit(QStringLiteral("kit"),
                                 QStringLiteral("With --export to a .pdf: stock, slide and cursor as strips to cut out and "
                                                "fold, on A4 or Letter pages, each with its check bar."));
    // The help lists options in the order they were added, so the export group comes after the
    // others.
    for (const QCommandLineOption* option : {&exportTo, &length, &faces, &home, &kit})
        parser.addOption(*option);
    // Hidden from the help but known to the parser, so a Qt option does not stop the parse as
    // unknown.
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool parsed = parser.parse(arguments);
    QString error = parser.errorText();
    // Positional arguments are checked only after a successful parse, so the parser's own error is
    // the one shown; kestrin foo gives Unexpected argument 'foo'. and status 2.
    if (parsed && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());

    if (!error.isEmpty() || parser.isSet(help)) {
        // The description, and with it the settings file's name, is built only here, so
        // settingsFile runs only when help or an error is printed.
        parser.setApplicationDescription(
            QStringLiteral("Kestrin, a slide-rule simulator. It opens one window and takes no arguments but its options.\n"
                           "\nSettings: %1")
                .arg(settingsFile()));
        // An error goes to standard error with the usage after it and status 2; plain help goes to
        // standard output with status 0.
        if (!error.isEmpty())
            return CommandLineAnswer{2, {},
                                     program + QStringLiteral(": ") + error + u'\n' +
                                         usage(parser, program)};
        return CommandLineAnswer{0, usage(parser, program), {}};
    }
    if (parser.isSet(version))
        return CommandLineAnswer{0, QStringLiteral("kestrin " KESTRIN_VERSION "\n"), {}};
    if (parser.isSet(checkRule)) {
        const QString file = parser.value(checkRule);
        const calc::RuleFileResult read = calc::readRuleFile(file);
        // A rule of one scale on two faces gives FILE: a good rule, 1 scale on 2 faces; otherwise
        // the problems go to standard output, one per line, with status 1.
        if (read.rule)
            return CommandLineAnswer{0, QStringLiteral("%1: a good rule, %2 scale%3 on %4 face%5\n")
                                            .arg(file)
                                            .arg(read.rule->scales.size())
                                            .arg(read.rule->scales.size() == 1 ? "" : "s")
                                            .arg(read.rule->faces.size())
                                            .arg(read.rule->faces.size() == 1 ? "" : "s"), {}};
        return CommandLineAnswer{1, problemText(file, read.problems), {}};
    }
    std::optional<calc::RuleKind> ruleKind;
    QString ruleFile;
    if (parser.isSet(rule)) {
        const QString name = parser.value(rule);
        // The name is tried as a rule key first, so a file whose name is also a key gives the
        // built-in rule.
        ruleKind = calc::ruleNamed(name.toStdString());
        // Not a rule's name: a file's path, which must hold a good rule.
        // A line break would end the path in a request to the running copy.
        if (name.contains(u'\n'))
            return CommandLineAnswer{2, {}, QStringLiteral("%1: a rule file's path may not hold a line break.\n").arg(program)};
        // An existing file that reads with problems ends the start with status 1 and its problems
        // on standard error; a good one is kept as an absolute path, so a running copy with
        // another working directory can find it.
        if (!ruleKind && QFileInfo(name).isFile()) {
            const calc::RuleFileResult read = calc::readRuleFile(name);
            if (!read.rule)
                return CommandLineAnswer{1, {}, problemText(name, read.problems)};
            ruleKind = calc::RuleKind::File;
            ruleFile = QFileInfo(name).absoluteFilePath();
        }
        // Neither a rule key nor an existing file: status 2, with the list of rule keys.
        if (!ruleKind)
            return CommandLineAnswer{2, {},
                                     QStringLiteral("%1: there is no rule '%2'; the rules are %3, or a rule file's path.\n")
                                         .arg(program, name, ruleNames())};
    }
    std::optional<ExportRequest> exportRequest;
    if (parser.isSet(exportTo)) {
        ExportRequest request;
        request.path = parser.value(exportTo);
        request.home = parser.isSet(home);
        request.kit = parser.isSet(kit);
        if (parser.isSet(length)) {
            bool number = false;
            request.lengthMm = parser.value(length).toDouble(&number);
            if (!number)
                request.lengthMm = std::nan("");
        }
        if (parser.isSet(faces)) {
            const QString which = parser.value(faces);
            if (which == u"front")
                request.faces = ExportFaces::Front;
            else if (which == u"back")
                request.faces = ExportFaces::Back;
            else if (which == u"both")
                request.faces = ExportFaces::Both;
            else
                return CommandLineAnswer{2, {}, QStringLiteral("%1: --faces takes front, back or both, not '%2'.\n").arg(program, which)};
        }
        // exportProblem judges the whole request; any problem it names ends the start with status
        // 2.
        if (const QString problem = exportProblem(request); !problem.isEmpty())
            return CommandLineAnswer{2, {}, program + QStringLiteral(": ") + problem + QStringLiteral(".\n")};
        exportRequest = request;
    } else if (parser.isSet(length) || parser.isSet(faces) || parser.isSet(home) || parser.isSet(kit)) {
        return CommandLineAnswer{2, {}, QStringLiteral("%1: --length, --faces, --home and --kit go with --export.\n").arg(program)};
    }
    // Reached only when every check passed, so a refused command line leaves the caller's request
    // untouched.
    if (start) {
        start->rule = ruleKind;
        start->ruleFile = ruleFile;
        start->exportTo = exportRequest;
    }
    if (start && parser.isSet(show))
        start->show = parser.value(show);
    if (start)
        start->practice = parser.isSet(practice);
    return std::nullopt;
}

// "raise", then a line "rule NAME" and a line "practice" when asked for, then "show" and the
// expression to the end (it may hold any character, a line break included).
QByteArray startRequestMessage(const StartRequest& start)
{
    // The lines come in a fixed order (rule, practice, show), which readStartRequestMessage
    // expects. Show comes last because its expression runs to the end of the message and so may
    // hold line breaks, unlike a rule file's path.
    QByteArray message("raise\n");
    if (start.rule == calc::RuleKind::File)
        message += "rulefile " + start.ruleFile.toUtf8() + '\n';
    else if (start.rule)
        message += QByteArray("rule ") + calc::ruleKey(*start.rule) + '\n';
    if (start.practice)
        message += "practice\n";
    if (start.show)
        message += "show\n" + start.show->toUtf8();
    return message;
}

// Takes the lines in the order startRequestMessage writes them; each sliced count is the length of
// the prefix it skips (6 for raise and its break, 9 for rulefile and its space). A rule line
// without a line break ends the reading with what was read so far, and an unknown rule name leaves
// rule unset. Example: raise, then rule K, then show and 2*3 gives the rule K names and the
// expression 2*3.
StartRequest readStartRequestMessage(const QByteArray& message)
{
    StartRequest start;
    QByteArrayView rest(message);
    if (!rest.startsWith("raise\n"))
        return start;
    rest = rest.sliced(6);
    if (rest.startsWith("rulefile ")) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            return start;
        start.rule = calc::RuleKind::File;
        start.ruleFile = QString::fromUtf8(rest.sliced(9, end - 9));
        rest = rest.sliced(end + 1);
    } else if (rest.startsWith("rule ")) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            return start;
        start.rule = calc::ruleNamed(std::string_view(rest.data() + 5, static_cast<size_t>(end - 5)));
        rest = rest.sliced(end + 1);
    }
    if (rest.startsWith("practice\n")) {
        start.practice = true;
        rest = rest.sliced(9);
    }
    if (rest.startsWith("show\n"))
        start.show = QString::fromUtf8(rest.sliced(5));
    return start;
}

// argv is decoded with the local 8-bit encoding; with no argv[0] the program is called kestrin.
std::optional<int> handleCommandLine(int argc, char** argv, StartRequest* start)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // QCoreApplication names the program after argv[0] in the same way, and so names its settings.
    const QString program = arguments.isEmpty() ? QStringLiteral("kestrin")
                                                : QFileInfo(arguments.first()).fileName();
    // Sets the application name first so Profile names the same file the started program would
    // use; only the help and error paths call it.
    const auto settingsFile = [&program] {
        QCoreApplication::setApplicationName(program);
        return Profile(kOrganisation).fileName();
    };
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments, program, settingsFile, start);
    if (!answer)
        return std::nullopt;
    // Both streams are written whether empty or not, and the answer's status becomes the
    // process's.
    std::fputs(answer->out.toLocal8Bit().constData(), stdout);
    std::fputs(answer->err.toLocal8Bit().constData(), stderr);
    return answer->exitCode;
}
