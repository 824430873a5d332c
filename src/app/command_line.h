#pragma once
// The command line, read before any window or GUI connection exists, so that --help, --version
// and a mistyped option answer on a terminal without a display.

#include "calc/rule_description.h"
#include "drawing/rule_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct CommandLineAnswer {
    int exitCode = 0;
    QString out;  // for standard output
    QString err;  // for standard error
};

// What the program is asked to do once its window stands.
struct StartRequest {
    std::optional<QString> show;  // --show EXPR: the expression to demonstrate
    bool practice = false;        // --practice: the practice panel
    std::optional<calc::RuleKind> rule;  // --rule NAME: the rule to show
    QString ruleFile;                    // --rule FILE: the rule file's absolute path (rule File)
    // --export FILE [--length MM] [--faces ...] [--home]: the rule drawn into a file, no window.
    std::optional<ExportRequest> exportTo;

    bool asksAnything() const { return show || practice || rule; }
    bool operator==(const StartRequest&) const = default;
};

// A start request as a refused start hands it to the running copy, and back. Every message
// asks the running copy to come to the front (a bare "raise" only that); bytes that are no
// such message ask nothing more.
QByteArray startRequestMessage(const StartRequest& start);
StartRequest readStartRequestMessage(const QByteArray& message);

// nullopt: start the program (with what `start`, when given, receives). Otherwise what to
// print and the exit status: 0 for --help and --version, 2 for an unknown option, a rule that
// is none, or any argument (the program takes none). Qt's own options (-platform, -style, ...) are let through
// for QApplication. `program` is the name the usage line shows; `settingsFile` is asked only for
// the help, which names it.
std::optional<CommandLineAnswer> readCommandLine(const QStringList& arguments,
                                                 const QString& program,
                                                 const std::function<QString()>& settingsFile,
                                                 StartRequest* start = nullptr);

// readCommandLine on main()'s arguments, with the settings file the program would use;
// prints the answer. nullopt: start the program.
std::optional<int> handleCommandLine(int argc, char** argv, StartRequest* start = nullptr);
