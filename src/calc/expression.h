#pragma once
// An expression as a person writes it for Show how: read from text, refused with the reason a
// rule cannot compute it whoever wrote it, and valued by plain arithmetic.

#include <QStringView>

#include <cstddef>
#include <vector>

namespace calc {

// Why an expression gets no plan; the caller says it in one sentence.
enum class Refusal {
    None,
    Empty,
    NotAnExpression,   // letters, stray signs, unbalanced brackets
    NeedsLogLog,       // powers other than 2 and 3, e^x, ln: scales the rule does not have
    AddsOrSubtracts,   // a rule multiplies and divides only
    Combined,          // a function mixed with a product, such as √2×3
    JustANumber,       // nothing to compute
    NotPositive,       // zero or a negative number where a logarithm is needed
    OutsideScales,     // a result the scales do not show
    AngleOutsideRange, // sin, cos or tan of an angle outside what the rule gives (0° to 90°)
    TooManyFactors,    // more operands than kMaxFactors
    NoOrderFound,      // a product none of whose orders keeps every setting on the scales (as far as searched)
    NotOnThisRule,     // a described rule without the scales the calculation needs
};

// The most operands a product may have: a plan searches the orders of its operands.
inline constexpr std::size_t kMaxFactors = 20;

enum class Operation {
    Product,  // a×b, a/b, a×b/c ...
    Square,
    Cube,
    SquareRoot,
    CubeRoot,
    Reciprocal,
    Sine,  // degrees
    Cosine,
    Tangent,
    Logarithm,  // common logarithm
    Power,        // factors: the base, then the exponent (written 1/n when it divides)
    Exponential,  // e^x
    NaturalLog,
};

// What only log-log scales compute.
constexpr bool needsLogLog(Operation op)
{
    return op == Operation::Power || op == Operation::Exponential || op == Operation::NaturalLog;
}

// Sine, cosine and tangent: their operand is an angle in degrees.
constexpr bool isAngle(Operation op)
{
    return op == Operation::Sine || op == Operation::Cosine || op == Operation::Tangent;
}

struct Factor {
    double value = 0.0;
    bool divides = false;  // a divisor; a power's exponent 1/value
    bool pi = false;  // written as π (or pi): the π mark
    bool rho = false; // the degrees in a radian, 57.3: the ρ mark
};

struct Expression {
    Operation operation = Operation::Product;
    std::vector<Factor> factors;  // the operands in the order written; one for the functions
    // By plain arithmetic.
    double value() const;
};

struct ReadExpression {
    Refusal refusal = Refusal::None;
    Expression expression;
};

// × may be written *, x or ×, / as ÷; x², x^2, x³, x^3; √x, sqrt(x), ∛x, cbrt(x); sin, cos, tan
// in degrees (an optional °); log; π or pi as an operand; brackets around an operand; x^y, x^(1/n),
// x^(-y), e^x, exp(x), ln x.
ReadExpression readExpression(QStringView text);

// What the rule cannot set or show, whoever wrote the expression (a caller may build one).
Refusal refusalOf(const Expression& expression);

}  // namespace calc
