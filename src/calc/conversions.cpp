#include "calc/conversions.h"

#include "calc/items.h"
#include "calc/position.h"
#include "calc/truncate.h"

#include <algorithm>
#include <cmath>

namespace calc {

const Conversion* conversionByCode(int code)
{
    if (code == 0)
        return nullptr;
    const auto it = std::find_if(kConversions.begin(), kConversions.end(),
                                 [code](const Conversion& c) { return c.code == code; });
    return it == kConversions.end() ? nullptr : &*it;
}

ConversionMode conversionMode(int code)
{
    const Conversion* conversion = conversionByCode(code);
    if (!conversion)
        return {};
    return {conversion->code, conversion->kind, conversion->factor};
}

bool pairsWithA(int code)
{
    const Conversion* conversion = conversionByCode(code);
    return conversion && conversion->kind == kPairsCWithA;
}

bool conversionShowsItem(int code, int item)
{
    if (code == 0)
        return true;
    if (pairsWithA(code))
        return item == kSlideRow6 || item == kHairlineA;  // C and A under the hairline
    return item == kHairlineDF || item == kSlideRow3 || item == kSlideRow6 || item == kHairlineD;  // DF, CF, C and D
}

int32_t conversionSlidePosition(double f, int shift)
{
    // log10 of a non-positive or non-finite f is not finite: the 32-bit truncation gives its
    // integer-indefinite value and the limit below brings it into range.
    const int64_t h = truncateToInt32(std::log10(f) * kDecade + 0.5);
    int64_t position = h;
    if (shift > 0)
        position = h + kHome;
    else if (shift < 0)
        position = h - kHome;
    return static_cast<int32_t>(std::clamp<int64_t>(position, 0, kDecade));
}

}  // namespace calc
