#pragma once
// Conversions: the table of the unit, circle and angle conversions, the
// conversion mode a code gives (kind and factor), and the slide position a conversion sets.
// The command handlers (undo point, face, thumb, focus) belong to the window.

#include <array>
#include <cstdint>

namespace calc {

// Kind 0: C pairs with D and CF with DF; 1: C with DF and CF with D; 2: C with A.
inline constexpr int16_t kPairsCWithD = 0;
inline constexpr int16_t kPairsCWithDF = 1;
inline constexpr int16_t kPairsCWithA = 2;

struct ConversionMode {
    int16_t unit = 0;  // the code, 0 = none
    int16_t kind = 0;
    double factor = 1.0;  // multiplies the C and CF readings of the hairline column
    bool operator==(const ConversionMode&) const = default;
};

struct Conversion {
    double f;       // setting factor
    int16_t shift;  // slide shift: +1, -1 or 0
    int16_t code;   // value of Unit
    int16_t kind;
    double factor;
    const char16_t* firstName;   // shown on C and CF
    const char16_t* secondName;  // shown on D, DF or A
};

// In the order of the menus.
// clang-format off
inline constexpr std::array kConversions = std::to_array<Conversion>({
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
});
// clang-format on

// The row of a code; nullptr when there is none.
const Conversion* conversionByCode(int code);

// Set conversion mode(code): code 0 cancels; an unknown code also gives Unit 0.
ConversionMode conversionMode(int code);

// Whether a conversion pairs C with A (diameter and area) rather than with D or DF.
bool pairsWithA(int code);
// Whether the readout item shows a number and takes the focus while the conversion is set;
// with no conversion (code 0) every item does.
bool conversionShowsItem(int code, int item);

// Conversion command(f, shift): the slide position it sets, H = trunc(log10(f) x 6 300 000 + 0.5),
// plus 3 150 000 for shift +1, minus 3 150 000 for shift -1, limited to 0 ... 6 300 000.
int32_t conversionSlidePosition(double f, int shift);

}  // namespace calc
