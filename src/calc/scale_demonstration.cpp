#include "calc/scale_demonstration.h"

#include "calc/position.h"
#include "calc/rule_readings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace calc {

namespace {

constexpr double kSlack = 1e-9;

class ScalePlanner {
public:
    ScalePlanner(const RuleDescription& rule, const RuleState& start) : m_rule(&rule), m_state(start) {}

    std::vector<DemonstrationStep>& steps() { return m_steps; }
    const RuleState& state() const { return m_state; }

    const Scale* find(ScaleFunction function, std::optional<RulePart> part = std::nullopt) const
    {
        for (const Scale& s : m_rule->scales)
            if (s.function == function && (!part || partOf(s) == *part))
                return &s;
        return nullptr;
    }

    // The log-log scale (or reciprocal one) that holds `value`; its position is where.
    const Scale* logLogHolding(bool reciprocal, double value) const
    {
        const ScaleFunction f = reciprocal ? ScaleFunction::NegativeLogLog : ScaleFunction::LogLog;
        for (const Scale& s : m_rule->scales)
            if (s.function == f && holds(s, value))
                return &s;
        return nullptr;
    }

    // The log-log scale holding `value` at `position`: where two meet, the one that reads there.
    const Scale* logLogAt(bool reciprocal, double value, double position) const
    {
        const ScaleFunction f = reciprocal ? ScaleFunction::NegativeLogLog : ScaleFunction::LogLog;
        for (const Scale& s : m_rule->scales)
            if (s.function == f && holds(s, value) && std::abs(positionOf(s, value) - position) < 1e-4)
                return &s;
        return nullptr;
    }

    static bool holds(const Scale& s, double value)
    {
        const double at = positionOf(s, value);
        const double a = positionOf(s, s.first), b = positionOf(s, s.last);
        return std::isfinite(at) && at >= std::min(a, b) - kSlack && at <= std::max(a, b) + kSlack;
    }

    RulePart partOf(const Scale& s) const
    {
        for (const RuleFace& face : m_rule->faces)
            for (const Row& row : face.rows)
                if (row.scale == s.name)
                    return row.part;
        return RulePart::Stock;
    }

    // Moves `part` so that `value` shows on the scale at `place`; false where it cannot.
    bool move(StepKind kind, const Scale& scale, ItemColumn place, MovePart part, double value)
    {
        const ScaleReading reading{&scale, place, partOf(scale) == RulePart::Slide, std::nan(""), 0};
        const MoveResult r = planReadingMove(reading, value, part, m_state.slidePos, m_state.cursorPos, false);
        if (!r.ok())
            return false;
        DemonstrationStep step = stepOn(kind, scale, place);
        step.part = part;
        step.position = r.storedPosition();
        step.value = value;
        (part == MovePart::Slide ? m_state.slidePos : m_state.cursorPos) = step.position;
        m_steps.push_back(step);
        return true;
    }

    // The slide's indexes over D's ends, where a slide scale is read against D.
    void slideHome(const Scale& slideScale)
    {
        if (m_state.slidePos == kHome)
            return;
        DemonstrationStep step = stepOn(StepKind::SlideHome, slideScale, ItemColumn::Hairline);
        step.part = MovePart::Slide;
        step.position = kHome;
        m_state.slidePos = kHome;
        m_steps.push_back(step);
    }

    // Where the rule stands now, along `scale` at `place`.
    double positionAt(const Scale& scale, ItemColumn place) const
    {
        const double slide = slideOffsetFraction(m_state.slidePos), hairline = hairlineFraction(m_state.cursorPos);
        if (partOf(scale) == RulePart::Slide)
            return hairline - slide;
        return place == ItemColumn::LeftIndex ? slide : place == ItemColumn::RightIndex ? slide + 1 : hairline;
    }

    // The reading where the rule stands; `answer` is it with its point, and its sign.
    void read(const Scale& scale, ItemColumn place, double answer, PointRule point = PointRule::Shift)
    {
        DemonstrationStep step = stepOn(StepKind::Read, scale, place);
        step.value = valueAt(scale, positionAt(scale, place));
        step.answer = answer;
        step.point = point;
        step.negated = answer < 0;
        if (point == PointRule::Characteristic)
            step.exponent = static_cast<int>(std::floor(answer));
        else
            step.exponent = static_cast<int>(std::lround(std::log10(std::abs(answer) / step.value)));
        // A log-log value carries its point: as many decimals as its graduation there shows.
        if (scale.function == ScaleFunction::LogLog || scale.function == ScaleFunction::NegativeLogLog) {
            const double graduation = finestGraduation(scale, step.value);
            if (graduation > 0)
                step.decimals = -static_cast<int>(std::floor(std::log10(graduation) + kSlack));
        }
        m_steps.push_back(step);
    }

private:
    DemonstrationStep stepOn(StepKind kind, const Scale& scale, ItemColumn place) const
    {
        DemonstrationStep step;
        step.kind = kind;
        step.scale = scale.name;
        step.place = place;
        step.position = m_state.cursorPos;
        return step;
    }

    const RuleDescription* m_rule;
    RuleState m_state;
    std::vector<DemonstrationStep> m_steps;
};

// The estimate of a log-log plan: the power of e the answer is, and the scale that holds it
// with the powers of e at its ends.
DemonstrationStep logLogEstimate(const Scale& scale, double powerOfE)
{
    DemonstrationStep estimate;
    estimate.kind = StepKind::Estimate;
    estimate.scale = scale.name;
    const double sign = scale.function == ScaleFunction::NegativeLogLog ? -1 : 1;
    const double low = std::pow(10.0, -scale.shift);
    estimate.roughOperands = {sign * low, sign * 10 * low};
    estimate.rough = powerOfE;
    return estimate;
}

// x^y on the log-log scales: C adds the length of y's figures to x's place, CI takes it away
// from the other end. Either the slide's index over x and the hairline over the figures, or the
// hairline over x and the figures under it, read under an index; the slide reaches half its
// length either way, so one of the two is always in reach. A root 1/n is the same with n's
// figures taken away, C and CI changing places.
Refusal planPower(const ScalePlanner& start, ScalePlanner& plan, const Expression& e, const Scale& c, const Scale* ci)
{
    const double x = e.factors[0].value;
    const Factor& exponent = e.factors[1];
    const double answer = e.value();
    if (x == 1.0 || answer == 1.0)
        return Refusal::OutsideScales;
    const bool below = x < 1.0;
    const Scale* base = plan.logLogHolding(below, x);
    const bool reciprocal = below != (exponent.value < 0);
    if (!base || !plan.logLogHolding(reciprocal, answer))
        return Refusal::OutsideScales;
    const double figures = reduce(std::abs(exponent.value));
    const double p = positionOf(*base, x);
    // Where the answer may be read after the moves: an index the slide stands at within the rule;
    // at a tie both, and the scale that holds the answer there decides.
    struct Way {
        bool indexFirst;
        const Scale* along;
        ItemColumn index;  // indexFirst: the slide's index set over x
    };
    std::vector<Way> ways;
    const auto addIndexFirst = [&](const Scale* along) {
        if (!along)
            return;
        const double end = p + positionOf(*along, figures);
        if (end <= 1 + kSlack)
            ways.push_back({true, along, ItemColumn::LeftIndex});
        if (end >= 1 - kSlack)
            ways.push_back({true, along, ItemColumn::RightIndex});
    };
    const auto addHairlineFirst = [&](const Scale* along) {
        if (along)
            ways.push_back({false, along, ItemColumn::Hairline});
    };
    // A power sets its figures on C from an index, or on CI under the hairline; a root the other way round.
    if (!exponent.divides) {
        addIndexFirst(&c);
        addHairlineFirst(ci);
    } else {
        addHairlineFirst(&c);
        addIndexFirst(ci);
    }
    for (const Way& way : ways) {
        plan = start;
        std::vector<ItemColumn> places;
        if (way.indexFirst) {
            if (!plan.move(StepKind::IndexOver, *base, way.index, MovePart::Slide, x) ||
                !plan.move(StepKind::HairlineOver, *way.along, ItemColumn::Hairline, MovePart::Cursor, figures))
                continue;
            places = {ItemColumn::Hairline};
        } else {
            if (!plan.move(StepKind::HairlineOver, *base, ItemColumn::Hairline, MovePart::Cursor, x) ||
                !plan.move(StepKind::SlideUnderHairline, *way.along, ItemColumn::Hairline, MovePart::Slide, figures))
                continue;
            const double slide = p - positionOf(*way.along, figures);
            if (slide >= -kSlack)
                places.push_back(ItemColumn::LeftIndex);
            if (slide <= kSlack)
                places.push_back(ItemColumn::RightIndex);
        }
        for (DemonstrationStep& step : plan.steps())
            step.inverted = step.scale == way.along->name && way.along == ci;
        for (const ItemColumn place : places) {
            if (const Scale* result = plan.logLogAt(reciprocal, answer, plan.positionAt(*base, place))) {
                plan.read(*result, place, answer);
                plan.steps().insert(plan.steps().begin(), logLogEstimate(*result, std::log(answer)));
                return Refusal::None;
            }
        }
    }
    return Refusal::OutsideScales;
}

// e^x: the hairline over x's figures on D; the answer on the log-log scale x's decade gives.
Refusal planExponential(ScalePlanner& plan, const Expression& e, const Scale& d)
{
    const double x = e.factors[0].value;
    const double answer = e.value();
    const Scale* result = plan.logLogHolding(x < 0, answer);
    if (x == 0.0 || !result)
        return Refusal::OutsideScales;
    const double figures = std::abs(x) * std::pow(10.0, result->shift);
    if (!plan.move(StepKind::HairlineOver, d, ItemColumn::Hairline, MovePart::Cursor, figures))
        return Refusal::OutsideScales;
    plan.read(*result, ItemColumn::Hairline, answer);
    plan.steps().insert(plan.steps().begin(), logLogEstimate(*result, x));
    return Refusal::None;
}

// ln x: the hairline over x on its log-log scale; D gives the figures, the scale the point.
Refusal planNaturalLog(ScalePlanner& plan, const Expression& e, const Scale& d)
{
    const double x = e.factors[0].value;
    const Scale* scale = x == 1.0 ? nullptr : plan.logLogHolding(x < 1.0, x);
    if (!scale)
        return Refusal::OutsideScales;
    if (!plan.move(StepKind::HairlineOver, *scale, ItemColumn::Hairline, MovePart::Cursor, x))
        return Refusal::OutsideScales;
    plan.read(d, ItemColumn::Hairline, e.value());
    plan.steps().insert(plan.steps().begin(), logLogEstimate(*scale, e.value()));
    return Refusal::None;
}

// log x: the hairline over x's figures on D; L gives the fraction, the figures the characteristic.
Refusal planLogarithm(ScalePlanner& plan, const Expression& e, const Scale& d, const RuleState& start)
{
    const Scale* l = plan.find(ScaleFunction::Mantissa);
    if (!l)
        return Refusal::NotOnThisRule;
    const double x = e.factors[0].value;
    if (plan.partOf(*l) == RulePart::Slide)
        plan.slideHome(*l);
    if (!plan.move(StepKind::HairlineOver, d, ItemColumn::Hairline, MovePart::Cursor, reduce(x)))
        return Refusal::OutsideScales;
    plan.read(*l, ItemColumn::Hairline, e.value(), PointRule::Characteristic);
    plan.steps().insert(plan.steps().begin(), estimateOf(e, start));
    return Refusal::None;
}

// sin, cos and tan: the angle (or its complement) on S, T or ST, read against D with the slide
// home; tan above 45° as the reciprocal of its complement's, on DI.
Refusal planAngle(ScalePlanner& plan, const Expression& e, const Scale& d, const RuleState& start)
{
    const double a = e.factors[0].value;
    const bool tangent = e.operation == Operation::Tangent;
    const bool complement = e.operation == Operation::Cosine || (tangent && a > 45.0);
    const double angle = complement ? 90.0 - a : a;
    const Scale* scale = plan.find(tangent ? ScaleFunction::Tangent : ScaleFunction::Sine);
    if (!scale || !ScalePlanner::holds(*scale, angle))
        scale = plan.find(ScaleFunction::SmallAngle);
    if (!scale)
        return Refusal::NotOnThisRule;
    if (!ScalePlanner::holds(*scale, angle))
        return Refusal::AngleOutsideRange;
    const Scale* against = &d;
    if (tangent && a > 45.0) {
        against = plan.find(ScaleFunction::InverseLog, RulePart::Stock);
        if (!against)
            return Refusal::NotOnThisRule;
    }
    if (plan.partOf(*scale) == RulePart::Slide)
        plan.slideHome(*scale);
    if (!plan.move(StepKind::HairlineOver, *scale, ItemColumn::Hairline, MovePart::Cursor, angle))
        return Refusal::AngleOutsideRange;
    plan.steps().back().complement = complement;
    plan.read(*against, ItemColumn::Hairline, e.value());
    plan.steps().insert(plan.steps().begin(), estimateOf(e, start));
    return Refusal::None;
}

// Each step on a face that shows its scale: the one before where it does, the first on the
// face that shows most of the plan's scales (the one in view among equals).
bool placeOnFaces(std::vector<DemonstrationStep>& steps, const RuleDescription& rule, int face)
{
    int best = face, most = -1;
    for (int f = -1; f < static_cast<int>(rule.faces.size()); ++f) {
        const int candidate = f < 0 ? face : f;
        if (candidate < 0 || candidate >= static_cast<int>(rule.faces.size()))
            continue;
        const int shown = static_cast<int>(std::count_if(steps.begin(), steps.end(), [&](const DemonstrationStep& s) {
            return faceHolding(rule, s.scale, s.place, candidate) == candidate;
        }));
        if (shown > most) {
            best = candidate;
            most = shown;
        }
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        best = faceHolding(rule, steps[i].scale, steps[i].place, best);
        if (best < 0)
            return false;
        steps[i].ruleFace = best;
    }
    // The estimate turns nothing: the face in view.
    if (steps.size() > 1)
        steps[0].ruleFace = face >= 0 && face < static_cast<int>(rule.faces.size()) ? face : steps[1].ruleFace;
    return true;
}

}  // namespace

bool plansOnScales(Operation operation)
{
    return needsLogLog(operation) || isAngle(operation) || operation == Operation::Logarithm;
}

Demonstration planOnScales(const Expression& e, const RuleDescription& rule, const RuleState& start, int face)
{
    Demonstration d;
    d.expression = e;
    d.refusal = refusalOf(e);
    if (d.refusal != Refusal::None)
        return d;
    ScalePlanner plan(rule, start);
    const Scale* dScale = plan.find(ScaleFunction::Log, RulePart::Stock);
    const Scale* cScale = plan.find(ScaleFunction::Log, RulePart::Slide);
    const bool logLog = plan.find(ScaleFunction::LogLog) || plan.find(ScaleFunction::NegativeLogLog);
    if (!dScale || (needsLogLog(e.operation) && !logLog)) {
        d.refusal = needsLogLog(e.operation) ? Refusal::NeedsLogLog : Refusal::NotOnThisRule;
        return d;
    }
    switch (e.operation) {
    case Operation::Power:
        d.refusal = cScale ? planPower(ScalePlanner(rule, start), plan, e, *cScale,
                                       plan.find(ScaleFunction::InverseLog, RulePart::Slide))
                           : Refusal::NotOnThisRule;
        break;
    case Operation::Exponential: d.refusal = planExponential(plan, e, *dScale); break;
    case Operation::NaturalLog: d.refusal = planNaturalLog(plan, e, *dScale); break;
    case Operation::Logarithm: d.refusal = planLogarithm(plan, e, *dScale, start); break;
    case Operation::Sine:
    case Operation::Cosine:
    case Operation::Tangent: d.refusal = planAngle(plan, e, *dScale, start); break;
    default: d.refusal = Refusal::NotOnThisRule; break;
    }
    if (d.refusal == Refusal::None && !placeOnFaces(plan.steps(), rule, face))
        d.refusal = Refusal::NotOnThisRule;
    if (d.refusal != Refusal::None)
        return d;
    d.steps = std::move(plan.steps());
    d.end = plan.state();
    return d;
}

Demonstration planOnRule(QStringView text, const RuleDescription& rule, const RuleState& start, int face)
{
    const ReadExpression r = readExpression(text);
    if (r.refusal != Refusal::None) {
        Demonstration d;
        d.refusal = r.refusal;
        return d;
    }
    if (plansOnScales(r.expression.operation))
        return planOnScales(r.expression, rule, start, face);
    return planDemonstration(r.expression, start);
}

}  // namespace calc
