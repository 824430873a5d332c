// Hostile inputs for every pure function of src/calc: each returns (never loops), stays inside
// its buffer, and a number that is not finite is refused by move to value.
#include "calc/conversions.h"
#include "calc/move_to_value.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "calc/readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace calc;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

// The list mixes both signed zeros, negatives, NaN, both infinities, the largest finite double,
// values near underflow including the smallest denormal of either sign, 2^31, one below the int32
// minimum, and 2^53 + 1, which as a double rounds to 2^53.
const double kHostileNumbers[] = {
    0.0, -0.0, -1.0, -3.5, kNaN, kInf, -kInf, 1e308, -1e308, std::numeric_limits<double>::max(),
    1e-308, kDenormal, -kDenormal, 2147483648.0, -2147483649.0, 9007199254740993.0, 1e20, 0.9999995,
};
}  // namespace

// For a positive finite x, reduce must give a value in [1, 10), even for the denormal, which needs
// more than 300 powers of ten. +inf fails the isfinite test, so, like zero, -0 and the negatives,
// it must come back equal to x. NaN must stay NaN.
TEST(CalcHostile, ReduceAlwaysReturns)
{
    for (double x : kHostileNumbers) {
        const double r = reduce(x);
        if (x > 0 && std::isfinite(x)) {
            EXPECT_GE(r, 1.0) << x;
            EXPECT_LT(r, 10.0) << x;
        } else if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(r));
        } else {
            EXPECT_EQ(r, x);  // zero, negatives and infinities come back unchanged
        }
    }
}

TEST(CalcHostile, FormatStaysInItsBuffer)
{
    for (double x : kHostileNumbers) {
        // Modes -1 and 6 sit just outside 0 to 5 and must give empty text. Modes 0 and 1 must give
        // exactly 7 characters, whatever the number.
        for (int mode = -1; mode <= 6; ++mode) {
            const QString text = format(x, mode);
            EXPECT_LE(text.size(), kFormatBufferSize - 1) << x << " mode " << mode;
            if (mode == 0 || mode == 1) {
                EXPECT_EQ(text.size(), 7) << x << " mode " << mode;
            }
            if (mode < 0 || mode > 5) {
                EXPECT_TRUE(text.isEmpty());
            }
        }
    }
    // The fraction of a whole number too large for the loop of modes 2 and 3 is 0.
    EXPECT_EQ(format(1e20, 2), QStringLiteral(".000000"));
    // The two expected texts differ in a leading 0: mode 2 gives .000000 for 1e20, and mode 3
    // gives 0.000000 for -1e300, with no minus sign.
    EXPECT_EQ(format(-1e300, 3), QStringLiteral("0.000000"));
    EXPECT_EQ(format(0.0, 1), QStringLiteral("0.00000"));
}

TEST(CalcHostile, ZeroRoundAlwaysReturns)
{
    const int items[] = {11, 2, 9, 10};  // modes 0, 1, 3 (back) and 4 (back)
    for (double x : kHostileNumbers) {
        for (int item : items) {
            // The results are discarded, so the loop checks only that zeroRound returns for each
            // item, with n running from 0 up to 40.
            for (int n : {0, 1, 3, 40})
                (void)zeroRound(x, n, item, Face::Back, 0);
        }
    }
    // n beyond the digits of the text clears them all.
    EXPECT_EQ(zeroRound(3.1622776601683795, 40, 11, Face::Front, 0), 0.0);
}

TEST(CalcHostile, ParseTakesAnyText)
{
    struct Case { QString text; double value; };
    const QString thousandDigits = QString(1000, u'7');
    const QString tinyNumber = "0." + QString(1000, u'0') + "1";
    // Anything that is not a number must read as 0, including doubled signs, Japanese text and
    // full-width digits. Huge exponents, the inf spellings and a thousand digits must give an
    // infinity of the written sign. Underflow must give 0, and the smallest denormal's decimal
    // text must give exactly denorm_min.
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"--5", 0}, {"+-5", 0}, {"こんにちは", 0}, {"２．５", 0},
        {"1e999", kInf}, {"-1e999", -kInf}, {"1e99999999999999999999", kInf}, {"1e-999", 0},
        {"inf", kInf}, {"-INF", -kInf}, {"Infinity", kInf}, {thousandDigits, kInf}, {tinyNumber, 0},
        {"1" + QString(300, u'0'), 1e300}, {"4.9406564584124654e-324", kDenormal}, {"0e999999", 0},
    };
    // The failure message shows only the first 40 characters, so the thousand-digit text does not
    // flood the output.
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.text), c.value) << c.text.left(40).toStdString();
    // NaN compares unequal to itself, so it is checked with isnan instead of through the table.
    EXPECT_TRUE(std::isnan(parse(u"nan")));
    EXPECT_TRUE(std::isnan(parse(u"-NaN(123)")));
    // A text cut in the middle of a number is read only up to its end.
    EXPECT_EQ(parse(QStringView(u"1e999").left(3)), 1e9);
}

TEST(CalcHostile, MoveRefusesWhatIsNotFiniteAndNothingMoves)
{
    const int items[] = {11, 5, 6, 12, 2, 7, 8, 9, 10, 3};
    for (const char16_t* text : {u"1e999", u"-1e999", u"inf", u"nan"}) {
        // slideRev 0, 1 and 3 are the front, the back and the slide end for end, as the move tests
        // name them.
        for (int16_t slideRev : {0, 1, 3}) {
            for (int item : items) {
                MoveRequest r;
                // parse turns these texts into +inf, -inf, +inf and NaN, so the refusal comes from
                // the value alone, on every face and item.
                r.value = parse(QStringView(text));
                r.focusedItem = static_cast<int16_t>(item);
                r.slideRev = slideRev;
                const MoveResult result = moveToValue(r);
                EXPECT_EQ(result.error, MoveError::Overflow) << item;
                EXPECT_EQ(result.barPosition, -1);
                EXPECT_FALSE(result.applied);
                EXPECT_TRUE(result.writesStatus);  // "Slide Rule overflow error."
            }
        }
    }
    // Finite numbers whose mantissa overflows: 1e308 on DF (times the square root of 10) and a
    // huge angle.
    MoveRequest df;
    df.value = 1e308;
    df.focusedItem = 6;
    EXPECT_EQ(moveToValue(df).error, MoveError::Overflow);
    MoveRequest angle;
    angle.value = 1e308;
    angle.focusedItem = 10;
    angle.slideRev = 1;
    // Only the bar position is checked for the angle, item 10 with slideRev 1, where scaleOf gives
    // SI.
    EXPECT_EQ(moveToValue(angle).barPosition, -1);
}

TEST(CalcHostile, MoveLandsInRangeForAnyFiniteNumberAndPosition)
{
    // The positions include both int32 extremes, a point below 0 and one past kDecade, so
    // moveToValue must cope with a rule set far outside its range.
    const int32_t positions[] = {std::numeric_limits<int32_t>::min(), -90000, 0, 3150000, 6390000,
                                 std::numeric_limits<int32_t>::max()};
    for (double x : kHostileNumbers) {
        for (int16_t slideRev : {0, 1, 3}) {
            // Items run from 0 to 17, one beyond the readout items 1 to 16 at each end.
            for (int16_t item = 0; item <= 17; ++item) {
                for (int32_t position : positions) {
                    for (MovePart target : {MovePart::Slide, MovePart::Cursor}) {
                        MoveRequest r;
                        r.value = x;
                        r.target = target;
                        r.focusedItem = item;
                        r.slideRev = slideRev;
                        r.slidePos = position;
                        r.cursorPos = position;
                        const MoveResult result = moveToValue(r);
                        if (result.ok()) {
                            EXPECT_GE(result.barPosition, 0);
                            EXPECT_LE(result.barPosition, kDecade);
                        } else {
                            EXPECT_EQ(result.barPosition, -1);
                            EXPECT_TRUE(result.writesStatus);  // every failure is reported
                        }
                    }
                }
            }
        }
    }
}

TEST(CalcHostile, ReadoutAndConversionAtExtremePositions)
{
    const int32_t positions[] = {std::numeric_limits<int32_t>::min(), -90000, 6390000,
                                 std::numeric_limits<int32_t>::max()};
    for (int32_t slide : positions) {
        for (int32_t cursor : positions) {
            for (int16_t slideRev : {0, 1, 3}) {
                ReadoutInput in;
                in.slidePos = slide;
                in.cursorPos = cursor;
                in.slideRev = slideRev;
                const ReadoutValues values = readoutValues(in);
                // Each item is formatted in the mode itemFormat gives it on that face. Nothing is
                // compared: each call only has to return.
                for (int item = 1; item <= 16; ++item)
                    (void)format(values[item], itemFormat(item, slideRev, 0).shown);
            }
        }
    }
    for (double f : kHostileNumbers) {
        for (int shift : {-1, 0, 1}) {
            // conversionSlidePosition must give a position within 0 to kDecade for every hostile
            // number and each shift, including NaN and the infinities.
            const int32_t position = conversionSlidePosition(f, shift);
            EXPECT_GE(position, 0);
            EXPECT_LE(position, kDecade);
        }
    }
}
