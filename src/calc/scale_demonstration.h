#pragma once
// Show how on a rule described as data, for what takes the rule's own scales: powers, roots, e^x
// and ln on the log-log scales, log on L, and sin, cos and tan on S, T and ST, each read against
// D. Products and the functions of C and D's neighbours are planned as on the single-sided rule,
// whose items the caller finds on the description's faces.

#include "calc/demonstration.h"
#include "calc/rule_description.h"

#include <QStringView>

namespace calc {

// Whether planOnScales takes the operation.
bool plansOnScales(Operation operation);

// Each step names its scale, where it is read and the face that shows it (`face`, the one in
// view, where it does). A rule without the scales the expression needs refuses it.
Demonstration planOnScales(const Expression& expression, const RuleDescription& rule, const RuleState& start,
                           int face);

// The plan for text on a described rule: planOnScales where it takes the operation, else the
// single-sided rule's plan.
Demonstration planOnRule(QStringView text, const RuleDescription& rule, const RuleState& start, int face);

}  // namespace calc
