#include "calc/rule_readings.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {
constexpr double kEndSlack = 1e-9;  // a place this near an end reads the end

double readAt(const Scale& scale, double position)
{
    const double a = positionOf(scale, scale.first), b = positionOf(scale, scale.last);
    const double from = std::min(a, b), to = std::max(a, b);
    if (!(position >= from - kEndSlack && position <= to + kEndSlack))
        return std::nan("");
    return valueAt(scale, std::clamp(position, from, to));
}
}  // namespace

std::vector<ScaleReading> readingsOf(const RuleDescription& rule, const RuleFace& face, double slideOffset,
                                     double hairline)
{
    std::vector<ScaleReading> hairlineReadings, left, right;
    for (const Row& row : face.rows) {
        const Scale* scale = rule.scale(row.scale);
        if (!scale)
            continue;
        const bool onSlide = row.part == RulePart::Slide;
        hairlineReadings.push_back(
            {scale, ReadingPlace::Hairline, onSlide, readAt(*scale, onSlide ? hairline - slideOffset : hairline)});
        if (!onSlide) {
            left.push_back({scale, ReadingPlace::LeftIndex, false, readAt(*scale, slideOffset)});
            right.push_back({scale, ReadingPlace::RightIndex, false, readAt(*scale, slideOffset + 1)});
        }
    }
    std::vector<ScaleReading> all = std::move(left);
    all.insert(all.end(), hairlineReadings.begin(), hairlineReadings.end());
    all.insert(all.end(), right.begin(), right.end());
    return all;
}

QString readingText(const ScaleReading& reading)
{
    const double v = reading.value;
    if (!std::isfinite(v) || !reading.scale)
        return QStringLiteral("-------");
    if (reading.scale->function == ScaleFunction::Mantissa || reading.scale->function == ScaleFunction::InverseMantissa) {
        QString text = QString::number(v, 'f', 6);
        return text.startsWith(u'0') ? text.mid(1) : text;
    }
    if (v == 0)
        return QStringLiteral("0.00000");
    // Six significant figures, the point where the value puts it, trailing zeros kept; a
    // rounding that carries into a new figure (9.999996 to 10.0000) gives up a decimal.
    int before = static_cast<int>(std::floor(std::log10(std::abs(v)))) + 1;
    if (std::abs(QString::number(v, 'f', std::max(0, 6 - before)).toDouble()) >= std::pow(10.0, before))
        ++before;
    return QString::number(v, 'f', std::max(0, 6 - before));
}

}  // namespace calc
