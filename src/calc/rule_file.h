#pragma once
// A rule written by a person: the rule description as a YAML file (docs/rule-files.md). Each scale
// is a standard kind by name or a formula in x for its position, with its range, graduations,
// marks and colour; then the faces and their rows. What is wrong is told with the file's line,
// and a file with any problem gives no rule.

#include "calc/rule_description.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace calc {

struct RuleProblem {
    int line = 0;  // from 1; 0 for the file as a whole
    std::string text;
};

struct RuleFileResult {
    std::optional<RuleDescription> rule;  // none when there are problems
    std::vector<RuleProblem> problems;
};

// A larger file is no rule a person wrote: it is refused unread.
inline constexpr qint64 kMaxRuleFileBytes = 1 << 20;

RuleFileResult readRuleText(const std::string& text);
// A kind's scale takes what the file leaves out of it (graduations, marks) from `defaults`'
// scale of that name; none for a file that writes out every scale, as a built-in one does.
RuleFileResult readRuleText(const std::string& text, const RuleDescription* defaults);
RuleFileResult readRuleFile(const QString& path);

// "FILE:LINE: what is wrong" for each problem, as a checker prints them.
std::vector<std::string> problemLines(const QString& path, const std::vector<RuleProblem>& problems);

// The standard scales a file names by kind: those of the duplex rule's description.
const Scale* standardScale(const std::string& kind);

}  // namespace calc
