/*
 * Turns values of each scale function into positions along the rule and back, with the rule's left
 * end at position 0 and its right end at 1. positionOf and valueAt wrap the unfolded pair and move
 * folded scales' values by a decade. ticksOf lays graduation rows out as positioned ticks, and
 * finestGraduation finds the step at a value. checkRule validates a whole description and returns
 * readable problems; it tests monotonicity through the same position function. The last three
 * functions map rule keys to kinds and kinds to descriptions.
 */
#include "calc/rule_description.h"

#include "calc/formula.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace calc {

namespace {

constexpr double kPiValue = std::numbers::pi;
constexpr double kLn10 = std::numbers::ln10;

// Both folded functions, CF-like and CIF-like, count as folded; valueRange treats them alike.
bool folded(const Scale& scale)
{
    return scale.function == ScaleFunction::Folded || scale.function == ScaleFunction::InverseFolded;
}

// The position of a value of the scale's own domain: a folded scale's runs over a decade from
// π (CF) or down from 10/π (CIF) without the fold.
double unfoldedPosition(const Scale& scale, double x)
{
    // Worked positions: Log 2 gives 0.301, and Square 4 and Cube 8 give the same place. Tangent 45
    // and Sine 90 give 1. SmallAngle 0.573° gives 0. Pythagorean 0 gives 1. NaturalLog ln 10 gives
    // 1. Folded π gives 0.
    const double shift = scale.shift;
    switch (scale.function) {
    case ScaleFunction::Log: return std::log10(x);
    case ScaleFunction::InverseLog: return 1 - std::log10(x);
    case ScaleFunction::Square: return std::log10(x) / 2;
    case ScaleFunction::Cube: return std::log10(x) / 3;
    case ScaleFunction::Folded: return std::log10(x) - std::log10(kPiValue);
    case ScaleFunction::InverseFolded: return 1 - std::log10(kPiValue * x);
    case ScaleFunction::Mantissa: return x;
    case ScaleFunction::InverseMantissa: return 1 - x;
    case ScaleFunction::NaturalLog: return x / kLn10;
    case ScaleFunction::LogLog: return shift + std::log10(std::log(x));
    case ScaleFunction::NegativeLogLog: return shift + std::log10(-std::log(x));
    case ScaleFunction::Sine: return std::log10(10 * std::sin(x * kPiValue / 180));
    case ScaleFunction::Tangent: return std::log10(10 * std::tan(x * kPiValue / 180));
    case ScaleFunction::SmallAngle: return std::log10(100 * x * kPiValue / 180);
    case ScaleFunction::Pythagorean: return std::log10(10 * std::sqrt(1 - x * x));
    // A formula scale without a formula has no position; checkScale then reports that an end has
    // none.
    case ScaleFunction::Formula: return scale.formula ? (*scale.formula)(x) : std::nan("");
    }
    // Reached only for a value outside the enumerators.
    return std::nan("");
}

// A formula has no inverse written down: the value is sought between the scale's ends, where
// the formula is monotonic (checkRule), by halving.
double formulaValue(const Scale& scale, double p)
{
    // Halving needs f monotonic between first and last; a p outside f(first)..f(last) gives NaN
    // rather than an end value.
    if (!scale.formula)
        return std::nan("");
    double a = scale.first, b = scale.last;
    const Formula& f = *scale.formula;
    const double fa = f(a), fb = f(b);
    if (!(std::min(fa, fb) <= p && p <= std::max(fa, fb)))
        return std::nan("");
    const bool rising = fb > fa;
    // Each step keeps the half whose ends bracket p: when the formula rises and f(mid) < p, a
    // moves to mid. Stopping when mid equals an end means double precision is spent; the nearer of
    // a and b is returned.
    for (int i = 0; i < 200 && a != b; ++i) {
        const double mid = a + (b - a) / 2;
        if (mid == a || mid == b || f(mid) == p)
            return mid == a || mid == b ? (std::abs(f(a) - p) <= std::abs(f(b) - p) ? a : b) : mid;
        ((f(mid) < p) == rising ? a : b) = mid;
    }
    return std::abs(f(a) - p) <= std::abs(f(b) - p) ? a : b;
}

// Inverse of unfoldedPosition. Log 0.301 gives 2. Sine 0 gives asin(0.1) ≈ 5.74°. For folded
// scales the value can lie a decade high or low, and valueAt brings it back.
double unfoldedValue(const Scale& scale, double p)
{
    const double shift = scale.shift;
    switch (scale.function) {
    case ScaleFunction::Log: return std::pow(10.0, p);
    case ScaleFunction::InverseLog: return std::pow(10.0, 1 - p);
    case ScaleFunction::Square: return std::pow(10.0, 2 * p);
    case ScaleFunction::Cube: return std::pow(10.0, 3 * p);
    case ScaleFunction::Folded: return kPiValue * std::pow(10.0, p);
    case ScaleFunction::InverseFolded: return std::pow(10.0, 1 - p) / kPiValue;
    case ScaleFunction::Mantissa: return p;
    case ScaleFunction::InverseMantissa: return 1 - p;
    case ScaleFunction::NaturalLog: return p * kLn10;
    case ScaleFunction::LogLog: return std::exp(std::pow(10.0, p - shift));
    case ScaleFunction::NegativeLogLog: return std::exp(-std::pow(10.0, p - shift));
    case ScaleFunction::Sine: return std::asin(std::pow(10.0, p - 1)) * 180 / kPiValue;
    case ScaleFunction::Tangent: return std::atan(std::pow(10.0, p - 1)) * 180 / kPiValue;
    case ScaleFunction::SmallAngle: return std::pow(10.0, p - 2) * 180 / kPiValue;
    case ScaleFunction::Pythagorean: return std::sqrt(1 - std::pow(10.0, 2 * p - 2));
    case ScaleFunction::Formula: return formulaValue(scale, p);
    }
    return std::nan("");
}

// The ends of the values a scale's graduations and labels may use.
std::pair<double, double> valueRange(const Scale& scale)
{
    // Graduations on a folded scale use 1 to 10 whatever its ends, since positionOf moves values
    // below π up a decade.
    if (folded(scale))
        return {1.0, 10.0};
    return std::minmax(scale.first, scale.last);
}

bool within(double value, std::pair<double, double> range)
{
    // The slack is relative to the larger end: for {1, 10} it is 1e-8. Row ends with rounding
    // error still count as inside.
    const double slack = 1e-9 * std::max(std::abs(range.first), std::abs(range.second));
    return value >= range.first - slack && value <= range.second + slack;
}

bool isMultiple(double value, double step)
{
    // 2.5 with step 0.5 gives ratio 5, a multiple; 2.3 with step 0.5 gives 4.6, not one.
    const double ratio = value / step;
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

std::string formatted(double value)
{
    // std::to_string writes six decimals: "2.500000" trims to "2.5", and "3.000000" to "3." and
    // then "3".
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Every message is prefixed with the scale's name. The first three checks return early because
// later ones need finite, ordered end positions.
void checkScale(const Scale& s, std::vector<std::string>& problems)
{
    const auto problem = [&](const std::string& what) { problems.push_back(s.name + ": " + what); };
    if (!std::isfinite(s.first) || !std::isfinite(s.last) || s.first == s.last) {
        problem("its range is empty: the values at its two ends must differ");
        return;
    }
    const double left = unfoldedPosition(s, s.first), right = unfoldedPosition(s, s.last);
    if (!std::isfinite(left) || !std::isfinite(right)) {
        problem("its function has no position at an end of its range");
        return;
    }
    // Positions must rise from first to last, so first is always the left-hand end.
    if (left >= right) {
        problem("its range is reversed: the value at its left end must stand left of the one at its right end");
        return;
    }
    // A slack of 1e-4 lets ends computed with rounding, such as a Sine scale's end, sit at 0 or 1.
    if (left < -1e-4 || right > 1 + 1e-4)
        problem("its range runs past the ends of the rule");
    // Sampled densely: a function that turns back anywhere turns back between two samples.
    constexpr int kSamples = 4000;
    // Each sample must stand strictly right of the one before, and only the first turn back is
    // reported.
    double before = left;
    for (int i = 1; i <= kSamples; ++i) {
        const double t = static_cast<double>(i) / kSamples;
        const double x = s.first + (s.last - s.first) * t;
        const double p = unfoldedPosition(s, x);
        if (!std::isfinite(p) || p <= before) {
            problem("its function is not strictly monotonic over its range (near " + formatted(x) + ")");
            break;
        }
        before = p;
    }
    const auto range = valueRange(s);
    // Ticks are summed over all rows: 1 to 2 at step 0.01 adds 101.
    double ticks = 0;
    for (const GraduationRow& row : s.graduations) {
        const std::string span = formatted(row.start) + " to " + formatted(row.end);
        // The negated comparisons also reject NaN fields.
        if (!(row.start <= row.end) || !(row.minor > 0) || !(row.mid >= row.minor) || !(row.major >= row.mid)) {
            problem("the graduation from " + span + " needs start <= end and 0 < minor <= mid <= major");
            continue;
        }
        if (!within(row.start, range) || !within(row.end, range))
            problem("the graduation from " + span + " lies outside the scale's range");
        ticks += (row.end - row.start) / row.minor + 1;
        // Ticks are counted in doubles: a step too fine for its values' size cannot be counted.
        if (std::max(std::abs(row.start), std::abs(row.end)) / row.minor > 9e15)
            problem("the graduation from " + span + " has a step too fine for its values");
        if (row.labels.size() > kMaxLabels)
            problem("the graduation from " + span + " has more than " + std::to_string(kMaxLabels) + " labels");
        for (double label : row.labels) {
            if (!within(label, {row.start, row.end}))
                problem("the label " + formatted(label) + " lies outside its graduation from " + span);
        }
    }
    if (ticks > kMaxTicks)
        problem("more than " + std::to_string(kMaxTicks) + " ticks");
    // Gauge marks must lie inside the value range, which for folded scales is 1 to 10.
    for (const GaugeMark& mark : s.marks) {
        if (!within(mark.value, range))
            problem("the mark " + mark.name + " lies outside the scale's range");
    }
}

}  // namespace

// Returns the first scale of that name, or nullptr; checkRule reports duplicate names.
const Scale* RuleDescription::scale(const std::string& wanted) const
{
    const auto found = std::find_if(scales.begin(), scales.end(), [&](const Scale& s) { return s.name == wanted; });
    return found == scales.end() ? nullptr : &*found;
}

// On a CF-like scale 2 is taken as 20, so it sits at log10(20) − log10(π) ≈ 0.804, right of π's
// place at 0.
double positionOf(const Scale& scale, double value)
{
    if (scale.function == ScaleFunction::Folded && value < kPiValue)
        value *= 10;  // 1 to π stand right of π's place at the left end
    if (scale.function == ScaleFunction::InverseFolded && value > 10 / kPiValue)
        value /= 10;
    return unfoldedPosition(scale, value);
}

// Undoes positionOf's fold, so a position round-trips to a value between 1 and 10 on a folded
// scale.
double valueAt(const Scale& scale, double position)
{
    const double value = unfoldedValue(scale, position);
    if (scale.function == ScaleFunction::Folded && value >= 10)
        return value / 10;
    if (scale.function == ScaleFunction::InverseFolded && value < 1)
        return value * 10;
    return value;
}

// Rows that checkScale would reject, or that hold more than kMaxTicks, are skipped instead of
// drawn.
std::vector<Tick> ticksOf(const Scale& scale)
{
    std::vector<Tick> ticks;
    for (const GraduationRow& row : scale.graduations) {
        if (!(row.minor > 0) || !(row.start <= row.end) || (row.end - row.start) / row.minor > kMaxTicks)
            continue;
        // Ticks are integer multiples of minor. The 1e-6 slack keeps the end ticks when
        // start/minor is off by rounding: 1 to 2 at 0.1 gives n from 10 to 20, eleven ticks.
        const auto first = static_cast<long long>(std::ceil(row.start / row.minor - 1e-6));
        const auto last = static_cast<long long>(std::floor(row.end / row.minor + 1e-6));
        for (long long n = first; n <= last; ++n) {
            const double value = static_cast<double>(n) * row.minor;
            const double position = positionOf(scale, value);
            // A value is tested against major before mid, so a tick that is a multiple of both is
            // major.
            const TickLevel level = isMultiple(value, row.major) ? TickLevel::Major
                                    : isMultiple(value, row.mid) ? TickLevel::Mid
                                                                 : TickLevel::Minor;
            const bool labelled = std::any_of(row.labels.begin(), row.labels.end(), [&](double label) {
                return std::abs(label - value) <= 1e-9 * std::abs(value) + 1e-12;
            });
            // Lengths are indexed by the tick's level.
            ticks.push_back({value, position, level, row.lengths[static_cast<std::size_t>(level)], labelled});
        }
    }
    // One tick where two rows meet, and where a folded scale's 10 and 1 are one place.
    // It is as long and as labelled as the longer and labelled of the two.
    std::stable_sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.position < b.position; });
    // Ticks whose positions differ by less than 1e-9 merge into the first of them.
    std::vector<Tick> merged;
    for (const Tick& t : ticks) {
        if (merged.empty() || std::abs(merged.back().position - t.position) >= 1e-9) {
            merged.push_back(t);
            continue;
        }
        merged.back().level = std::max(merged.back().level, t.level);
        merged.back().length = std::max(merged.back().length, t.length);
        merged.back().labelled = merged.back().labelled || t.labelled;
    }
    return merged;
}

// Returns the minor step of the first row, in list order, whose span holds the value. Past every
// such row it uses the row starting nearest below, and below every row it gives NaN. With rows 1–2
// at 0.01 and 2–4 at 0.02, 2 gives 0.01 and 5 gives 0.02.
double finestGraduation(const Scale& scale, double value)
{
    const GraduationRow* below = nullptr;
    for (const GraduationRow& row : scale.graduations) {
        if (row.start == row.end || row.start > value)
            continue;  // a lone tick has no step
        if (value <= row.end)
            return row.minor;
        if (!below || row.start > below->start)
            below = &row;
    }
    return below ? below->minor : std::nan("");
}

// An empty result means the rule can be used. Checks run per scale, then per face and row, and a
// row may name a scale only if it is defined.
std::vector<std::string> checkRule(const RuleDescription& rule)
{
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const Scale& s : rule.scales) {
        if (s.name.empty())
            problems.push_back("a scale has no name");
        else if (!names.insert(s.name).second)
            problems.push_back(s.name + ": two scales have this name");
        checkScale(s, problems);
    }
    if (rule.faces.empty())
        problems.push_back("the rule has no face");
    if (rule.faces.size() > kMaxFaces)
        problems.push_back("the rule has more than " + std::to_string(kMaxFaces) + " faces");
    for (const RuleFace& face : rule.faces) {
        if (face.rows.size() > kMaxRows)
            problems.push_back(face.name + ": more than " + std::to_string(kMaxRows) + " rows");
        for (const Row& row : face.rows) {
            if (!rule.scale(row.scale))
                problems.push_back(face.name + ": a row names the scale " + row.scale + ", which is not defined");
        }
    }
    return problems;
}

// Unknown keys give nullopt.
std::optional<RuleKind> ruleNamed(std::string_view key)
{
    for (const KnownRule& rule : kKnownRules)
        if (key == rule.key)
            return rule.kind;
    return std::nullopt;
}

// File has a fixed key outside the table; a kind missing from the table falls back to the first
// entry's key.
const char* ruleKey(RuleKind kind)
{
    if (kind == RuleKind::File)
        return "file";
    for (const KnownRule& rule : kKnownRules)
        if (rule.kind == kind)
            return rule.key;
    return kKnownRules[0].key;
}

// Only Duplex has a description here; every other kind gets nullptr.
const RuleDescription* describedRule(RuleKind kind) { return kind == RuleKind::Duplex ? &duplexRule() : nullptr; }

}  // namespace calc
