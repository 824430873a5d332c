/*
 * Runs the program once the command line has been read: either the windowed run around
 * Application, or the windowless export of a rule into a file.
 */
#include "app/run.h"

#include "app/termination.h"
#include "app/application.h"
#include "window/main_window.h"
#include "app/settings_store.h"
#include "calc/rule_file.h"
#include "drawing/rule_export.h"
#include "platform/profile.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {
// Before main() runs: a termination request during start-up (before the QApplication, the
// single-instance lock or the window exist) is kept, not the default death by the signal.
[[maybe_unused]] const bool g_catchingFromTheStart = (catchTerminationRequests(), true);
}  // namespace

int runKestrin(const StartRequest& start)
{
    Application application;
    int result = 0;
    // false when another copy took the request: the event loop is skipped, but finish still runs
    // so that the lock goes and its exit status is returned.
    if (application.start(start)) {
        closeOnTerminationRequests(application.mainWindow());
        result = QApplication::exec();
    }
    const int exitCode = application.finish();
    // A nonzero status from the event loop wins over finish's.
    return result ? result : exitCode;
}

int exportKestrin(const StartRequest& start)
{
    const Settings settings = readSettings(Profile(kOrganisation));
    const RuleSettings& stored = settings.rule;
    // --rule replaces the stored rule and its file together; the stored slide, hairline, face and
    // numbering are drawn in either case.
    const calc::RuleKind kind = start.rule.value_or(stored.rule);
    const QString path = start.rule ? start.ruleFile : stored.ruleFile;
    std::optional<calc::RuleDescription> fromFile;
    // A file rule is read afresh; one with problems ends the export with status 2.
    if (kind == calc::RuleKind::File) {
        calc::RuleFileResult read = calc::readRuleFile(path);
        if (!read.rule) {
            std::fprintf(stderr, "kestrin: the rule file %s cannot be drawn: it has problems (kestrin --check-rule)\n",
                         qPrintable(path));
            return 2;
        }
        fromFile = std::move(read.rule);
    }
    const RuleSnapshot snapshot =
        ruleSnapshot(fromFile ? &*fromFile : calc::describedRule(kind),
                     {stored.slidePosition, stored.cursorPosition, static_cast<int16_t>(stored.face),
                      static_cast<int16_t>(stored.numbering)},
                     stored.ruleFace);
    if (const QString problem = exportRule(*start.exportTo, snapshot); !problem.isEmpty()) {
        std::fprintf(stderr, "kestrin: %s.\n", qPrintable(problem));
        return 2;
    }
    return 0;
}
