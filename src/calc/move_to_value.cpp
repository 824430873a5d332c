#include "calc/move_to_value.h"

#include "calc/items.h"
#include "calc/position.h"

#include <cmath>
#include <initializer_list>

namespace calc {

int32_t MoveResult::storedPosition() const
{
    return target == MovePart::Slide ? slidePositionFromBar(barPosition) : barPosition;
}

namespace {

bool isOneOf(int e, std::initializer_list<int> items)
{
    for (int item : items) {
        if (e == item)
            return true;
    }
    return false;
}

// The bar position before wrapping.
int64_t barBeforeWrap(Face face, MovePart target, int e, int64_t h0, int64_t slidePos, int64_t cursorPos)
{
    const int64_t D = kDecade;
    const int64_t R = kHome;
    const int64_t s = R - slidePos;
    const int64_t C = cursorPos;
    const bool cursor = target == MovePart::Cursor;
    // The slide rows under the hairline: on the front CF and C read with the slide, CIF and CI
    // against it; on the back faces one row is a logarithm, the others angles.
    const bool withSlide = isOneOf(e, {kSlideRow3, kSlideRow6});
    const bool againstSlide = isOneOf(e, {kSlideRow4, kSlideRow5});
    const bool logarithm = e == kSlideRow5;
    const bool angle = isOneOf(e, {kSlideRow3, kSlideRow4, kSlideRow6});
    switch (face) {
    case Face::Front:
        if (cursor)
            return againstSlide ? D - h0 + s : withSlide ? h0 + s : h0;
        return withSlide ? D - h0 + C + R : againstSlide ? h0 + C + R : h0 + R;
    case Face::Back:
        if (cursor)
            return logarithm ? D - h0 + s : angle ? h0 + s : h0;
        return angle ? C + R - h0 : logarithm ? h0 + C + R : h0 - D + R;
    case Face::EndForEnd:
        if (cursor)
            return angle ? D - h0 + s : logarithm ? h0 + s : h0;
        return logarithm ? D - h0 + C + R : angle ? h0 - D + C + R : h0 - D + R;
    }
    return h0;
}

// While below 0 add D; then while above D subtract D (0 and D stay).
int64_t wrap(int64_t b)
{
    const int64_t D = kDecade;
    if (b < 0)
        b += ((-b + D - 1) / D) * D;
    if (b > D)
        b -= ((b - D + D - 1) / D) * D;
    return b;
}

}  // namespace

MoveResult moveToValue(const MoveRequest& request)
{
    MoveResult result;
    result.target = request.target;

    const auto fail = [&](MoveError error) {
        result.error = error;
        result.barPosition = -1;
        result.writesStatus = true;
        return result;
    };

    const Face face = faceOf(request.slideRev);
    const bool backFace = face != Face::Front;
    const int e = effectiveItem(request.focusedItem, face);
    const bool backLogItem = backFace && e == kSlideRow5;  // L, or LI end for end
    double x = request.value;

    // A number that is not finite is refused before anything else: nothing could reduce it.
    if (!std::isfinite(x))
        return fail(MoveError::Overflow);

    // Zero is refused, except on L and LI of a back face (processing goes on).
    int errorCode = 0;
    if (!backLogItem && x == 0)
        errorCode = 1;
    x = std::fabs(x);

    // First transformation.
    double m = x;
    if (isOneOf(e, {kLeftK, kHairlineK, kRightK}))
        m = std::pow(x, 1.0 / 3.0);
    else if (isOneOf(e, {kLeftDF, kHairlineDF, kRightDF}))
        m = x * kFoldFactor;
    else if (isOneOf(e, {kLeftA, kHairlineA, kRightA}))
        m = std::sqrt(x);
    else if (!backFace && isOneOf(e, {kSlideRow3, kSlideRow4}))
        m = x * kFoldFactor;

    // Angles and logarithms of the back faces.
    if (backFace && isOneOf(e, {kSlideRow3, kSlideRow4, kSlideRow5, kSlideRow6})) {
        const double theta = x * kPi / 180;
        if (e == kSlideRow3 || e == kSlideRow4) {
            m = std::fabs(std::tan(theta));
            if (m < 0.099 || m > 10.01)
                errorCode = 2;
            if (request.sinNum == 0)
                m = 1 / m;
        } else if (e == kSlideRow6) {
            m = request.sinNum == 0 ? std::fabs(1 / std::cos(theta - kPi / 2)) : std::fabs(1 / std::cos(theta));
            if (m < 0.99 || m > 10.01)
                errorCode = 2;
        } else {
            m = std::fmod(x, 1.0);
        }
    }

    if (errorCode == 1)
        return fail(MoveError::Overflow);
    if (errorCode == 2)
        return fail(MoveError::Domain);
    // A finite number can still give a mantissa that is not finite (1e308 on DF, a huge angle):
    // refused like any number that is not finite, before it is reduced.
    if (!std::isfinite(m))
        return fail(MoveError::Overflow);

    // Place on the scale, in units.
    const int64_t h0 = backLogItem ? static_cast<int64_t>(m * kDecade + 0.5)
                                   : static_cast<int64_t>(std::log10(reduce(m)) * kDecade + 0.5);

    const int64_t b = barBeforeWrap(face, request.target, e, h0, request.slidePos, request.cursorPos);
    const bool hairlineSlideItem = isOneOf(request.focusedItem, {kSlideRow3, kSlideRow4, kSlideRow5, kSlideRow6});
    if (backFace && hairlineSlideItem && e != kSlideRow5 && (b < 0 || b > kDecade))
        return fail(MoveError::CannotMove);

    result.writesStatus = request.apply;  // "moved"

    result.barPosition = static_cast<int32_t>(wrap(b));
    result.applied = request.apply;
    return result;
}

}  // namespace calc
