// Show how on the duplex rule's own scales: powers, roots, e^x, ln, log and the angles end on a
// reading within half a graduation of the true value, with each step on a face that shows its
// scale; what the scales cannot show is refused.
#include "calc/rule_readings.h"
#include "calc/scale_demonstration.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace calc;

namespace {

Demonstration planned(const QString& text, const RuleState& start = {}, int face = 0)
{
    return planOnRule(text, duplexRule(), start, face);
}

// What the last step reads, where the plan leaves the rule, from the face's own readings.
double readAtEnd(const Demonstration& d)
{
    const DemonstrationStep& last = d.steps.back();
    const RuleFace& face = duplexRule().faces[static_cast<size_t>(last.ruleFace)];
    for (const ScaleReading& r : readingsOf(duplexRule(), face, slideOffsetFraction(d.end.slidePos),
                                            hairlineFraction(d.end.cursorPos)))
        if (r.scale->name == last.scale && r.place == last.place)
            return r.value;
    ADD_FAILURE() << last.scale << " is not read on its face";
    return std::nan("");
}

// The answer the reading gives, and how far it may be off: half the graduation where it is read.
void expectReadsTrue(const QString& text, const RuleState& start = {})
{
    SCOPED_TRACE(text.toStdString());
    const Demonstration d = planned(text, start);
    ASSERT_EQ(d.refusal, Refusal::None);
    ASSERT_GE(d.steps.size(), 2u);
    EXPECT_EQ(d.steps.front().kind, StepKind::Estimate);
    const DemonstrationStep& last = d.steps.back();
    ASSERT_EQ(last.kind, StepKind::Read);
    for (const DemonstrationStep& step : d.steps) {
        ASSERT_GE(step.ruleFace, 0);
        if (step.kind == StepKind::Estimate)
            continue;
        EXPECT_EQ(faceHolding(duplexRule(), step.scale, step.place, step.ruleFace), step.ruleFace) << step.scale;
    }
    const double reading = readAtEnd(d);
    const Scale& scale = *duplexRule().scale(last.scale);
    const double exact = d.expression.value();
    if (last.point == PointRule::Characteristic) {
        EXPECT_NEAR(last.exponent + reading, exact, 0.5 * finestGraduation(scale, reading) + 1e-6);
        return;
    }
    const double factor = (last.negated ? -1 : 1) * std::pow(10.0, last.exponent);
    const double trueReading = exact / factor;
    // Half a graduation, and the bars' own step besides.
    const double slack = 0.5 * finestGraduation(scale, trueReading) + 1e-5 * std::abs(trueReading);
    EXPECT_NEAR(reading, trueReading, slack) << "read " << reading << " on " << last.scale;
}

}  // namespace

TEST(ScaleDemonstration, ReadsTheWorkedExamples)
{
    struct Case {
        const char* text;
        std::vector<StepKind> kinds;
        std::vector<std::string> scales;
        ItemColumn readAt;
    };
    using K = StepKind;
    const Case cases[] = {
        // The left index would put C 3.5 past the end: the right one, and the answer a scale up.
        {"2^3.5", {K::Estimate, K::IndexOver, K::HairlineOver, K::Read}, {"LL3", "LL2", "C", "LL3"}, ItemColumn::Hairline},
        // The slide reaches half its length either way: not to an index over 1.05 on LL1, so CI's
        // 1.2 under the hairline over it, and the answer under the right index.
        {"1.05^12", {K::Estimate, K::HairlineOver, K::SlideUnderHairline, K::Read}, {"LL2", "LL1", "CI", "LL2"}, ItemColumn::RightIndex},
        {"0.97^20", {K::Estimate, K::IndexOver, K::HairlineOver, K::Read}, {"LL02", "LL01", "C", "LL02"}, ItemColumn::Hairline},
        {"e^1.2", {K::Estimate, K::HairlineOver, K::Read}, {"LL3", "D", "LL3"}, ItemColumn::Hairline},
        {"e^-1.2", {K::Estimate, K::HairlineOver, K::Read}, {"LL03", "D", "LL03"}, ItemColumn::Hairline},
        {"ln 5", {K::Estimate, K::HairlineOver, K::Read}, {"LL3", "LL3", "D"}, ItemColumn::Hairline},
        {"10^0.3", {K::Estimate, K::IndexOver, K::HairlineOver, K::Read}, {"LL2", "LL3", "C", "LL2"}, ItemColumn::Hairline},
        {"50^(1/3)", {K::Estimate, K::HairlineOver, K::SlideUnderHairline, K::Read}, {"LL3", "LL3", "C", "LL3"}, ItemColumn::LeftIndex},
        {"8^(1/3)", {K::Estimate, K::HairlineOver, K::SlideUnderHairline, K::Read}, {"LL2", "LL3", "C", "LL2"}, ItemColumn::RightIndex},
        {"sin 30", {K::Estimate, K::HairlineOver, K::Read}, {"", "S", "D"}, ItemColumn::Hairline},
        {"tan 60", {K::Estimate, K::HairlineOver, K::Read}, {"", "T", "DI"}, ItemColumn::Hairline},
        {"sin 2", {K::Estimate, K::HairlineOver, K::Read}, {"", "ST", "D"}, ItemColumn::Hairline},
        {"log 200", {K::Estimate, K::HairlineOver, K::Read}, {"", "D", "L"}, ItemColumn::Hairline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planned(QString::fromUtf8(c.text));
        ASSERT_EQ(d.refusal, Refusal::None);
        ASSERT_EQ(d.steps.size(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(d.steps[i].kind, c.kinds[i]) << i;
            if (!c.scales[i].empty())
                EXPECT_EQ(d.steps[i].scale, c.scales[i]) << i;
        }
        EXPECT_EQ(d.steps.back().place, c.readAt);
        expectReadsTrue(QString::fromUtf8(c.text));
    }
    // 2^3.5 sets the right index over 2, and reads 11.3 on LL3 at the hairline over C 3.5.
    const Demonstration power = planned(QStringLiteral("2^3.5"));
    EXPECT_EQ(power.steps[1].place, ItemColumn::RightIndex);
    EXPECT_NEAR(power.steps.back().value, 11.3137, 0.1);
    EXPECT_EQ(power.steps.back().decimals, 1);
    // ln of a number below 1 reads its figures on D, the point and the sign from the red scale.
    const Demonstration ln = planned(QStringLiteral("ln 0.5"));
    ASSERT_EQ(ln.refusal, Refusal::None);
    EXPECT_TRUE(ln.steps.back().negated);
    EXPECT_EQ(ln.steps.back().exponent, -1);
}

// Random operands of every kind, from random places of the slide and the hairline.
TEST(ScaleDemonstration, EndsWithinHalfAGraduationOfTheTrueValue)
{
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto between = [&](double low, double high) { return low * std::pow(high / low, unit(random)); };
    std::uniform_int_distribution<int32_t> place(kDecade / 20, kDecade - kDecade / 20);
    int planned = 0;
    for (int i = 0; i < 300; ++i) {
        const RuleState start{place(random) + kHome - kDecade / 2, place(random), 0, 0};
        QString text;
        switch (i % 8) {
        case 0: text = QStringLiteral("%1^%2").arg(between(1.02, 20), 0, 'g', 4).arg(between(0.2, 8), 0, 'g', 3); break;
        case 1: text = QStringLiteral("%1^%2").arg(between(0.05, 0.98), 0, 'g', 3).arg(between(0.2, 8), 0, 'g', 3); break;
        case 2: text = QStringLiteral("e^%1").arg((unit(random) < 0.5 ? -1 : 1) * between(0.011, 9.9), 0, 'g', 3); break;
        case 3: text = QStringLiteral("ln %1").arg(unit(random) < 0.5 ? between(1.011, 20000) : between(0.0001, 0.989), 0, 'g', 4); break;
        case 4: text = QStringLiteral("%1^(1/%2)").arg(between(1.5, 20000), 0, 'g', 4).arg(between(1.5, 9), 0, 'g', 2); break;
        case 5: text = QStringLiteral("10^%1").arg(between(0.05, 4), 0, 'g', 3); break;
        case 6: text = QStringLiteral("%1 %2").arg(i % 3 == 0 ? "sin" : i % 3 == 1 ? "cos" : "tan").arg(between(1, 89), 0, 'g', 3); break;
        case 7: text = QStringLiteral("log %1").arg(between(0.01, 5000), 0, 'g', 3); break;
        }
        const Demonstration d = planOnRule(text, duplexRule(), start, 0);
        // A power whose result leaves e^±0.01 to e^±10 has no scale; anything else must plan.
        if (d.refusal == Refusal::OutsideScales) {
            const double v = readExpression(text).expression.value();
            const double power = std::abs(std::log(v));
            EXPECT_TRUE(!(power >= 0.0100503 && power <= 10) || text.startsWith("sin") || text.startsWith("cos") ||
                        text.startsWith("tan"))
                << text.toStdString() << " refused, e^" << std::log(v);
            continue;
        }
        if (d.refusal == Refusal::AngleOutsideRange)
            continue;
        ++planned;
        expectReadsTrue(text, start);
    }
    EXPECT_GT(planned, 200);
}

TEST(ScaleDemonstration, RefusesWhatTheScalesDoNotShow)
{
    struct Case {
        const char* text;
        Refusal refusal;
    };
    const Case cases[] = {
        {"2^100", Refusal::OutsideScales},   // e^69
        {"1^5", Refusal::OutsideScales},     // 1 is on no log-log scale
        {"2^0", Refusal::OutsideScales},
        {"e^0", Refusal::OutsideScales},
        {"e^20", Refusal::OutsideScales},
        {"ln 1", Refusal::OutsideScales},
        {"ln 0", Refusal::NotPositive},
        {"(-2)^3.5", Refusal::NotPositive},
        {"2^x", Refusal::NotAnExpression},
        {"2^(1/0)", Refusal::OutsideScales},
        {"2^3.5+1", Refusal::AddsOrSubtracts},
        {"sin 0.3", Refusal::AngleOutsideRange},  // below ST
        {"sin 0", Refusal::AngleOutsideRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planned(QString::fromUtf8(c.text));
        EXPECT_EQ(d.refusal, c.refusal);
        EXPECT_TRUE(d.steps.empty());
    }
    // On a rule without log-log scales a power stays refused as needing them; an angle, where
    // there is no S, as not on this rule.
    RuleDescription bare = singleSidedScales();
    EXPECT_EQ(planOnRule(QStringLiteral("2^3.5"), bare, {}, 0).refusal, Refusal::NeedsLogLog);
    EXPECT_EQ(planOnRule(QStringLiteral("sin 30"), bare, {}, 0).refusal, Refusal::NotOnThisRule);
}

TEST(ScaleDemonstration, ReadsPowersAsWritten)
{
    struct Case {
        const char* text;
        Operation operation;
        std::vector<double> operands;
        bool root;
    };
    const Case cases[] = {
        {"2^3.5", Operation::Power, {2, 3.5}, false},
        {"2 ^ -2", Operation::Power, {2, -2}, false},
        {"2^(-0.5)", Operation::Power, {2, -0.5}, false},
        {"50^(1/3)", Operation::Power, {50, 3}, true},
        {"8^(2/3)", Operation::Power, {8, 2.0 / 3}, false},
        {"e^1.2", Operation::Exponential, {1.2}, false},
        {"e^2", Operation::Exponential, {2}, false},
        {"e^(-1.2)", Operation::Exponential, {-1.2}, false},
        {"exp(-1.2)", Operation::Exponential, {-1.2}, false},
        {"ln 5", Operation::NaturalLog, {5}, false},
        {"LN(0.5)", Operation::NaturalLog, {0.5}, false},
        {"2^2", Operation::Square, {2}, false},
        {"e^(1/2)", Operation::Exponential, {0.5}, false},
        {"e^(-1/2)", Operation::Exponential, {-0.5}, false},
        {"2^(-1/3)", Operation::Power, {2, -3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadExpression r = readExpression(QString::fromUtf8(c.text));
        ASSERT_EQ(r.refusal, Refusal::None);
        EXPECT_EQ(r.expression.operation, c.operation);
        ASSERT_EQ(r.expression.factors.size(), c.operands.size());
        for (size_t i = 0; i < c.operands.size(); ++i)
            EXPECT_DOUBLE_EQ(r.expression.factors[i].value, c.operands[i]);
        EXPECT_EQ(c.operation == Operation::Power && r.expression.factors[1].divides, c.root);
    }
    EXPECT_NEAR(readExpression(QStringLiteral("50^(1/3)")).expression.value(), std::cbrt(50.0), 1e-12);
}

// Powers whose answers lie where two log-log scales meet, or at the ends of the rule: planned, and
// read true on the scale that holds them where the rule leaves the hairline or the index.
TEST(ScaleDemonstration, ReadsAnswersAtTheEndsOfTheLogLogScales)
{
    int planned = 0, cases = 0;
    for (double power : {0.01, 0.1, 1.0, 10.0, -0.01, -0.1, -1.0, -10.0})
        for (double base : {0.02, 0.5, 2.0, 5.0, -0.05, -0.5, -3.0}) {
            const double y = power / base;
            if (std::abs(y) < 0.1 || std::abs(y) > 100)
                continue;
            ++cases;
            Expression e;
            e.operation = Operation::Power;
            e.factors = {{std::exp(base)}, {y}};
            const Demonstration d = planOnScales(e, duplexRule(), {}, 0);
            // A result a hair past e^±10 or e^±0.01 by rounding is off the rule; every other plans.
            const double ln = std::abs(std::log(e.value()));
            if (d.refusal != Refusal::None) {
                EXPECT_TRUE(ln > 10 || ln < 0.01) << "e^" << base << " ^ " << y;
                continue;
            }
            ++planned;
            const DemonstrationStep& last = d.steps.back();
            const Scale& scale = *duplexRule().scale(last.scale);
            const double reading = readAtEnd(d);
            EXPECT_NEAR(reading, e.value(), 0.5 * finestGraduation(scale, reading) + 1e-9 * e.value())
                << "e^" << base << " ^ " << y << " on " << last.scale;
        }
    EXPECT_GT(planned, cases * 3 / 4);
}
