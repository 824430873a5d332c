/*
 * Draws practice problems, works out where and how finely their answers are read, and grades typed
 * answers. generateProblem picks a kind. It either builds a scale-reading drill at a random
 * hairline place, or composes an expression and has the demonstration planner (on a described rule
 * when one is given) confirm that the rule computes it, drawing again when it is refused. The
 * returned Problem carries the answer and, on a described rule, the reading scale and its finest
 * graduation; answerScale, answerGraduation and missOf prefer these over the per-kind defaults.
 * Typed text goes through readAnswer, and missOf then classes the answer as right, a graduation
 * off, point or characteristic misplaced, read on another scale, or far off.
 */
#include "calc/practice.h"

#include "calc/demonstration.h"
#include "calc/rule_description.h"
#include "calc/position.h"
#include "calc/readout.h"
#include "calc/scale_demonstration.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace calc {

namespace {

// A number of `figures` significant figures between `low` and `high`, as text and value.
struct Operand {
    QString text;
    double value;
};

// Draws log-uniformly, so each decade of the range is equally likely, then rounds to two or three
// significant figures. The value is parsed back from the text, so it equals what the problem
// shows.
Operand operand(std::mt19937& random, Difficulty difficulty, double low, double high)
{
    const int figures = difficulty == Difficulty::TwoFigures ? 2 : 3;
    std::uniform_real_distribution<double> spread(std::log10(low), std::log10(high));
    const double raw = std::pow(10.0, spread(random));
    QString text = QString::number(raw, 'g', figures);
    // For example, 996 to two figures is written 1e+03 and rewritten as 1000, so rounding can land
    // just past high.
    if (text.contains(u'e'))  // 'g' writes 100 to 3 figures as 1e+02
        text = QString::number(text.toDouble(), 'f', 0);
    return {text, text.toDouble()};
}

// The hairline somewhere on D, away from its ends; the slide at home.
Problem drill(std::mt19937& random, int drillScales)
{
    Problem p;
    p.kind = PracticeKind::ReadScale;
    // Only the first drillScales entries of the drill table can be drawn, clamped to at least one
    // and at most the whole table; drillScalesFor widens this as right answers accumulate.
    std::uniform_int_distribution<int> scale(0, std::clamp(drillScales, 1, static_cast<int>(kDrillScales.size())) - 1);
    // The hairline stays between 1% and 99% of the decade, from 63 000 to 6 237 000 units.
    std::uniform_int_distribution<int32_t> place(kDecade / 100, kDecade - kDecade / 100);
    p.drillScale = scale(random);
    p.rule.cursorPos = place(random);
    // The rule is turned to the drawn scale's face, so drillReading reads the answer on the face
    // that the scale belongs to.
    p.rule.slideRev = static_cast<int16_t>(kDrillScales[static_cast<std::size_t>(p.drillScale)].face);
    p.shown = QString::fromLatin1(kDrillScales[static_cast<std::size_t>(p.drillScale)].name);
    p.answer = drillReading(p, p.rule);
    return p;
}

Problem compose(std::mt19937& random, PracticeKind kind, Difficulty difficulty)
{
    Problem p;
    p.kind = kind;
    switch (kind) {
    // A ReadScale problem is left empty here; generateProblem returns a drill before it would ever
    // call compose for it.
    case PracticeKind::ReadScale: break;  // drawn by drill()
    case PracticeKind::Multiply:
    case PracticeKind::Divide: {
        const Operand a = operand(random, difficulty, 1.1, 99), b = operand(random, difficulty, 1.1, 9.9);
        const bool times = kind == PracticeKind::Multiply;
        p.shown = a.text + (times ? QStringLiteral(" × ") : QStringLiteral(" ÷ ")) + b.text;
        // The expression uses ASCII operators for the planner, while the shown text keeps the
        // typographic signs.
        p.expression = a.text + (times ? u'*' : u'/') + b.text;
        break;
    }
    case PracticeKind::Square:
    case PracticeKind::Cube: {
        const Operand a = operand(random, difficulty, 1.1, kind == PracticeKind::Square ? 99 : 9.9);
        p.shown = a.text + (kind == PracticeKind::Square ? u'²' : u'³');
        p.expression = a.text + (kind == PracticeKind::Square ? QStringLiteral("^2") : QStringLiteral("^3"));
        break;
    }
    case PracticeKind::SquareRoot:
    case PracticeKind::CubeRoot: {
        const Operand a = operand(random, difficulty, 1.1, 999);
        const bool square = kind == PracticeKind::SquareRoot;
        p.shown = (square ? QStringLiteral("√") : QStringLiteral("∛")) + a.text;
        p.expression = (square ? QStringLiteral("sqrt(") : QStringLiteral("cbrt(")) + a.text + u')';
        break;
    }
    case PracticeKind::Reciprocal: {
        const Operand a = operand(random, difficulty, 1.1, 99);
        p.shown = QStringLiteral("1/") + a.text;
        p.expression = p.shown;
        break;
    }
    case PracticeKind::Sine:
    case PracticeKind::Tangent: {
        const bool sine = kind == PracticeKind::Sine;
        const Operand a = operand(random, difficulty, 6, sine ? 89 : 44);
        const QString name = sine ? QStringLiteral("sin ") : QStringLiteral("tan ");
        p.shown = name + a.text + u'°';
        // Only the shown text carries the degree sign.
        p.expression = name + a.text;
        break;
    }
    case PracticeKind::Logarithm: {
        // From 2 up, so that the answer is large enough for a relative tolerance to be fair.
        const Operand a = operand(random, difficulty, 2, 999);
        p.shown = QStringLiteral("log ") + a.text;
        p.expression = p.shown;
        break;
    }
    case PracticeKind::Power: {
        // Now and then a base below 1, on the reciprocal scales; the exponent to two figures.
        std::bernoulli_distribution below(0.25);
        const Operand base = below(random) ? operand(random, difficulty, 0.3, 0.98) : operand(random, difficulty, 1.05, 9.5);
        const Operand exponent = operand(random, Difficulty::TwoFigures, 1.1, 9.5);
        p.shown = base.text + u'^' + exponent.text;
        p.expression = p.shown;
        break;
    }
    case PracticeKind::Exponential: {
        std::bernoulli_distribution negative(0.25);
        const Operand x = operand(random, difficulty, 0.02, 9.5);
        p.shown = QStringLiteral("e^") + (negative(random) ? QStringLiteral("-") : QString()) + x.text;
        p.expression = p.shown;
        break;
    }
    case PracticeKind::NaturalLog: {
        const Operand x = operand(random, difficulty, 1.02, 20000);
        p.shown = QStringLiteral("ln ") + x.text;
        p.expression = p.shown;
        break;
    }
    }
    return p;
}

}  // namespace

// Graduation has no relative width of its own; where judge or sameFigures still apply it, it uses
// the Normal width.
double relativeTolerance(Tolerance tolerance)
{
    switch (tolerance) {
    case Tolerance::Fine: return 0.002;
    case Tolerance::Normal: return 0.005;
    case Tolerance::Coarse: return 0.01;
    case Tolerance::Graduation: return 0.005;
    }
    return 0.005;
}

Problem generateProblem(std::mt19937& random, const std::vector<PracticeKind>& kinds, Difficulty difficulty,
                        int drillScales, const RuleDescription* rule)
{
    const std::vector<PracticeKind>& pool =
        kinds.empty() ? std::vector<PracticeKind>(kPracticeKinds.begin(), kPracticeKinds.end()) : kinds;
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    // Nearly every draw is one the rule computes; the few it refuses (a result off the scales)
    // are drawn again, a bounded number of times so that no fault can hang the panel.
    for (int draw = 0; draw < 1000; ++draw) {
        const PracticeKind kind = pool[pick(random)];
        // A drill needs no plan, because its answer is read straight from the readouts.
        if (kind == PracticeKind::ReadScale)
            return drill(random, drillScales);
        Problem p = compose(random, kind, difficulty);
        const Demonstration planned =
            rule ? planOnRule(p.expression, *rule, RuleState{}, 0) : planDemonstration(p.expression, RuleState{});
        // x^2 and x^3 are read as squares and cubes, which are kinds of their own.
        if (planned.refusal != Refusal::None || (kind == PracticeKind::Power && planned.expression.operation != Operation::Power))
            continue;
        p.answer = planned.expression.value();
        // On a described rule the plan says where the answer is read.
        const DemonstrationStep& read = planned.steps.back();
        // Without a described rule, or when the last step's scale is not on it, the scale and
        // graduation stay unset, and answerScale and answerGraduation fall back to their per-kind
        // defaults.
        if (const Scale* scale = rule ? rule->scale(read.scale) : nullptr) {
            p.scale = read.scale;
            // Log-log readings carry their own point, so the graduation is taken at the answer
            // itself. Otherwise it is taken at the reading in the scale's decade and, unless the
            // point rule is Characteristic, scaled by 10^exponent: a reading of 3.2 with exponent
            // 2 takes the graduation at 3.2 times 100.
            const bool logLog = scale->function == ScaleFunction::LogLog || scale->function == ScaleFunction::NegativeLogLog;
            if (logLog)
                p.graduation = finestGraduation(*scale, p.answer);
            else if (read.point == PointRule::Characteristic)
                p.graduation = finestGraduation(*scale, read.value);
            else
                p.graduation = finestGraduation(*scale, read.value) * std::pow(10.0, read.exponent);
            // The negated test also rejects a NaN graduation.
            if (!(p.graduation > 0))
                continue;
        }
        return p;
    }
    qWarning("practice: no problem the rule computes was drawn; posing 2 × 3");
    // The fallback gives its answer 6 directly and leaves the scale and graduation unset.
    return {PracticeKind::Multiply, QStringLiteral("2 × 3"), QStringLiteral("2*3"), 6.0};
}

int drillScalesFor(const Tally& drills)
{
    // Starts with one scale and adds one per three right drills: 7 right gives 3, capped at the
    // table's size.
    return std::min(1 + drills.right / 3, static_cast<int>(kDrillScales.size()));
}

double drillReading(const Problem& drill, const RuleState& state)
{
    if (drill.drillScale < 0 || drill.drillScale >= static_cast<int>(kDrillScales.size()))
        return kNoValue;
    const DrillScale& scale = kDrillScales[static_cast<std::size_t>(drill.drillScale)];
    // Only the two positions and the scale's face are set; every other readout input keeps its
    // default.
    ReadoutInput in;
    in.slidePos = state.slidePos;
    in.cursorPos = state.cursorPos;
    in.slideRev = static_cast<int16_t>(scale.face);
    // Computes the whole readout set and takes the drill scale's item. For L, a readout of 2.301
    // becomes 0.301, while the no-value mark passes through unchanged.
    const double value = readoutValues(in)[scale.item];
    // L's reading is the fraction of what the readout holds.
    return std::string_view(scale.name) == "L" && value != kNoValue ? value - std::floor(value) : value;
}

double graduationOn(const DrillScale& scale, double reading)
{
    const RuleDescription& rule = singleSidedScales();
    const std::string_view name(scale.name);
    // L, A and K are graded by their own scale's graduation at the reading itself.
    if (name == "L" || name == "A" || name == "K")
        return finestGraduation(*rule.scale(scale.name), reading);
    if (!(reading > 0.0))
        return 0.0;
    // D, and CI, whose ticks stand at D's values in the other direction; a decade's ticks again
    // in every decade.
    const double m = reduce(reading);
    // Other scales are graded by D at the reading's mantissa, scaled back: a reading of 250 has m
    // = 2.5 and takes 100 times D's graduation at 2.5.
    return reading / m * finestGraduation(*rule.scale("D"), m);
}

int32_t settingTolerance(int32_t dPosition)
{
    // d is the D value at the position, reduced so that position 6 300 000 (D = 10) counts as 1.
    const double d = reduce(std::pow(10.0, static_cast<double>(dPosition) / kDecade));
    const double graduation = graduationOn(kDrillScales[0], d);
    // Half a graduation at d, expressed as a distance along D: the logarithmic step from d to d +
    // g/2 times the units per decade. The result is never less than one pixel's worth, 3000 units.
    const double units = kDecade * std::log10(1 + graduation / (2 * d));
    return std::max(kUnitsPerPixel, static_cast<int32_t>(units));
}

TypedNumber readAnswer(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // Ambiguous separators are refused first, as readTypedNumber judges them. Only then is every
    // comma made a point and the whole trimmed text converted, so any trailing characters make the
    // text NotANumber.
    if (readTypedNumber(trimmed).kind == TypedNumber::Kind::Ambiguous)
        return {TypedNumber::Kind::Ambiguous, 0.0};
    QString cleaned = trimmed.toString();
    cleaned.replace(u',', u'.');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    // Infinities and NaN are refused along with unreadable text.
    if (!ok || !std::isfinite(value))
        return {TypedNumber::Kind::NotANumber, 0.0};
    return {TypedNumber::Kind::Number, value};
}

bool judge(double answer, double exact, Tolerance tolerance)
{
    if (!std::isfinite(answer) || !std::isfinite(exact))
        return false;
    // The allowance is relative to the exact value: at Normal, exact 6 accepts 5.97 to 6.03, and
    // an exact 0 accepts only 0.
    return std::abs(answer - exact) <= relativeTolerance(tolerance) * std::abs(exact);
}

QString tallyText(const Tally& tally) { return QStringLiteral("%1,%2").arg(tally.right).arg(tally.tried); }

Tally parseTally(QStringView text)
{
    const auto parts = text.split(u',');
    // Anything but exactly two integers with 0 ≤ right ≤ tried gives the default tally.
    if (parts.size() != 2)
        return {};
    bool okRight = false, okTried = false;
    const int right = parts[0].trimmed().toInt(&okRight);
    const int tried = parts[1].trimmed().toInt(&okTried);
    // A hand-edited store could claim more right than tried.
    if (!okRight || !okTried || right < 0 || tried < right)
        return {};
    return {right, tried};
}

namespace {
// The finest graduation at a number in [1, 10) on the scale the kind's answer is read from: D
// (and C, CI) for most, A for squares, K for cubes; L for logarithms.
double graduationAt(double m, PracticeKind kind)
{
    // The drill table's order is relied on here: index 0 for D, 1 for A, 2 for K and 4 for L.
    const std::size_t scale = kind == PracticeKind::Square ? 1 : kind == PracticeKind::Cube ? 2
                              : kind == PracticeKind::Logarithm ? 4 : 0;
    return graduationOn(kDrillScales[scale], kind == PracticeKind::Logarithm ? m - std::floor(m) : m);
}

bool sameFigures(double a, double b, Tolerance tolerance)
{
    // Example: 9.99 against 1.00 matches through rb × 10, since |9.99 − 10| = 0.01 is within 0.005
    // × 10 at Normal. reduce leaves non-positive numbers unchanged.
    const double ra = reduce(a), rb = reduce(b);
    // 9.99 and 1.00 are neighbours on a scale that wraps round.
    return judge(ra, rb, tolerance) || judge(ra * 10, rb, tolerance) || judge(ra, rb * 10, tolerance);
}

// A reading is right within half a graduation of where the hairline stands.
Miss drillMiss(double answer, const Problem& problem)
{
    const double exact = problem.answer;
    const auto within = [](double a, double reading, const DrillScale& scale) {
        // The 1e-9 slack keeps floating-point rounding from failing an answer exactly half a
        // graduation off.
        return std::abs(a - reading) <= 0.5 * graduationOn(scale, reading) * (1 + 1e-9);
    };
    if (problem.drillScale < 0 || problem.drillScale >= static_cast<int>(kDrillScales.size()))
        return Miss::FarOff;
    const DrillScale& scale = kDrillScales[static_cast<std::size_t>(problem.drillScale)];
    if (!std::isfinite(answer) || !std::isfinite(exact))
        return Miss::FarOff;
    // The order decides the class: a graduation miss wins over a misplaced point, and other
    // scales' readings at the drill's own rule state are tried last.
    if (within(answer, exact, scale))
        return Miss::None;
    if (std::abs(answer - exact) <= 1.5 * graduationOn(scale, exact))
        return Miss::Graduation;
    // Shifts the point by one to three decades each way.
    for (double shift : {10.0, 100.0, 1000.0}) {
        if (within(answer * shift, exact, scale) || within(answer / shift, exact, scale))
            return Miss::PointMisplaced;
    }
    for (int other = 0; other < static_cast<int>(kDrillScales.size()); ++other) {
        Problem there = problem;
        there.drillScale = other;
        const double reading = drillReading(there, problem.rule);
        if (other != problem.drillScale && reading != kNoValue && within(answer, reading, kDrillScales[static_cast<std::size_t>(other)]))
            return Miss::OtherScale;
    }
    return Miss::FarOff;
}
}  // namespace

QString answerScale(const Problem& problem)
{
    // A scale named by the described rule's plan wins over the per-kind default.
    if (!problem.scale.empty())
        return QString::fromStdString(problem.scale);
    switch (problem.kind) {
    case PracticeKind::Square: return QStringLiteral("A");
    case PracticeKind::Cube: return QStringLiteral("K");
    case PracticeKind::Logarithm: return QStringLiteral("L");
    case PracticeKind::ReadScale:
        if (problem.drillScale >= 0 && problem.drillScale < static_cast<int>(kDrillScales.size()))
            return QString::fromLatin1(kDrillScales[static_cast<std::size_t>(problem.drillScale)].name);
        break;
    default: break;
    }
    return QStringLiteral("D");
}

double answerGraduation(const Problem& problem)
{
    if (problem.graduation > 0)
        return problem.graduation;
    const double exact = problem.answer;
    if (problem.kind == PracticeKind::ReadScale && problem.drillScale >= 0 &&
        problem.drillScale < static_cast<int>(kDrillScales.size()))
        return graduationOn(kDrillScales[static_cast<std::size_t>(problem.drillScale)], exact);
    // Logarithm answers are graded by L's graduation at reading 0, whatever the answer.
    if (problem.kind == PracticeKind::Logarithm)
        return graduationAt(1, problem.kind);
    // A non-positive answer has no mantissa; the NaN it returns makes graduationsOff NaN as well.
    if (!(exact > 0.0))
        return std::nan("");
    const double m = reduce(exact);
    // exact / m restores the decade from which the mantissa was taken.
    return exact / m * graduationAt(m, problem.kind);
}

double graduationsOff(double answer, const Problem& problem)
{
    return std::abs(answer - problem.answer) / answerGraduation(problem);
}

Miss missOf(double answer, const Problem& problem, Tolerance tolerance)
{
    if (problem.kind == PracticeKind::ReadScale)
        return drillMiss(answer, problem);
    const double exact = problem.answer;
    // Graduation mode judges by half a graduation on the answer's scale; the other modes use their
    // relative width.
    const bool right = tolerance == Tolerance::Graduation
                           ? std::isfinite(answer) && std::abs(answer - exact) <= 0.5 * answerGraduation(problem) * (1 + 1e-9)
                           : judge(answer, exact, tolerance);
    if (right)
        return Miss::None;
    // A log-log value carries its point: about a graduation off, or not.
    if (problem.graduation > 0 && std::isfinite(answer) && std::abs(answer - exact) <= 1.5 * problem.graduation)
        return Miss::Graduation;
    if (!std::isfinite(answer) || !(exact > 0.0))
        return Miss::FarOff;
    // Fractions are compared round the unit, so 0.999 and 0.001 lie 0.002 apart. Exact 2.301
    // answered as 1.301 reaches Characteristic here.
    if (problem.kind == PracticeKind::Logarithm) {
        // L gives the fraction; the characteristic comes from the number's digits.
        const double fraction = exact - std::floor(exact);
        const double off = std::abs((answer - std::floor(answer)) - fraction);
        const double within = std::max(relativeTolerance(tolerance) * exact, 0.5 * graduationAt(1, problem.kind));
        if (std::min(off, 1.0 - off) <= within)
            return Miss::Characteristic;
        if (answer > 0.0 && sameFigures(answer, exact, tolerance))
            return Miss::PointMisplaced;
        if (std::abs(answer - exact) <= 1.5 * graduationAt(1, problem.kind))
            return Miss::Graduation;
        return Miss::FarOff;
    }
    if (!(answer > 0.0))
        return Miss::FarOff;
    const double ratio = answer / exact;
    // Within a factor of two, the miss is measured in the mantissa's own graduations. Exact 250 (m
    // = 2.5) answered as 252 gives 2/250 × 2.5 = 0.02, which is compared with 1.5 graduations at
    // 2.5. Outside that range, matching figures mean a misplaced point.
    if (ratio > 0.5 && ratio < 2.0) {
        const double m = reduce(exact);
        if (std::abs(answer - exact) / exact * m <= 1.5 * graduationAt(m, problem.kind))
            return Miss::Graduation;
    } else if (sameFigures(answer, exact, tolerance)) {
        return Miss::PointMisplaced;
    }
    // The answer's figures are matched against the exact value's square, cube, square roots from
    // both decades, cube roots from all three decades and reciprocal; a match counts as a reading
    // taken on another scale.
    for (double other : {exact * exact, exact * exact * exact, std::sqrt(exact), std::sqrt(10 * exact), std::cbrt(exact),
                         std::cbrt(10 * exact), std::cbrt(100 * exact), 1 / exact}) {
        if (sameFigures(answer, other, tolerance))
            return Miss::OtherScale;
    }
    return Miss::FarOff;
}

}  // namespace calc
