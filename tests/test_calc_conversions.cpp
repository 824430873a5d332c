// Conversions: the slide position each conversion sets and what the paired rows read.
#include "calc/conversions.h"
#include "calc/move_to_value.h"
#include "calc/number_format.h"
#include "calc/readout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace calc;

namespace {
ReadoutValues readAt(int code, int32_t cursorPos)
{
    const Conversion* row = conversionByCode(code);
    ReadoutInput in;
    in.slidePos = conversionSlidePosition(row->f, row->shift);
    in.cursorPos = cursorPos;
    in.conversion = conversionMode(code);
    return readoutValues(in);
}
}  // namespace

TEST(CalcConversions, DocumentedSlidePositionsAndReadings)
{
    EXPECT_EQ(conversionSlidePosition(2.54, 0), 2550452);     // inch to mm
    EXPECT_EQ(conversionSlidePosition(9.80665, -1), 3096580); // kgf to N
    EXPECT_EQ(conversionSlidePosition(0.9144, +1), 2905159);  // yard to m (H = -244 841)

    // Hairline at D's 1.
    const ReadoutValues inch = readAt(1, 0);
    EXPECT_EQ(format(inch[11], 0), QStringLiteral("1.00000"));
    EXPECT_EQ(format(inch[7], 0), QStringLiteral("25.4000"));
    EXPECT_EQ(format(inch[6], 0), QStringLiteral("3.16228"));
    EXPECT_EQ(format(inch[10], 0), QStringLiteral("8.03218"));
    EXPECT_EQ(format(readAt(31, 0)[10], 0), QStringLiteral("9.80665"));
    EXPECT_EQ(format(readAt(3, 0)[10], 0), QStringLiteral("0.91440"));
}

TEST(CalcConversions, DiameterToAreaReadsTheCircleOnA)
{
    const Conversion* area = conversionByCode(102);
    ASSERT_NE(area, nullptr);
    MoveRequest r;  // the cursor to where C reads 2
    r.value = 2;
    r.target = MovePart::Cursor;
    r.focusedItem = 10;
    r.slidePos = conversionSlidePosition(area->f, area->shift);
    const MoveResult moved = moveToValue(r);
    ASSERT_TRUE(moved.ok());
    const ReadoutValues values = readAt(102, moved.storedPosition());
    EXPECT_EQ(format(values[10], 0), QStringLiteral("2.00000"));
    EXPECT_EQ(format(values[12], 0), QStringLiteral("3.14159"));
}

TEST(CalcConversions, EveryConversionReadsItsFactorAtDsOne)
{
    // With the hairline at D's 1 (one of the second unit), the row paired with D shows the same
    // quantity in the first unit: C for kind 0, CF for kind 1. The factors are the units' own,
    // so a row whose names, setting, kind or factor disagree shows another number.
    struct Case { const char16_t* first; const char16_t* second; const char* perSecond; };
    const Case cases[] = {
        {u"Circ", u"Diam", "3.14159"},  {u"DEG", u"RAD", "57.2958"},      {u"mm", u"inch", "25.4000"},
        {u"m", u"feet", "0.30480"},     {u"m", u"yard", "0.91440"},       {u"km", u"mile", "1.60934"},
        {u"are", u"acre", "40.4686"},   {u"liter", u"gallon", "3.78541"}, {u"g", u"oz.", "28.3495"},
        {u"kg", u"ib.", "0.45359"},     {u"joule", u"cal", "4.18605"},    {u"Wh", u"kcal", "1.16300"},
        {u"N", u"kgf", "9.80665"},      {u"hPa", u"mmHg", "1.33322"},     {u"mmHg", u"kg/cm²", "735.560"},
        {u"HP", u"kW", "1.34102"},      {u"kcal/hr", u"kW", "859.845"},   {u"A/m", u"Oe", "79.5774"},
    };
    for (const Conversion& row : kConversions) {
        if (row.kind == kPairsCWithA)
            continue;  // diameter and area: C against A, above
        const QString first = QString::fromUtf16(row.firstName), second = QString::fromUtf16(row.secondName);
        const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const Case& c) {
            return QString::fromUtf16(c.first) == first && QString::fromUtf16(c.second) == second;
        });
        if (found == std::end(cases)) {
            ADD_FAILURE() << "no factor known for " << first.toStdString() << " per " << second.toStdString();
            continue;
        }
        const int item = row.kind == kPairsCWithD ? 10 : 7;
        EXPECT_EQ(format(readAt(row.code, 0)[item], 0), QString::fromUtf8(found->perSecond))
            << first.toStdString() << " per " << second.toStdString();
    }
}

TEST(CalcConversions, TableAndModes)
{
    for (const Conversion& row : kConversions) {
        EXPECT_EQ(std::count_if(kConversions.begin(), kConversions.end(),
                                [&](const Conversion& other) { return other.code == row.code; }),
                  1)
            << "code " << row.code << " names one conversion";
        const ConversionMode mode = conversionMode(row.code);
        EXPECT_EQ(mode.unit, row.code);
        EXPECT_EQ(mode.kind, row.kind) << row.code;
        EXPECT_EQ(mode.factor, row.factor) << row.code;
        EXPECT_EQ(conversionByCode(row.code), &row);
        // Shift 0 goes with kind 1; the others by f against the square root of 10.
        const int shift = row.kind == 1 ? 0 : row.f < 3.1622776601683795 ? 1 : -1;
        EXPECT_EQ(row.shift, shift) << row.code;
    }
    EXPECT_EQ(conversionMode(0), ConversionMode{});
    EXPECT_EQ(conversionMode(7), ConversionMode{});  // unknown code: Unit 0
    EXPECT_EQ(conversionByCode(0), nullptr);
    EXPECT_EQ(QString::fromUtf16(conversionByCode(42)->secondName), QStringLiteral("kg/cm²"));
}
