/*
 * Reads a rule face at its current slide and cursor places, and plans the move that brings a
 * chosen reading to a new value. readingsOf gives, for each row whose scale is defined, the value
 * under the hairline, and for stock rows also the values at the slide's left and right indexes;
 * readingText and readingCopyText turn those values into text. planReadingMove goes the other way.
 * It turns a value into a place on its scale, checks that the scale reads it back, and converts
 * that place into a cursor or slide bar position where kDecade units make one scale length,
 * rejecting what would pass the bar's limits.
 */
#include "calc/rule_readings.h"

#include "calc/formula.h"
#include "calc/number_format.h"
#include "calc/position.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {
constexpr double kEndSlack = 1e-9;  // a place this near an end reads the end

// The two ends are ordered because a scale falling to the right puts first at the higher position.
// The negated comparison also turns a NaN position into NaN, and clamping makes a place within
// kEndSlack outside an end read exactly that end's value.
double readAt(const Scale& scale, double position)
{
    const double a = positionOf(scale, scale.first), b = positionOf(scale, scale.last);
    const double from = std::min(a, b), to = std::max(a, b);
    if (!(position >= from - kEndSlack && position <= to + kEndSlack))
        return std::nan("");
    return valueAt(scale, std::clamp(position, from, to));
}
}  // namespace

bool isAngleScale(const Scale& scale)
{
    return scale.function == ScaleFunction::Sine || scale.function == ScaleFunction::Tangent ||
           scale.function == ScaleFunction::SmallAngle;
}

std::vector<ScaleReading> readingsOf(const RuleDescription& rule, const RuleFace& face, double slideOffset,
                                     double hairline, bool complementAngles)
{
    std::vector<ScaleReading> hairlineReadings, left, right;
    // A row whose scale is not defined is skipped, but i still counts it, so each reading's index
    // refers to face.rows.
    for (int i = 0; i < static_cast<int>(face.rows.size()); ++i) {
        const Row& row = face.rows[static_cast<size_t>(i)];
        const Scale* scale = rule.scale(row.scale);
        if (!scale)
            continue;
        const bool onSlide = row.part == RulePart::Slide;
        // A slide row is read in the slide's own coordinates, the hairline less the slide offset.
        hairlineReadings.push_back(
            {scale, ReadingPlace::Hairline, onSlide, readAt(*scale, onSlide ? hairline - slideOffset : hairline), i});
        // The indexes are the slide's two ends, at offset and offset + 1, read only on stock
        // scales. With the slide at 0.30103, D reads 2 at the left index, while the right index at
        // 1.30103 lies off the rule and reads NaN.
        if (!onSlide) {
            left.push_back({scale, ReadingPlace::LeftIndex, false, readAt(*scale, slideOffset), i});
            right.push_back({scale, ReadingPlace::RightIndex, false, readAt(*scale, slideOffset + 1), i});
        }
    }
    // Order of the result: all left-index readings, then the hairline readings, then the
    // right-index ones, each group in row order.
    std::vector<ScaleReading> all = std::move(left);
    all.insert(all.end(), hairlineReadings.begin(), hairlineReadings.end());
    all.insert(all.end(), right.begin(), right.end());
    // The angle shown becomes its complement; complement is marked so that planReadingMove undoes
    // it. NaN stays NaN.
    if (complementAngles)
        for (ScaleReading& r : all)
            if (isAngleScale(*r.scale)) {
                r.value = 90.0 - r.value;
                r.complement = true;
            }
    return all;
}

QString readingText(const ScaleReading& reading)
{
    const double v = reading.value;
    if (!std::isfinite(v) || !reading.scale)
        return QStringLiteral("-------");
    // Angle values are held in degrees; format is given radians.
    if (isAngleScale(*reading.scale))
        return format(v * kRadiansPerDegree, TextMode::Degrees);
    // Mantissas get six decimals with the leading zero dropped, so 0.30103 shows as .301030.
    if (reading.scale->function == ScaleFunction::Mantissa || reading.scale->function == ScaleFunction::InverseMantissa) {
        QString text = QString::number(v, 'f', 6);
        return text.startsWith(u'0') ? text.mid(1) : text;
    }
    // A value sought by halving lands a hair off zero; its range's scale says what is zero.
    const double span = std::abs(reading.scale->last - reading.scale->first);
    // The zero threshold scales with the range: on Ln, spanning about 2.3, any value below about
    // 2.3e-12 in size shows as zero.
    if (v == 0 || std::abs(v) < 1e-12 * span)
        return QStringLiteral("0.00000");
    // Six significant figures, the point where the value puts it, trailing zeros kept; a
    // rounding that carries into a new figure (9.999996 to 10.0000) gives up a decimal.
    int before = static_cast<int>(std::floor(std::log10(std::abs(v)))) + 1;
    // before counts the figures ahead of the point. For 123.4567 it is 3, giving 3 decimals,
    // "123.457". For 0.0123456 it is -1, giving 7 decimals. For 9.999996 the five-decimal text
    // rounds to 10.00000, at least 10^1, so before becomes 2 and "10.0000" follows.
    if (std::abs(QString::number(v, 'f', std::max(0, 6 - before)).toDouble()) >= std::pow(10.0, before))
        ++before;
    // The clamp gives whole numbers for values of a million or more, and at most ten decimals for
    // tiny ones: 1e-8 shows as 0.0000000100.
    return QString::number(v, 'f', std::clamp(6 - before, 0, 10));
}

// Only angles differ from the display text, as decimal degrees when copied.
QString readingCopyText(const ScaleReading& reading)
{
    if (reading.scale && isAngleScale(*reading.scale) && std::isfinite(reading.value))
        return format(reading.value * kRadiansPerDegree, TextMode::DecimalDegrees);
    return readingText(reading);
}

int faceHolding(const RuleDescription& rule, std::string_view scale, ReadingPlace place, int preferred)
{
    // A hairline reading can come from any row, but an index reading only from a stock row, as
    // readingsOf makes them.
    const auto holds = [&](const RuleFace& face) {
        return std::any_of(face.rows.begin(), face.rows.end(), [&](const Row& row) {
            return row.scale == scale && (place == ReadingPlace::Hairline || row.part == RulePart::Stock);
        });
    };
    const int count = static_cast<int>(rule.faces.size());
    // The preferred face is kept when it holds the scale; otherwise the first face that does is
    // used, and -1 means none.
    if (preferred >= 0 && preferred < count && holds(rule.faces[static_cast<size_t>(preferred)]))
        return preferred;
    for (int i = 0; i < count; ++i)
        if (holds(rule.faces[static_cast<size_t>(i)]))
            return i;
    return -1;
}

QString scaleFormula(const Scale& scale, bool onSlide)
{
    const QString x = onSlide ? QStringLiteral("C") : QStringLiteral("D");
    // For LL1, shift 2, this gives "D/100", so LL1 shows as "LL1=e^(D/100)"; shift 0 writes the
    // bare letter.
    const QString divided = scale.shift == 0 ? x : QStringLiteral("%1/%2").arg(x).arg(std::pow(10, scale.shift));
    QString formula;
    switch (scale.function) {
    case ScaleFunction::Log: formula = x; break;
    case ScaleFunction::InverseLog: formula = QStringLiteral("10/%1").arg(x); break;
    case ScaleFunction::Square: formula = QStringLiteral("%1^2").arg(x); break;
    case ScaleFunction::Cube: formula = QStringLiteral("%1^3").arg(x); break;
    case ScaleFunction::Folded: formula = QStringLiteral("%1*pi").arg(x); break;
    case ScaleFunction::InverseFolded: formula = QStringLiteral("10/(%1*pi)").arg(x); break;
    case ScaleFunction::Mantissa: formula = QStringLiteral("log(%1)").arg(x); break;
    case ScaleFunction::InverseMantissa: formula = QStringLiteral("1-log(%1)").arg(x); break;
    case ScaleFunction::NaturalLog: formula = QStringLiteral("ln(%1)").arg(x); break;
    case ScaleFunction::LogLog: formula = scale.shift == 0 ? QStringLiteral("e^%1").arg(x) : QStringLiteral("e^(%1)").arg(divided); break;
    case ScaleFunction::NegativeLogLog:
        formula = scale.shift == 0 ? QStringLiteral("e^-%1").arg(x) : QStringLiteral("e^(-%1)").arg(divided);
        break;
    case ScaleFunction::Sine: formula = QStringLiteral("asin(%1/10)").arg(x); break;
    case ScaleFunction::Tangent: formula = QStringLiteral("atan(%1/10)").arg(x); break;
    case ScaleFunction::SmallAngle: formula = QStringLiteral("deg(%1/100)").arg(x); break;
    case ScaleFunction::Pythagorean: formula = QStringLiteral("sqrt(1-(%1/10)^2)").arg(x); break;
    // A formula scale has no D expression; its own position formula is shown instead.
    case ScaleFunction::Formula:
        return QStringLiteral("%1: position=%2")
            .arg(QString::fromStdString(scale.name), scale.formula ? QString::fromStdString(scale.formula->text()) : QString());
    }
    return QString::fromStdString(scale.name) + u'=' + formula;
}

double slideOffsetFraction(int32_t slidePos) { return static_cast<double>(slideOffset(slidePos)) / kDecade; }
double hairlineFraction(int32_t cursorPos) { return static_cast<double>(cursorPos) / kDecade; }

bool readingMovesWith(const ScaleReading& reading, MovePart part)
{
    if (part == MovePart::Cursor)
        return reading.place == ReadingPlace::Hairline;
    // The slide carries its index readings, which are stock values at its ends, and hairline
    // readings on slide rows. A stock reading at the hairline stays put whichever part moves.
    return reading.place != ReadingPlace::Hairline || reading.onSlide;
}

// Checks in order: a non-finite value (Overflow), a value the scale cannot show (Domain), a part
// that does not carry the reading (CannotMove), then the bar's limits (CannotMove). Until every
// check passes, applied is false and the error is reported with writesStatus set, whatever apply
// says.
MoveResult planReadingMove(const ScaleReading& reading, double value, MovePart part, int32_t slidePos,
                           int32_t cursorPos, bool apply)
{
    MoveResult result;
    result.target = part;
    result.writesStatus = true;
    if (!std::isfinite(value) || !reading.scale) {
        result.error = MoveError::Overflow;
        return result;
    }
    if (reading.complement)
        value = 90.0 - value;
    const double at = positionOf(*reading.scale, value);
    const double a = positionOf(*reading.scale, reading.scale->first), b = positionOf(*reading.scale, reading.scale->last);
    // The value must be the scale's own: a folded scale puts 0.5 where it reads 5.
    const double back = std::isfinite(at) ? valueAt(*reading.scale, at) : std::nan("");
    // Beyond lying between the ends, the position must read back the same value within a relative
    // 1e-9 of the larger of the value and the span, which rejects values the function reaches only
    // by wrapping.
    if (!std::isfinite(at) || at < std::min(a, b) - kEndSlack || at > std::max(a, b) + kEndSlack ||
        !(std::abs(back - value) <= 1e-9 * std::max(std::abs(value), std::abs(reading.scale->last - reading.scale->first)))) {
        result.error = MoveError::Domain;
        return result;
    }
    if (!readingMovesWith(reading, part)) {
        result.error = MoveError::CannotMove;
        return result;
    }
    // The place in D's units, then the bar position.
    double place = 0;
    // Cursor: the hairline goes to the value, plus the slide offset for a slide row. Slide,
    // hairline reading: the offset puts the value under the current hairline. Slide, index
    // reading: the left index sits at the value, so D 2 gives offset 0.30103; the right index sits
    // one length earlier.
    if (part == MovePart::Cursor)
        place = reading.onSlide ? slideOffsetFraction(slidePos) + at : at;
    else if (reading.place == ReadingPlace::Hairline)
        place = hairlineFraction(cursorPos) - at;  // the slide's offset
    else
        place = reading.place == ReadingPlace::LeftIndex ? at : at - 1;
    // Rounded to whole units, so the moved part can land a fraction of a unit off the exact value.
    const double units = std::round(place * kDecade);
    // The bars hold the cursor at its units, the slide at its offset (6 300 000 - SlidePos).
    const double bar = part == MovePart::Cursor ? units : units + kDecade - kHome;
    const double stored = part == MovePart::Cursor ? bar : kDecade - bar;
    // The limits apply to the stored value, the slide's kDecade - bar, not to bar itself.
    if (stored < kPositionMin || stored > kPositionMax) {
        result.error = MoveError::CannotMove;
        return result;
    }
    // Only a plan that passes gets a bar position; applied and writesStatus follow apply, so a
    // plan made only to check writes no status.
    result.barPosition = static_cast<int32_t>(bar);
    result.applied = apply;
    result.writesStatus = apply;
    return result;
}

}  // namespace calc
