#include "calc/conversions.h"

#include "calc/position.h"
#include "calc/truncate.h"

#include <algorithm>
#include <cmath>

namespace calc {

// clang-format off
const std::array<Conversion, 19> kConversions = {{
    {3.141592653, 0, 101, 1, 1,    u"Circ",    u"Diam"},
    {1.128379,   +1, 102, 2, 1,    u"Diam",    u"Area"},
    {5.729578,   -1, 103, 0, 100,  u"DEG",     u"RAD"},
    {2.54,        0,   1, 1, 10,   u"mm",      u"inch"},
    {3.048,       0,   2, 1, 0.1,  u"m",       u"feet"},
    {0.9144,     +1,   3, 0, 1,    u"m",       u"yard"},
    {1.609344,   +1,   4, 0, 1,    u"km",      u"mile"},
    {4.04686,     0,   5, 1, 10,   u"are",     u"acre"},
    {3.78541,     0,   6, 1, 1,    u"liter",   u"gallon"},
    {2.83495,     0,  11, 1, 10,   u"g",       u"oz."},
    {4.53592,     0,  12, 1, 0.1,  u"kg",      u"ib."},
    {4.18605,     0,  21, 1, 1,    u"joule",   u"cal"},
    {1.163,      +1,  22, 0, 1,    u"Wh",      u"kcal"},
    {9.80665,    -1,  31, 0, 10,   u"N",       u"kgf"},
    {1.33322,    +1,  41, 0, 1,    u"hPa",     u"mmHg"},
    {7.3556,     -1,  42, 0, 1000, u"mmHg",    u"kg/cm²"},
    {1.34102,    +1,  51, 0, 1,    u"HP",      u"kW"},
    {8.59845,    -1,  52, 0, 1000, u"kcal/hr", u"kW"},
    {7.95774,    -1,  61, 0, 100,  u"A/m",     u"Oe"},
}};
// clang-format on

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
        return item == 10 || item == 12;  // C and A under the hairline
    return item == 6 || item == 7 || item == 10 || item == 11;  // DF, CF, C and D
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
