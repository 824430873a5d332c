/*
 * Turns a demonstration plan's steps and its expression into the sentences a user reads, through
 * Qt's tr so they follow the installed language. DemonstrationWords::step picks a sentence by each
 * step's kind and hands estimates, hairline moves and readings to the helpers in the anonymous
 * namespaces. DemonstrationWords::reason explains a step: it first asks scaleReason about steps on
 * a described rule's own scales, and when that has nothing it falls back to the single-sided
 * rule's reasons. Most numbers pass through number, which keeps six significant figures, or
 * threeFigures, which keeps what a scale reading gives; both switch to a power-of-ten form at 1e5
 * and above or below 1e-4. written renders an expression from any set of operands, so the same
 * code writes both the exact expression and its rounded estimate.
 */
#include "controllers/demonstration_words.h"

#include "calc/items.h"
#include "controllers/messages.h"

#include <cmath>
#include <optional>

using namespace calc;

namespace {
// The written expression with other operands (the estimate's).
QString written(const Expression& e, const std::vector<double>& operands)
{
    // The π test reads the expression's own factor, so a π operand is still written as π when the
    // values passed in are rounded estimates. Every other operand is written from the values
    // passed in, not from the factors.
    const auto operand = [&](std::size_t i) {
        return e.factors[i].pi ? QStringLiteral("π") : DemonstrationWords::number(operands[i]);
    };
    // With no operands there is nothing to write. This check comes before operand(0) reads the
    // first value.
    if (operands.empty())
        return {};
    const QString x = operand(0);
    switch (e.operation) {
    // Factor 0's divides flag is never read: the first operand always leads, and each later one is
    // joined by ÷ or × according to its own flag. For example, 2.5, 3.2 and 4, with the third
    // dividing, give "2.5 × 3.2 ÷ 4".
    case Operation::Product: {
        QString text = x;
        for (std::size_t i = 1; i < operands.size(); ++i)
            text += (e.factors[i].divides ? QStringLiteral(" ÷ ") : QStringLiteral(" × ")) + operand(i);
        return text;
    }
    case Operation::Square: return x + QStringLiteral("²");
    case Operation::Cube: return x + QStringLiteral("³");
    case Operation::SquareRoot: return QStringLiteral("√") + x;
    case Operation::CubeRoot: return QStringLiteral("∛") + x;
    case Operation::Reciprocal: return QStringLiteral("1/") + x;
    case Operation::Sine: return QStringLiteral("sin %1°").arg(x);
    case Operation::Cosine: return QStringLiteral("cos %1°").arg(x);
    case Operation::Tangent: return QStringLiteral("tan %1°").arg(x);
    case Operation::Logarithm: return QStringLiteral("log ") + x;
    // A lone operand is written bare. A dividing exponent is a root written as a fraction with its
    // sign moved before the 1, so −3 gives "x^(-1/3)" and 3 gives "x^(1/3)". A plain negative
    // exponent is bracketed, as in "x^(-2)"; a positive one is not, as in "x^2".
    case Operation::Power: {
        if (operands.size() < 2)
            return x;
        const Factor& y = e.factors[1];
        const QString exponent = DemonstrationWords::number(operands[1]);
        if (y.divides)
            return operands[1] < 0 ? QStringLiteral("%1^(-1/%2)").arg(x, DemonstrationWords::number(-operands[1]))
                                   : QStringLiteral("%1^(1/%2)").arg(x, exponent);
        return operands[1] < 0 ? QStringLiteral("%1^(%2)").arg(x, exponent) : QStringLiteral("%1^%2").arg(x, exponent);
    }
    // A negative exponent of e is bracketed so its minus sign reads as part of the exponent:
    // "e^(-2)", but "e^2".
    case Operation::Exponential: return operands[0] < 0 ? QStringLiteral("e^(%1)").arg(x) : QStringLiteral("e^") + x;
    case Operation::NaturalLog: return QStringLiteral("ln ") + x;
    }
    // Reached only for an operation the switch does not list; the first operand is written alone.
    return x;
}

// The scale a step names: a described rule's, or the item's.
QString scaleName(const DemonstrationStep& step)
{
    // A step on a described rule carries its scale's name as text. Otherwise the name comes from
    // the step's item and the face the rule shows.
    return step.scale.empty() ? QString(QLatin1String(scaleOf(step.item, step.face))) : QString::fromStdString(step.scale);
}

// The exact values of the expression's factors, in factor order, so written can pair each value
// with its factor's π and divides flags.
std::vector<double> operandsOf(const Expression& e)
{
    std::vector<double> values;
    for (const Factor& f : e.factors)
        values.push_back(f.value);
    return values;
}

// The number of digits before the decimal point, taken from the power of ten of the number's size.
// For example, 345 gives floor(2.54) + 1 = 3, and 0.045 gives floor(−1.35) + 1 = −1.
int figuresBeforePoint(double value) { return static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1; }

// The scale under the hairline is named alone: the steps are about it.
QString placeOf(const DemonstrationStep& step)
{
    // For a described rule the step's own scale and place decide. Otherwise the item's column
    // decides, and a hairline item is named by its scale alone.
    if (!step.scale.empty())
        return step.place == ItemColumn::Hairline ? scaleName(step) : Messages::readingName(step.scale.c_str(), step.place);
    return columnOf(step.item) == ItemColumn::Hairline ? QString(QLatin1String(scaleOf(step.item, step.face)))
                                                       : Messages::readingName(step.item, step.face);
}

// e^1 to e^10: where a log-log scale's values lie.
QString powersOfE(const DemonstrationStep& estimate)
{
    // The first two rough operands of a log-log estimate are the lowest and highest powers of e on
    // the chosen scale. Both must be present, which logLogEstimate checks before it calls this.
    const auto power = [](double p) { return QStringLiteral("e^") + DemonstrationWords::number(p); };
    return DemonstrationWords::tr("%1, which holds %2 to %3")
        .arg(scaleName(estimate), power(estimate.roughOperands[0]), power(estimate.roughOperands[1]));
}

// On the log-log scales the estimate is the power of e the answer is, which picks the scale.
QString logLogEstimate(const DemonstrationStep& step, const Expression& e)
{
    const QString exact = written(e, operandsOf(e));
    // The power is rounded to two significant figures before it is written; for example, a rough
    // value of 2.3026 shows as 2.3.
    const QString power = DemonstrationWords::number(QString::number(step.rough, 'g', 2).toDouble());
    // Without both bounds powersOfE cannot be written, so no estimate sentence is given.
    if (step.roughOperands.size() < 2)
        return {};
    switch (e.operation) {
    case Operation::Power: {
        const Factor& y = e.factors[1];
        // The exponent is written as the reader wrote it: 3 stays "3", a dividing 3 becomes "1/3",
        // and a dividing −3 becomes "-1/3". These match written's own root forms.
        const QString exponent = !y.divides ? DemonstrationWords::number(y.value)
                                 : y.value < 0 ? QStringLiteral("-1/") + DemonstrationWords::number(-y.value)
                                               : QStringLiteral("1/") + DemonstrationWords::number(y.value);
        // The power is explained through the identity x^y = e^(y × ln x). The estimate's power of
        // e then names the log-log scale that holds the answer.
        return DemonstrationWords::tr("Estimate: %1 = e^(%2 × ln %3) ≈ e^%4: on %5")
            .arg(exact, exponent, DemonstrationWords::number(e.factors[0].value), power, powersOfE(step));
    }
    case Operation::NaturalLog:
        return DemonstrationWords::tr("Estimate: %1 is on %2, so %3 is about %4")
            .arg(DemonstrationWords::number(e.factors[0].value), powersOfE(step), exact, power);
    default: break;
    }
    // Any other log-log operation, such as e^x, only names the scale that holds the answer.
    return DemonstrationWords::tr("Estimate: %1 is on %2").arg(exact, powersOfE(step));
}

QString estimate(const DemonstrationStep& step, const Expression& e)
{
    // Operations that need log-log scales take their estimate from the answer's power of e, not
    // from rounded operands.
    if (needsLogLog(e.operation))
        return logLogEstimate(step, e);
    const QString exact = written(e, operandsOf(e));
    if (e.operation == Operation::Logarithm) {
        // log 0.035 = −2 + log 3.5: the characteristic from the digits, the rest from L.
        const double x = e.factors[0].value;
        // Here step.rough is the characteristic, so dividing by its power of ten leaves the number
        // whose logarithm L gives. For example, 0.035 with a rough value of −2 gives 0.035 ÷ 10⁻²
        // = 3.5, written as "log 0.035 = -2 + log 3.5".
        const QString rest = DemonstrationWords::number(x / std::pow(10.0, step.rough));
        return DemonstrationWords::tr("Estimate: %1 = %2 + log %3").arg(exact, DemonstrationWords::number(step.rough), rest);
    }
    const QString rough = written(e, step.roughOperands);
    // A copy of the expression with its operands replaced by the rough ones, so that its value can
    // be compared with step.rough.
    Expression roughExpression = e;
    // Both bounds hold when the step carries fewer rough operands than the expression has factors;
    // any remaining factors keep their exact values.
    for (std::size_t i = 0; i < roughExpression.factors.size() && i < step.roughOperands.size(); ++i)
        roughExpression.factors[i].value = step.roughOperands[i];
    const QString result = DemonstrationWords::number(step.rough);
    // When rounding changed no operand as written, the rough form would only repeat the exact one,
    // so it is left out.
    if (rough == exact)
        return DemonstrationWords::tr("Estimate: %1 ≈ %2").arg(exact, result);
    // Within a relative tolerance, the rough expression's value counts as the rough answer, and
    // the sentence says "=". For example, rough operands 3 and 3 with a rough value of 9 give "2.5
    // × 3.2 ≈ 3 × 3 = 9". When the rough value was rounded further, "≈" stands instead. A rough
    // value of zero needs an exact match.
    if (std::abs(roughExpression.value() - step.rough) <= 1e-12 * std::abs(step.rough))
        return DemonstrationWords::tr("Estimate: %1 ≈ %2 = %3").arg(exact, rough, result);
    return DemonstrationWords::tr("Estimate: %1 ≈ %2 ≈ %3").arg(exact, rough, result);
}

QString hairlineOver(const DemonstrationStep& step, const QString& value)
{
    const QString scale = scaleName(step);
    // For a complement step, the step's value is the angle set on the scale, and the brackets
    // recover the asked angle as 90° minus it. For example, a value of 60 shows "(90° − 30°)".
    if (step.complement)
        return DemonstrationWords::tr("Move the hairline over %1 on %2 (90° − %3°)")
            .arg(value, scale, DemonstrationWords::number(90.0 - step.value));
    // The section names which part of the scale holds the number, matching the sentence
    // sectionReason gives for the same step. Whole names the scale alone.
    switch (step.section) {
    case ScaleSection::LeftHalf: return DemonstrationWords::tr("Move the hairline over %1 on the left half of %2").arg(value, scale);
    case ScaleSection::RightHalf: return DemonstrationWords::tr("Move the hairline over %1 on the right half of %2").arg(value, scale);
    case ScaleSection::LeftThird: return DemonstrationWords::tr("Move the hairline over %1 on the left third of %2").arg(value, scale);
    case ScaleSection::MiddleThird: return DemonstrationWords::tr("Move the hairline over %1 on the middle third of %2").arg(value, scale);
    case ScaleSection::RightThird: return DemonstrationWords::tr("Move the hairline over %1 on the right third of %2").arg(value, scale);
    case ScaleSection::Whole: break;
    }
    return DemonstrationWords::tr("Move the hairline over %1 on %2").arg(value, scale);
}

QString read(const DemonstrationStep& step)
{
    // The mantissa is the fractional part of the logarithm, even for a negative one. For example,
    // log 0.035 = −1.456 has floor −2, which leaves 0.544, and "-2 + 0.544 = -1.456" recovers the
    // logarithm.
    if (step.point == PointRule::Characteristic) {
        // L gives the mantissa; the characteristic is the number's power of ten: log 200 = 2 + 0.301.
        const double mantissa = step.value - std::floor(step.value);
        const QString reading = QString::number(mantissa, 'f', 3);
        const QString answer = DemonstrationWords::tr("%1 + %2 = %3")
                                   .arg(QString::number(step.exponent), reading,
                                        QString::number(step.exponent + reading.toDouble(), 'f', 3));
        return DemonstrationWords::tr("Read %1 on %2: %3").arg(reading, placeOf(step), answer);
    }
    if (step.decimals) {
        // A log-log reading is the answer, to the graduation there.
        const int decimals = *step.decimals;
        // The reading is rounded to the scale's graduation, 10 to the minus decimals. For example,
        // 1.4142 with 2 decimals reads "1.41".
        const double unit = std::pow(10.0, -decimals);
        // std::max keeps the format's decimals at zero when decimals is negative, so a count of −1
        // rounds 1234 to "1230".
        const QString reading = QString::number(std::round(step.value / unit) * unit, 'f', std::max(0, decimals));
        return DemonstrationWords::tr("Read %1 on %2: %3").arg(reading, placeOf(step), reading);
    }
    // The figures read, with the point where the estimate puts it.
    const QString reading = DemonstrationWords::threeFigures(step.value);
    // The three figures read are moved by the estimate's power of ten; for example, a reading of
    // 3.45 with exponent 2 gives "345".
    QString answer = DemonstrationWords::threeFigures(reading.toDouble() * std::pow(10.0, step.exponent));
    // A negated step's answer takes a typographic minus sign, while the reading itself stays
    // positive as the scale shows it.
    if (step.negated)
        answer.prepend(u'−');
    return DemonstrationWords::tr("Read %1 on %2: %3").arg(reading, placeOf(step), answer);
}
}  // namespace

namespace {
// Past these a number is written with its power of ten, as a person writes it: 1.33 × 10⁹,
// 10⁻⁶; not 1330000000, which claims figures no rule gives, nor 1e-06.
bool needsPowerOfTen(double value)
{
    const double size = std::abs(value);
    // Zero, infinities and NaN never take a power of ten. The bound at 1e5 includes its end and
    // the one at 1e-4 does not, so 100000 takes a power of ten and 0.0001 does not.
    return value != 0.0 && std::isfinite(value) && (size >= 1e5 || size < 1e-4);
}

QString superscript(int exponent)
{
    // The table is indexed by each decimal digit of the exponent's size, and a superscript minus
    // goes before a negative exponent. For example, −6 gives "⁻⁶" and 12 gives "¹²".
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += QChar(kDigits[digit.digitValue()]);
    return text;
}

// figures: the significant figures kept of the number between 1 and 10.
QString withPowerOfTen(double value, int figures)
{
    // This is the power of ten that brings the number between 1 and 10; for example, 1.33e9 gives
    // exponent 9 and mantissa "1.33".
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    QString mantissa = QString::number(value / std::pow(10.0, exponent), 'g', figures);
    // The exponent goes up by one and the mantissa is formed again. For example, 999999.6 at six
    // figures first gives "10", then exponent 6 and mantissa "1", so the result is "10⁶".
    if (std::abs(mantissa.toDouble()) >= 10.0) {  // 9.9996 rounds up to 10
        ++exponent;
        mantissa = QString::number(value / std::pow(10.0, exponent), 'g', figures);
    }
    const QString power = QStringLiteral("10") + superscript(exponent);
    // A mantissa of exactly one is dropped, so the result is 10⁻⁶ rather than 1 × 10⁻⁶; minus one
    // keeps only its sign.
    if (mantissa == u"1")
        return power;
    if (mantissa == u"-1")
        return u'-' + power;
    return mantissa + QStringLiteral(" × ") + power;
}
}  // namespace

QString DemonstrationWords::number(double value)
{
    // Six significant figures either way. For example, 2.5 stays "2.5", 1234567 becomes "1.23457 ×
    // 10⁶", and 0.00002 becomes "2 × 10⁻⁵".
    return needsPowerOfTen(value) ? withPowerOfTen(value, 6) : QString::number(value, 'g', 6);
}

QString DemonstrationWords::threeFigures(double value)
{
    // Zero, infinities and NaN have no power of ten to find, so they are written as
    // QString::number writes them.
    if (value == 0.0 || !std::isfinite(value))
        return QString::number(value);
    // Rounding through a three-figure string first lets the power-of-ten test see the rounded
    // number. For example, 99960 rounds to 100000 and so becomes "1.00 × 10⁵".
    const double rounded = QString::number(value, 'g', 3).toDouble();
    if (needsPowerOfTen(rounded)) {
        // The three figures a rule gives, kept when they end in zeros: 1.20 × 10⁶.
        const int exponent = static_cast<int>(std::floor(std::log10(std::abs(rounded))));
        return QString::number(rounded / std::pow(10.0, exponent), 'f', 2) + QStringLiteral(" × 10") +
               superscript(exponent);
    }
    // Fixed decimals fill out three figures. For example, 3.4 gives "3.40" and 0.0456 gives
    // "0.0456" with four decimals, while 1234 rounds to 1230 and takes no decimals.
    return QString::number(rounded, 'f', std::max(0, 3 - figuresBeforePoint(rounded)));
}

QString DemonstrationWords::expression(const Expression& e) { return written(e, operandsOf(e)); }

QString DemonstrationWords::step(const DemonstrationStep& step, const Expression& e)
{
    // Only these steps set an angle: one brought under the hairline, or a hairline move on a
    // described rule's scale. The value of such a step gets a degree sign.
    const bool setsAngle = step.kind == StepKind::SlideUnderHairline || (step.kind == StepKind::HairlineOver && !step.scale.empty());
    // The π and ρ marks come before the value. An angle worked in radians is written as a plain
    // number.
    const QString value = step.piMark    ? QStringLiteral("π")
                          : step.rhoMark ? QStringLiteral("ρ (57.3)")
                          : isAngle(e.operation) && !step.radians && setsAngle
                              ? QStringLiteral("%1°").arg(number(step.value))
                              : number(step.value);
    switch (step.kind) {
    case StepKind::Estimate: return estimate(step, e);
    case StepKind::TurnSlide: {
        // Between its two back faces the slide turns end for end and its back stays up.
        const bool backToBack = step.face != Face::Front && step.fromFace != Face::Front;
        if (backToBack)
            return tr("Turn the slide end for end, its back face still up");
        switch (step.face) {
        case Face::Back: return tr("Turn the slide over to its back face");
        case Face::EndForEnd: return tr("Turn the slide end for end");
        case Face::Front: break;
        }
        return tr("Turn the slide to its front face");
    }
    case StepKind::SlideHome: return tr("Set the slide home: its indexes over 1 and 10 on D");
    case StepKind::IndexOver:
        // A described rule names the index from the step's place and names the scale; the
        // single-sided rule sets C's index over D.
        if (!step.scale.empty())
            return step.place == ItemColumn::RightIndex
                       ? tr("Set the slide's right index over %1 on %2").arg(value, scaleName(step))
                       : tr("Set the slide's left index over %1 on %2").arg(value, scaleName(step));
        return step.index == SlideIndex::Right ? tr("Set the right index of C over %1 on D").arg(value)
                                               : tr("Set the left index of C over %1 on D").arg(value);
    case StepKind::HairlineOver: return hairlineOver(step, value);
    case StepKind::HairlineToIndex:
        // The 1 and 10 in brackets tell the reader which end of D the chosen index means.
        return step.index == SlideIndex::Right ? tr("Move the hairline over the right index of D (10)")
                                               : tr("Move the hairline over the left index of D (1)");
    case StepKind::SlideUnderHairline: {
        const QString scale = scaleName(step);
        if (step.complement)
            return tr("Bring %1 on %2 under the hairline (90° − %3°)")
                .arg(value, scale, number(90.0 - step.value));
        return tr("Bring %1 on %2 under the hairline").arg(value, scale);
    }
    case StepKind::Read: return read(step);
    }
    // Reached only for a step kind the switch does not list, which gets no sentence.
    return {};
}

namespace {
QString figuresText(double x)
{
    // A number below 1 has as many figures as minus the zeros after its point: 0.045 has -1.
    const int figures = figuresBeforePoint(x);
    const QString number = DemonstrationWords::number(x);
    // A count of zero falls to the zero form; for example, 0.5 has floor(−0.30) + 1 = 0 figures,
    // which reads "0 zeros after its point".
    if (figures > 0)
        return DemonstrationWords::tr("%1 has %2 figures before its point").arg(number).arg(figures);
    return DemonstrationWords::tr("%1 has %2 zeros after its point").arg(number).arg(-figures);
}

QString sectionReason(const DemonstrationStep& step, double x)
{
    // The sentence explains the section the step already carries: an odd figure count lies on the
    // left half of A and an even one on the right, while K is counted in threes. Whole gives no
    // reason.
    switch (step.section) {
    case ScaleSection::LeftHalf:
        return DemonstrationWords::tr("%1, an odd number: the left half of A holds it (1 to 10).").arg(figuresText(x));
    case ScaleSection::RightHalf:
        return DemonstrationWords::tr("%1, an even number: the right half of A holds it (10 to 100).").arg(figuresText(x));
    case ScaleSection::LeftThird:
        return DemonstrationWords::tr("%1; counted in threes from the left third, it falls on the left third of K.")
            .arg(figuresText(x));
    case ScaleSection::MiddleThird:
        return DemonstrationWords::tr("%1; counted in threes from the left third, it falls on the middle third of K.")
            .arg(figuresText(x));
    case ScaleSection::RightThird:
        return DemonstrationWords::tr("%1; counted in threes from the left third, it falls on the right third of K.")
            .arg(figuresText(x));
    case ScaleSection::Whole: break;
    }
    return {};
}

bool onInverted(const DemonstrationStep& step)
{
    // CI and CIF are read as the inverted scales; CIF also counts as folded in onFolded, so a step
    // on it answers true to both tests.
    const char* scale = scaleOf(step.item, step.face);
    return qstrcmp(scale, "CI") == 0 || qstrcmp(scale, "CIF") == 0;
}

bool onFolded(const DemonstrationStep& step)
{
    const char* scale = scaleOf(step.item, step.face);
    return qstrcmp(scale, "DF") == 0 || qstrcmp(scale, "CF") == 0 || qstrcmp(scale, "CIF") == 0;
}
}  // namespace

namespace {
// Why a step on a described rule's own scales is done so; none where the single-sided rule's
// reason serves.
std::optional<QString> scaleReason(const Demonstration& plan, std::size_t index)
{
    // A result of nullopt means the single-sided rule's reason in reason serves this step.
    const DemonstrationStep& step = plan.steps[index];
    const Expression& e = plan.expression;
    using W = DemonstrationWords;
    const QString scale = scaleName(step);
    switch (step.kind) {
    case StepKind::Estimate:
        // The log-log estimate gets its own sentence; any other estimate falls back to the
        // single-sided reason.
        if (!needsLogLog(e.operation))
            return std::nullopt;
        return W::tr("A log-log scale holds the powers of e between its ends: the power of e the answer is picks the scale.");
    case StepKind::IndexOver: {
        // A power sets its exponent's figures on C from here, a root its index on CI.
        const DemonstrationStep* following = index + 1 < plan.steps.size() ? &plan.steps[index + 1] : nullptr;
        const QString along = following ? scaleName(*following) : QStringLiteral("C");
        if (step.place == ItemColumn::RightIndex)
            return W::tr("From the left index, the figures on %1 would lie past the rule's end, so the right index; "
                         "the estimate says which log-log scale holds the answer.").arg(along);
        // A dividing exponent is a root, which is measured on CI; any other power is measured on
        // C.
        if (e.operation == Operation::Power && e.factors[1].divides)
            return W::tr("Taking a root divides the natural logarithm: CI measures the root's index back from the slide's index.");
        return W::tr("Raising to a power multiplies the natural logarithm: C measures the exponent from the index.");
    }
    case StepKind::HairlineOver:
        if (e.operation == Operation::Power) {
            // A hairline move that directly follows an index setting is the exponent or root-index
            // move; any other hairline move marks the number to be raised.
            if (index > 0 && plan.steps[index - 1].kind == StepKind::IndexOver)
                return step.inverted
                           ? W::tr("CI takes the root's index backwards; its power of ten picks the log-log scale, one "
                                   "scale down for each tenfold.")
                           : W::tr("C takes the exponent's figures; its power of ten picks the log-log scale, one scale "
                                   "up for each tenfold.");
            return W::tr("The hairline marks the number on its log-log scale; the slide then measures from there.");
        }
        if (e.operation == Operation::Exponential)
            return W::tr("With the hairline over x on D, LL3 reads e^x, LL2 e^(x/10), LL1 e^(x/100), and the red "
                         "LL0 scales their reciprocals.");
        if (e.operation == Operation::NaturalLog)
            return W::tr("D under a number on a log-log scale reads the figures of its natural logarithm; the scale "
                         "places the point.");
        // Cosine is explained through the sine of its complement. A complement step, as on a
        // tangent past 45°, is explained through the reciprocal of the tangent and DI.
        if (isAngle(e.operation)) {
            const double a = e.factors[0].value;
            QString why = W::tr("With the slide home, D reads 10 × the sine of the angle under the hairline on S, and "
                                "10 × the tangent on T; below 5.7° sin and tan are nearly the angle in radians, "
                                "and ST reads 100 × it.");
            if (e.operation == Operation::Cosine)
                why.prepend(W::tr("cos %1° = sin %2°.").arg(W::number(a), W::number(90.0 - a)) + u' ');
            else if (step.complement)
                why.prepend(W::tr("tan %1° = 1 ÷ tan %2°, and DI reads 10 ÷ D.").arg(W::number(a), W::number(90.0 - a)) + u' ');
            return why;
        }
        return std::nullopt;
    case StepKind::SlideUnderHairline:
        // On CI the slide's index lands on a power, and on C it lands on a root.
        if (e.operation == Operation::Power && step.inverted)
            return W::tr("Raising to a power multiplies the natural logarithm: with %1 on CI under the hairline, the "
                         "slide's index stands at the power.").arg(W::number(step.value));
        if (e.operation == Operation::Power)
            return W::tr("Taking a root divides the natural logarithm: with %1 on C under the hairline, the slide's "
                         "index stands at the root.").arg(W::number(step.value));
        return std::nullopt;
    case StepKind::Read:
        // Log-log readings need no estimate to place the point, so their reason names the scale's
        // graduation instead.
        if (e.operation == Operation::Power || e.operation == Operation::Exponential)
            return W::tr("Log-log readings carry their own point: the reading is the answer, to the graduation at %1.")
                .arg(scale);
        if (e.operation == Operation::NaturalLog)
            return step.negated ? W::tr("On a red log-log scale the number is below 1: its logarithm is negative, "
                                        "and the scale places the point.")
                                : W::tr("The log-log scale the number was on places the point.");
        return std::nullopt;
    default: break;
    }
    return std::nullopt;
}
}  // namespace

QString DemonstrationWords::reason(const Demonstration& plan, std::size_t index)
{
    // Only a step on a described rule's own scale is asked first. The bounds check comes before
    // the step is read, and out-of-range indexes reach the empty return below.
    if (index < plan.steps.size() && !plan.steps[index].scale.empty())
        if (const std::optional<QString> why = scaleReason(plan, index))
            return *why;
    if (index >= plan.steps.size())
        return {};
    const DemonstrationStep& step = plan.steps[index];
    const Expression& e = plan.expression;
    const DemonstrationStep* following = index + 1 < plan.steps.size() ? &plan.steps[index + 1] : nullptr;
    // A step's value is written as its mark when it carries one, matching what step() shows, but ρ
    // here goes without its 57.3.
    const auto shown = [](const DemonstrationStep& s) {
        return s.piMark ? QStringLiteral("π") : s.rhoMark ? QStringLiteral("ρ") : number(s.value);
    };
    // The first move of an angle worked in radians says why.
    if (step.radians && index > 0 && !plan.steps[index - 1].radians) {
        const double a = e.factors[0].value;
        // A tangent past 45° is worked as ρ over its complement, because TI ends at 84.3°.
        if (e.operation == Operation::Tangent && a > 45.0)
            return tr("TI stops at 84.3°: tan %1° = 1 ÷ tan %2°, and a small angle's tan is nearly the angle in radians, "
                      "so tan %1° ≈ ρ ÷ %2, with ρ = 57.3, the degrees in a radian.")
                .arg(number(a), number(90.0 - a));
        if (e.operation == Operation::Cosine)
            return tr("Near 90°, cos %1° = sin %2°, and a small angle's sine is nearly the angle in radians: %2 ÷ ρ, "
                      "with ρ = 57.3, the degrees in a radian.")
                .arg(number(a), number(90.0 - a));
        return tr("SI and TI start at 5.7°: below it, sin and tan are nearly the angle in radians, %1 ÷ ρ, with "
                  "ρ = 57.3, the degrees in a radian.")
            .arg(number(a));
    }
    switch (step.kind) {
    case StepKind::Estimate:
        if (e.operation == Operation::Logarithm)
            return tr("The characteristic comes from the number's figures; L gives the rest.");
        return tr("Each number rounded to one figure: the rough answer tells where the point goes at the end.");
    case StepKind::TurnSlide:
        switch (step.face) {
        case Face::Back: return tr("The sine and tangent scales, SI, TI1 and TI2, are on the back of the slide.");
        case Face::EndForEnd: return tr("End for end, L reads the logarithm of the number on D.");
        case Face::Front: break;
        }
        return tr("C, CI and the folded scales are on the front of the slide.");
    case StepKind::SlideHome: return tr("At home every scale of the slide lines up with its match on the stock.");
    case StepKind::IndexOver: {
        // The reason speaks about the next number, so only an index setting followed by a hairline
        // move gets one.
        if (!following || following->kind != StepKind::HairlineOver)
            return {};
        // The next number's place on C lies one way or the other of the index set here.
        const bool divides = onInverted(*following);
        const QString what = divides ? tr("%1 ÷ %2").arg(shown(step), shown(*following))
                                     : tr("%1 × %2").arg(shown(step), shown(*following));
        // The right index is chosen because the result leaves D's range. For example, 4 × 3 passes
        // 10, so 3 on C would lie past D's end from the left index.
        if (step.index == SlideIndex::Right)
            return (divides ? tr("%1 is less than 1, so the right index: from the left one, %2 would lie past the end of D.")
                            : tr("%1 passes 10, so the right index: from the left one, %2 would lie past the end of D."))
                .arg(what, shown(*following));
        return (divides ? tr("%1 stays at 1 or more, so the left index.") : tr("%1 stays under 10, so the left index."))
            .arg(what);
    }
    case StepKind::HairlineOver: {
        if (e.operation == Operation::Logarithm)
            return tr("With the slide home, L under the hairline reads the logarithm of the number on D.");
        if (step.section != ScaleSection::Whole)
            return sectionReason(step, e.factors.empty() ? step.value : e.factors[0].value);
        if (onFolded(step))
            return tr("DF shows the numbers of D half a decade along, so the slide need not run off the rule.");
        if (onInverted(step))
            return tr("Dividing by %1 is multiplying by its reciprocal, which CI shows.").arg(shown(step));
        if (index > 0 && plan.steps[index - 1].kind == StepKind::IndexOver)
            return tr("Multiplying adds lengths: the hairline adds the length of %1 on C to where the index stands.")
                .arg(shown(step));
        return {};
    }
    case StepKind::HairlineToIndex:
        return tr("Over the slide's index, D will show the value of the angle set under the hairline.");
    case StepKind::SlideUnderHairline:
        // An angle brought under the hairline is explained only when it is a complement; otherwise
        // it gets an empty reason.
        if (isAngle(e.operation))
            return step.complement ? tr("The scale reads the other function of an angle at its complement: %1° = 90° − %2°.")
                                         .arg(number(step.value), number(90.0 - step.value))
                                   : QString();
        if (onInverted(step))
            return tr("Multiplying by %1 is dividing by its reciprocal, which CI shows: the index moves to the product.")
                .arg(shown(step));
        if (onFolded(step))
            return tr("On the folded scales the next number stays on the rule where C would run off it.");
        return tr("Dividing subtracts lengths: with %1 on C under the hairline, the index stands over the quotient.")
            .arg(shown(step));
    case StepKind::Read: {
        if (step.point == PointRule::Characteristic)
            return tr("%1, so the characteristic is %2.").arg(figuresText(e.factors[0].value)).arg(step.exponent);
        // The rough value is taken from the plan's first step. The answer is rebuilt as read()
        // rebuilds it, so both sentences show the same figures.
        const DemonstrationStep& estimate = plan.steps.front();
        return tr("The estimate, about %1, places the point: %2.")
            .arg(number(estimate.rough), threeFigures(threeFigures(step.value).toDouble() * std::pow(10.0, step.exponent)));
    }
    }
    return {};
}

QString DemonstrationWords::refusal(Refusal refusal)
{
    // Each refusal gets one fixed sentence; None, and any value the switch does not list, gives an
    // empty string.
    switch (refusal) {
    case Refusal::Empty: return tr("Type an expression to show, such as 2.5 × 3.2.");
    case Refusal::NotAnExpression:
        return tr("The rule cannot read this: write numbers with ×, ÷, ², ³, √, ∛, 1/x, sin, cos, tan, log or π, "
                  "and on a log-log rule x^y, e^x and ln.");
    case Refusal::NeedsLogLog:
        return tr("This rule has no log-log scales, so it raises to the powers 2 and 3 only (x^2 on A, x^3 on K). "
                  "For another power, take log x on L, multiply it by the exponent, and find the result's "
                  "figures on L again. The duplex log-log rule (Setting > Rule) shows powers, roots, e^x and ln.");
    // The same sentence as a plan that needs scales the described rule lacks.
    case Refusal::NotOnThisRule: return notOnThisRule();
    case Refusal::AddsOrSubtracts: return tr("A slide rule multiplies and divides; it does not add or subtract.");
    case Refusal::Combined: return tr("Show one thing at a time: a product, or one function of one number.");
    case Refusal::JustANumber: return tr("There is nothing to compute: write an operation with the number.");
    case Refusal::NotPositive: return tr("The scales hold no zero or negative numbers: write numbers above zero.");
    case Refusal::OutsideScales: return tr("The scales do not show this angle or this result.");
    case Refusal::AngleOutsideRange:
        return tr("This rule gives sin and tan of angles above 0° and below 90° (sin also of 90°), and cos from 0° "
                  "to below 90°: bring the angle into that range first, as sin(180° − x) = sin x.");
    case Refusal::TooManyFactors:
        // The largest product allowed comes from calc::kMaxFactors, so the sentence follows that
        // limit.
        return tr("Show how takes at most %1 numbers in one product: show it in shorter parts.")
            .arg(calc::kMaxFactors);
    case Refusal::NoOrderFound:
        return tr("No order of these numbers was found that keeps every setting on the scales: show the product in "
                  "shorter parts.");
    case Refusal::None: break;
    }
    return {};
}

QString DemonstrationWords::notOnThisRule()
{
    // The sentence for a calculation a described rule cannot show on the scales it has.
    return tr("On this rule Show how works with C, D and the scales beside them; this calculation needs scales the "
              "rule does not have.");
}

// The caller supplies the face's name, which is inserted into the sentence as given.
QString DemonstrationWords::turnRuleTo(const QString& face) { return tr("Turn the rule over to face %1.").arg(face); }
