// Move to value. Where a case names only the scale reading it must produce, the readout at the
// new position confirms it. What the status line says of each result: test_messages.
#include "calc/move_to_value.h"
#include "move_request.h"
#include "calc/number_format.h"
#include "calc/readout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calc;
using testsupport::moveRequest;

namespace {

constexpr MovePart kSlide = MovePart::Slide;
constexpr MovePart kCursor = MovePart::Cursor;


// The positions after an applied move, read back through the readout.
ReadoutValues readingsAfter(const MoveRequest& r, const MoveResult& result)
{
    // Only the part that moved takes its stored position. The other part keeps the request's own
    // position, so the readout shows the rule as the move leaves it.
    ReadoutInput in;
    in.slidePos = result.target == kSlide ? result.storedPosition() : r.slidePos;
    in.cursorPos = result.target == kCursor ? result.storedPosition() : r.cursorPos;
    in.slideRev = r.slideRev;
    in.sinNum = r.sinNum;
    return readoutValues(in);
}

}  // namespace

// A D position is log10 of the reduced value times kDecade: log10 2.5 ≈ 0.39794, and times 6300000
// that gives 2507022. For the cursor, the bar and stored positions agree.
TEST(CalcMove, RoadOfOneRequest)
{
    // Overview: 2.5 on item 11 with the cursor target.
    const MoveResult result = moveToValue(moveRequest(2.5, kCursor, 11));
    EXPECT_EQ(result.barPosition, 2507022);
    EXPECT_EQ(result.storedPosition(), 2507022);
    EXPECT_TRUE(result.applied);
    EXPECT_TRUE(result.writesStatus);
    EXPECT_EQ(format(readingsAfter(moveRequest(2.5, kCursor, 11), result)[11], 0), QStringLiteral("2.50000"));
}

TEST(CalcMove, DocumentedMoves)
{
    struct Case {
        const char* name;
        MoveRequest r;
        int32_t bar;          // the returned bar position
        int item;             // a readout item to check at the new position (0: none)
        const char16_t* text; // what that item shows there
    };
    // 200 and 0.002 reduce to 2 and land at 1896489 like 2 itself, and -3 is taken as 3. CI 2
    // lands where C reads 5 (log10 5 × 6300000 = 4403511), and K 250 lands at the D of its cube
    // root, about 6.30. CF and DF sit kHome further on (1896489 + 3150000 = 5046489 for CF 2), and
    // CIF 2 sits at 3150000 - 1896489. On the back, L 0.25 puts the cursor at 6300000 - 1575000
    // but the slide at 1575000.
    const Case cases[] = {
        {"D 2, cursor", moveRequest(2, kCursor, 11), 1896489, 11, u"2.00000"},
        {"D 200, cursor", moveRequest(200, kCursor, 11), 1896489, 0, nullptr},
        {"D 0.002, cursor", moveRequest(0.002, kCursor, 11), 1896489, 0, nullptr},
        {"D -3 as 3", moveRequest(-3, kCursor, 11), 3005864, 11, u"3.00000"},
        {"C 4 by the right index, slide", moveRequest(4, kSlide, 10, 0, 0, 3150000, 1896489), 1253511, 15, u"5.00000"},
        {"C 4, C reads 4", moveRequest(4, kSlide, 10, 0, 0, 3150000, 1896489), 1253511, 10, u"4.00000"},
        {"CI 2, cursor where C reads 5", moveRequest(2, kCursor, 9), 4403511, 10, u"5.00000"},
        {"CI 2, CI reads 2", moveRequest(2, kCursor, 9), 4403511, 9, u"2.00000"},
        {"K 250, cube root on D", moveRequest(250, kCursor, 5), 5035674, 5, u"250.000"},
        {"D 2.5 as 250", moveRequest(250, kCursor, 11), 2507022, 0, nullptr},
        {"A 4, cursor", moveRequest(4, kCursor, 12), 1896489, 12, u"4.00000"},
        {"DF 1, cursor", moveRequest(1, kCursor, 6), 3150000, 6, u"1.00000"},
        {"CF 2, cursor", moveRequest(2, kCursor, 7), 5046489, 7, u"2.00000"},
        {"CIF 2, cursor", moveRequest(2, kCursor, 8), 1253511, 8, u"2.00000"},
        {"D 2 at the left index, slide", moveRequest(2, kSlide, 3), 5046489, 3, u"2.00000"},
        // The slide's left index goes to the value, whichever index column is focused.
        {"A 4 at the right index, slide", moveRequest(4, kSlide, 16), 5046489, 4, u"4.00000"},
        {"back: D 2 at the left index, slide", moveRequest(2, kSlide, 3, 1), 5046489, 3, u"2.00000"},
        {"back: TI1 30 degrees, cursor", moveRequest(30, kCursor, 8, 1), 1502932, 8, u"30°00′00″"},
        {"back: TI2 80 degrees, cursor", moveRequest(80, kCursor, 7, 1), 1551808, 7, u"80°00′00″"},
        {"back: SI 30 degrees, slide", moveRequest(30, kSlide, 10, 1, 0, 3150000, 3150000), 4403511, 10, u"30°00′00″"},
        {"back: SI 60 degrees, SinNum 1, cursor", moveRequest(60, kCursor, 10, 1, 1), 1896489, 10, u"60°00′00″"},
        {"back: SI 90 degrees at the left index", moveRequest(90, kCursor, 10, 1), 0, 10, u"90°00′00″"},
        {"back: L 1.25 as 0.25, cursor", moveRequest(1.25, kCursor, 9, 1), 4725000, 9, u".250000"},
        {"back: L 0 at the slide's right end", moveRequest(0, kCursor, 9, 1), 6300000, 9, u".000000"},
        {"back: L 0 wrapped", moveRequest(0, kCursor, 9, 1, 0, 3000000), 150000, 9, u".000000"},
        {"back: L 0.25, slide", moveRequest(0.25, kSlide, 9, 1), 1575000, 9, u".250000"},
        {"end for end: S 30 degrees, cursor", moveRequest(30, kCursor, 7, 3), 4403511, 7, u"30°00′00″"},
        {"end for end: LI 0.25, cursor", moveRequest(0.25, kCursor, 8, 3), 1575000, 8, u".250000"},
        {"end for end: T1 30 degrees, cursor", moveRequest(30, kCursor, 9, 3), 4797068, 9, u"30°00′00″"},
        {"end for end: T2 60 degrees, slide", moveRequest(60, kSlide, 10, 3), 4797068, 10, u"60°00′00″"},
        {"end for end: T2 30, SinNum 1, cursor", moveRequest(30, kCursor, 10, 3, 1), 1502932, 10, u"30°00′00″"},
        {"end for end: LI 0.25, slide", moveRequest(0.25, kSlide, 8, 3), 4725000, 8, u".250000"},
        {"end for end: D 2 at the right index, slide", moveRequest(2, kSlide, 15, 3), 5046489, 3, u"2.00000"},
    };
    for (const Case& c : cases) {
        const MoveResult result = moveToValue(c.r);
        EXPECT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(result.barPosition, c.bar) << c.name;
        if (c.item == 0)
            continue;
        // The reading is recomputed by readoutValues from the stored position, so a move whose bar
        // is right but whose stored position is wrong also fails here.
        const ReadoutValues after = readingsAfter(c.r, result);
        // The text mode comes from itemFormat for the request's face, so angle items compare as
        // degree text and L items as a bare fraction.
        const TextMode mode = itemFormat(c.item, c.r.slideRev, 0).shown;
        EXPECT_EQ(format(after[c.item], mode), QString::fromUtf16(c.text)) << c.name;
    }
}

// Each case runs both applied and compute-only. A failure must give bar -1, echo the requested
// target, apply nothing and still write the status line. Zero degrees on SI is Domain with SinNum
// 0 but Overflow with SinNum 1, and zero on D is Overflow.
TEST(CalcMove, Errors)
{
    struct Case {
        const char* name;
        MoveRequest r;
        MoveError error;
    };
    const Case cases[] = {
        {"zero on D", moveRequest(0, kCursor, 11), MoveError::Overflow},
        {"TI1 3 degrees", moveRequest(3, kCursor, 8, 1), MoveError::Domain},
        {"TI1 0 degrees: domain, not overflow", moveRequest(0, kCursor, 8, 1), MoveError::Domain},
        {"SI 0 degrees", moveRequest(0, kCursor, 10, 1, 0), MoveError::Domain},
        {"SI 0 degrees, SinNum 1: overflow", moveRequest(0, kCursor, 10, 1, 1), MoveError::Overflow},
        {"SI 5 degrees", moveRequest(5, kCursor, 10, 1), MoveError::Domain},
        {"SI 30 degrees, slide, cursor near D's right end", moveRequest(30, kSlide, 10, 1, 0, 3150000, 6200000),
         MoveError::CannotMove},
        {"TI1 30 degrees, cursor off the slide", moveRequest(30, kCursor, 8, 1, 0, 5000000), MoveError::CannotMove},
        {"S 30 degrees end for end, cursor off the slide", moveRequest(30, kCursor, 7, 3, 0, 1000000),
         MoveError::CannotMove},
        {"not finite", moveRequest(INFINITY, kCursor, 11), MoveError::Overflow},
    };
    for (const Case& c : cases) {
        for (bool apply : {true, false}) {
            MoveRequest r = c.r;
            r.apply = apply;
            const MoveResult result = moveToValue(r);
            EXPECT_EQ(result.error, c.error) << c.name;
            EXPECT_EQ(result.barPosition, -1) << c.name;
            EXPECT_EQ(result.target, r.target) << c.name;
            EXPECT_FALSE(result.applied) << c.name;
            EXPECT_TRUE(result.writesStatus) << c.name;  // also a compute-only call
        }
    }
}

// A successful compute-only call writes no status line, unlike a failing one in the Errors test.
TEST(CalcMove, AppliedAndComputeOnlyCalls)
{
    struct Case { MovePart target; bool apply; };
    const Case cases[] = {{kCursor, true}, {kSlide, true}, {kCursor, false}, {kSlide, false}};
    for (const Case& c : cases) {
        MoveRequest r = moveRequest(2, c.target, 3);
        r.apply = c.apply;
        const MoveResult result = moveToValue(r);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.applied, c.apply);
        EXPECT_EQ(result.writesStatus, c.apply);
        // Item 3 (D at the left index): the cursor goes to D's 2, the slide's left index too.
        EXPECT_EQ(result.barPosition, c.target == kCursor ? 1896489 : 5046489);
        // For the slide, the stored position is kDecade less the bar position (6300000 - 5046489 =
        // 1253511). For the cursor the two match.
        EXPECT_EQ(result.storedPosition(), c.target == kCursor ? 1896489 : 1253511);
    }
}
