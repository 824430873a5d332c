#include "controllers/demonstration_words.h"

#include "calc/items.h"
#include "controllers/messages.h"

#include <cmath>

using namespace calc;

namespace {
// The written expression with other operands (the estimate's).
QString written(const Expression& e, const std::vector<double>& operands)
{
    const auto operand = [&](std::size_t i) {
        return e.factors[i].pi ? QStringLiteral("π") : DemonstrationWords::number(operands[i]);
    };
    if (operands.empty())
        return {};
    const QString x = operand(0);
    switch (e.operation) {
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
    }
    return x;
}

std::vector<double> operandsOf(const Expression& e)
{
    std::vector<double> values;
    for (const Factor& f : e.factors)
        values.push_back(f.value);
    return values;
}

int figuresBeforePoint(double value) { return static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1; }

// The scale under the hairline is named alone: the steps are about it.
QString placeOf(const DemonstrationStep& step)
{
    return columnOf(step.item) == ItemColumn::Hairline ? QString(QLatin1String(scaleOf(step.item, step.face)))
                                                       : Messages::readingName(step.item, step.face);
}

QString estimate(const DemonstrationStep& step, const Expression& e)
{
    const QString exact = written(e, operandsOf(e));
    const QString rough = written(e, step.roughOperands);
    Expression roughExpression = e;
    for (std::size_t i = 0; i < roughExpression.factors.size() && i < step.roughOperands.size(); ++i)
        roughExpression.factors[i].value = step.roughOperands[i];
    const QString result = DemonstrationWords::number(step.rough);
    if (rough == exact)
        return DemonstrationWords::tr("Estimate: %1 ≈ %2").arg(exact, result);
    if (roughExpression.value() == step.rough)
        return DemonstrationWords::tr("Estimate: %1 ≈ %2 = %3").arg(exact, rough, result);
    return DemonstrationWords::tr("Estimate: %1 ≈ %2 ≈ %3").arg(exact, rough, result);
}

QString hairlineOver(const DemonstrationStep& step, const QString& value)
{
    const QLatin1String scale(scaleOf(step.item, step.face));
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
    if (step.point == PointRule::Characteristic) {
        // L gives the mantissa; the characteristic is the number's power of ten: log 200 = 2 + 0.301.
        const double mantissa = step.value - std::floor(step.value);
        const QString reading = QString::number(mantissa, 'f', 3);
        const QString answer = DemonstrationWords::tr("%1 + %2 = %3")
                                   .arg(QString::number(step.exponent), reading,
                                        QString::number(step.exponent + reading.toDouble(), 'f', 3));
        return DemonstrationWords::tr("Read %1 on %2: %3").arg(reading, placeOf(step), answer);
    }
    // The figures read, with the point where the estimate puts it.
    const QString reading = DemonstrationWords::threeFigures(step.value);
    const QString answer = DemonstrationWords::threeFigures(reading.toDouble() * std::pow(10.0, step.exponent));
    return DemonstrationWords::tr("Read %1 on %2: %3").arg(reading, placeOf(step), answer);
}
}  // namespace

QString DemonstrationWords::number(double value) { return QString::number(value, 'g', 6); }

QString DemonstrationWords::threeFigures(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QString::number(value);
    const double rounded = QString::number(value, 'g', 3).toDouble();
    return QString::number(rounded, 'f', std::max(0, 3 - figuresBeforePoint(rounded)));
}

QString DemonstrationWords::expression(const Expression& e) { return written(e, operandsOf(e)); }

QString DemonstrationWords::step(const DemonstrationStep& step, const Expression& e)
{
    const QString value = step.piMark ? QStringLiteral("π")
                          : isAngle(e.operation) && step.kind == StepKind::SlideUnderHairline
                              ? QStringLiteral("%1°").arg(number(step.value))
                              : number(step.value);
    switch (step.kind) {
    case StepKind::Estimate: return estimate(step, e);
    case StepKind::TurnSlide:
        switch (step.face) {
        case Face::Back: return tr("Turn the slide over to its back face");
        case Face::EndForEnd: return tr("Turn the slide end for end");
        case Face::Front: break;
        }
        return tr("Turn the slide to its front face");
    case StepKind::SlideHome: return tr("Set the slide home: its indexes over 1 and 10 on D");
    case StepKind::IndexOver:
        return step.index == SlideIndex::Right ? tr("Set the right index of C over %1 on D").arg(value)
                                               : tr("Set the left index of C over %1 on D").arg(value);
    case StepKind::HairlineOver: return hairlineOver(step, value);
    case StepKind::HairlineToIndex:
        return step.index == SlideIndex::Right ? tr("Move the hairline over the right index of D (10)")
                                               : tr("Move the hairline over the left index of D (1)");
    case StepKind::SlideUnderHairline: {
        const QLatin1String scale(scaleOf(step.item, step.face));
        if (step.complement)
            return tr("Bring %1 on %2 under the hairline (90° − %3°)")
                .arg(value, scale, number(90.0 - step.value));
        return tr("Bring %1 on %2 under the hairline").arg(value, scale);
    }
    case StepKind::Read: return read(step);
    }
    return {};
}

QString DemonstrationWords::refusal(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Empty: return tr("Type an expression to show, such as 2.5 × 3.2.");
    case Refusal::NotAnExpression:
        return tr("The rule cannot read this: write numbers with ×, ÷, ², ³, √, ∛, 1/x, sin, cos, tan, log or π.");
    case Refusal::AddsOrSubtracts: return tr("A slide rule multiplies and divides; it does not add or subtract.");
    case Refusal::Combined: return tr("Show one thing at a time: a product, or one function of one number.");
    case Refusal::JustANumber: return tr("There is nothing to compute: write an operation with the number.");
    case Refusal::NotPositive: return tr("The scales hold no zero or negative numbers: write numbers above zero.");
    case Refusal::OutsideScales: return tr("The scales do not show this angle or this result.");
    case Refusal::None: break;
    }
    return {};
}
