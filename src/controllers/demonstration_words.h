#pragma once
// The sentences of a demonstration, in the language now installed: each step's from its kind and
// numbers, and why an expression gets no plan.

#include "calc/demonstration.h"

#include <QCoreApplication>
#include <QString>

class DemonstrationWords {
    Q_DECLARE_TR_FUNCTIONS(DemonstrationWords)
public:
    // The expression as a person writes it: "2.5 × 3.2", "√2", "sin 30°".
    static QString expression(const calc::Expression& expression);
    static QString step(const calc::DemonstrationStep& step, const calc::Expression& expression);
    static QString refusal(calc::Refusal refusal);
    // A plan a described rule cannot show: it needs scales the rule does not have.
    static QString notOnThisRule();
    static QString turnRuleTo(const QString& face);
    // Why step `index` of the plan is done so: which index, which half or third, which scale, where
    // the point goes. Empty for a step that needs no reason.
    static QString reason(const calc::Demonstration& plan, std::size_t index);
    // A number as a sentence shows an operand: as typed, up to six figures.
    static QString number(double value);
    // A reading to the three figures a person reads on the scales.
    static QString threeFigures(double value);
};
