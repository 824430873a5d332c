/*
 * Turns typed text into an Expression, refuses what the rule cannot do, and computes an
 * expression's exact value. tokens() splits the text into lexemes. Reader makes one left-to-right
 * pass over them and accepts a few shapes: e^ with an exponent, a function applied to an operand,
 * an operand with ², ³ or ^, or a chain of × and ÷. check() then rewrites 1/x as a reciprocal and
 * asks refusalOf() for a verdict. Every failure comes back as a Refusal in the ReadExpression;
 * nothing is thrown.
 */
#include "calc/expression.h"

#include "calc/position.h"

#include <QString>

#include <cmath>
#include <utility>

namespace calc {

// The checks run in order, and the order matters. The empty case comes first because every later
// check reads factors[0]. Angles return early, so their results never reach the range test at the
// end. Examples: cos 0° passes; sin 0°, tan 90° and cos 90° (a result of 0) are refused, and so is
// 95°.
Refusal refusalOf(const Expression& e)
{
    if (e.factors.empty())
        return Refusal::Empty;
    if (e.operation == Operation::Product && e.factors.size() < 2)
        return Refusal::JustANumber;
    if (e.operation == Operation::Power && e.factors.size() != 2)
        return Refusal::NotAnExpression;
    if (e.factors.size() > kMaxFactors)
        return Refusal::TooManyFactors;
    if (isAngle(e.operation)) {
        // cos 0° is 1, on the rule; sin 0° and tan 0° are nowhere. Past 90° a person reduces the angle first.
        const double a = e.factors[0].value;
        const bool zeroShows = e.operation == Operation::Cosine;
        const bool zeroResult = (a == 90.0 && e.operation == Operation::Cosine);
        if (!(a > 0.0 || (a == 0.0 && zeroShows)) || a > 90.0 || (a == 90.0 && e.operation == Operation::Tangent) || zeroResult)
            return Refusal::AngleOutsideRange;
        return Refusal::None;
    }
    // An exponent may be negative: x^-2 is read on the scales of reciprocals.
    const std::size_t numbers = e.operation == Operation::Exponential ? 0 : e.operation == Operation::Power ? 1 : e.factors.size();
    for (std::size_t i = 0; i < numbers; ++i) {
        if (!(e.factors[i].value > 0.0))
            return Refusal::NotPositive;
    }
    for (const Factor& f : e.factors) {
        // HUGE_VAL, which readOperand puts in for a number too large to read, fails isfinite here.
        // An exponent of (1/0) reaches this check as 0 marked divides, so it is refused here.
        if (!std::isfinite(f.value) || (f.divides && f.value == 0.0))
            return Refusal::OutsideScales;
    }
    // A result past a double's range either way; log 1 is 0 and shows.
    const double v = e.value();
    const bool zeroShows = e.operation == Operation::Logarithm || e.operation == Operation::NaturalLog;
    // isnormal rejects 0, subnormals, infinity and NaN alike. So 1e200 × 1e200 (infinite) and
    // 1e-200 × 1e-200 (below a double's range) are both refused. Logarithms only need a finite
    // result, because log 1 = 0 must pass.
    if (zeroShows ? !std::isfinite(v) : !std::isnormal(v))
        return Refusal::OutsideScales;
    return Refusal::None;
}


namespace {

// Unknown marks any character or word not matched. read() refuses a text holding even one Unknown.
enum class Token {
    Number, Pi, Times, Divide, Plus, Minus, Square, Cube, Sqrt, Cbrt, Sin, Cos, Tan, Log,
    Open, Close, Degree, Power, Exp, Ln, E, Unknown,
};

struct Lexeme {
    Token token = Token::Unknown;
    double value = 0.0;
    bool finite = true;
};

// ASCII digits only; any other digit reaches the default of the switch in tokens() and becomes
// Unknown.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at i: digits with an optional point, an optional exponent; no sign.
Lexeme scanNumber(QStringView text, qsizetype& i)
{
    const qsizetype start = i;
    const qsizetype n = text.size();
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    // A lone point with no digits gives an Unknown lexeme, which makes the whole text refused.
    if (!digits)
        return {};
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = text.sliced(start, i - start).toDouble(&ok);
    // toDouble refuses a number past a double's range either way: no scale shows it.
    return {Token::Number, ok ? value : 0.0, ok};
}

std::vector<Lexeme> tokens(QStringView text)
{
    std::vector<Lexeme> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A failed number may leave i where it was, so this extra step keeps the loop moving.
        if (isDigit(c) || c == u'.') {
            out.push_back(scanNumber(text, i));
            if (out.back().token == Token::Unknown)
                ++i;
            continue;
        }
        // The ASCII test sends letters like π, which isLetter accepts, to the switch below.
        // Letters run together greedily, so "sinx" is one unmatched word and becomes Unknown,
        // while "sin30" splits into sin and 30.
        if (c.isLetter() && c.unicode() < 128) {
            qsizetype j = i;
            while (j < n && text[j].isLetter() && text[j].unicode() < 128)
                ++j;
            const QString word = text.sliced(i, j - i).toString().toLower();
            i = j;
            static const std::pair<const char*, Token> kWords[] = {
                {"x", Token::Times},   {"sqrt", Token::Sqrt}, {"cbrt", Token::Cbrt}, {"sin", Token::Sin},
                {"cos", Token::Cos},   {"tan", Token::Tan},   {"log", Token::Log},   {"pi", Token::Pi},
                {"exp", Token::Exp},   {"ln", Token::Ln},
            };
            Token t = Token::Unknown;
            for (const auto& [name, token] : kWords) {
                if (word == QLatin1String(name))
                    t = token;
            }
            // e^x; a lone e is more likely an exponent typed short ("1e").
            qsizetype after = i;
            // e is not in the table. It becomes Token::E only when the next character that is not
            // a space is ^; otherwise it stays Unknown.
            while (after < n && text[after].isSpace())
                ++after;
            if (word == u"e" && after < n && text[after] == u'^')
                t = Token::E;
            out.push_back({t});
            continue;
        }
        ++i;
        switch (c.unicode()) {
        case u'*': case u'\u00D7': case u'\u00B7': case u'\u22C5': out.push_back({Token::Times}); break;
        case u'/': case u'\u00F7': out.push_back({Token::Divide}); break;
        case u'+': out.push_back({Token::Plus}); break;
        case u'-': case u'\u2212': out.push_back({Token::Minus}); break;
        case u'\u00B2': out.push_back({Token::Square}); break;
        case u'\u00B3': out.push_back({Token::Cube}); break;
        case u'\u221A': out.push_back({Token::Sqrt}); break;
        case u'\u221B': out.push_back({Token::Cbrt}); break;
        case u'\u03C0': out.push_back({Token::Pi}); break;
        case u'(': out.push_back({Token::Open}); break;
        case u')': out.push_back({Token::Close}); break;
        case u'\u00B0': out.push_back({Token::Degree}); break;
        // ^2 and ^3 fold into Square and Cube only when no digit or point follows. "^25" and
        // "^2.5" give Power followed by the number, and "^-2" gives Power, Minus, Number.
        case u'^':
            while (i < n && text[i].isSpace())
                ++i;
            // Only ^2 and ^3: a person squares and cubes on A and K, nothing more.
            if (i < n && (text[i] == u'2' || text[i] == u'3')
                && !(i + 1 < n && (isDigit(text[i + 1]) || text[i + 1] == u'.'))) {
                out.push_back({text[i] == u'2' ? Token::Square : Token::Cube});
                ++i;
            } else {
                out.push_back({Token::Power});
            }
            break;
        default: out.push_back({Token::Unknown}); break;
        }
    }
    return out;
}

// Holds the lexemes and a cursor, m_at, that only moves forward. Each method reads from m_at and
// leaves it past what it used.
class Reader {
public:
    explicit Reader(std::vector<Lexeme> lexemes) : m_lex(std::move(lexemes)) {}

    // The scan for Unknown runs first, so an unmatched character is refused as NotAnExpression
    // before any shape is tried.
    ReadExpression read()
    {
        ReadExpression r;
        if (m_lex.empty())
            return fail(Refusal::Empty);
        for (const Lexeme& l : m_lex) {
            if (l.token == Token::Unknown)
                return fail(Refusal::NotAnExpression);
        }
        const Token first = peek();
        if (first == Token::E) {
            ++m_at;
            r.expression.operation = Operation::Exponential;
            // e^2 and e^3 come as a square and a cube.
            const Token power = m_at < m_lex.size() ? next() : Token::Unknown;
            if (power == Token::Square || power == Token::Cube)
                r.expression.factors.push_back({power == Token::Square ? 2.0 : 3.0});
            else if (power != Token::Power || !readExponent(r.expression))
                return fail(Refusal::NotAnExpression);
        } else if (isFunction(first)) {
            ++m_at;
            r.expression.operation = functionOperation(first);
            if (!readOperand(r.expression, isAngle(r.expression.operation)))
                return fail(Refusal::NotAnExpression);
        } else {
            if (!readOperand(r.expression, false))
                return fail(Refusal::NotAnExpression);
            if (peek() == Token::Square || peek() == Token::Cube) {
                r.expression.operation = next() == Token::Square ? Operation::Square : Operation::Cube;
            } else if (peek() == Token::Power) {
                ++m_at;
                r.expression.operation = Operation::Power;
                if (!readExponent(r.expression))
                    return fail(Refusal::NotAnExpression);
            } else {
                // A chain never sets an operation and keeps the one it was constructed with.
                // Divisors are marked on the factor just read, so "6/2×3" becomes 6, 2 (divides),
                // 3.
                while (peek() == Token::Times || peek() == Token::Divide) {
                    const bool divides = next() == Token::Divide;
                    if (!readOperand(r.expression, false))
                        return fail(trouble());
                    r.expression.factors.back().divides = divides;
                }
                // "3" alone gives JustANumber. "3+4" stops at the plus and falls to the end check,
                // which reports AddsOrSubtracts.
                if (m_at == m_lex.size() && r.expression.factors.size() == 1)
                    return fail(Refusal::JustANumber);
            }
        }
        // Anything left unread after a complete shape is refused, with trouble() naming the
        // reason.
        if (m_at != m_lex.size())
            return fail(trouble());
        return check(std::move(r));
    }

private:
    static bool isFunction(Token t)
    {
        return t == Token::Sqrt || t == Token::Cbrt || t == Token::Sin || t == Token::Cos || t == Token::Tan
               || t == Token::Log || t == Token::Exp || t == Token::Ln;
    }
    static Operation functionOperation(Token t)
    {
        switch (t) {
        case Token::Sqrt: return Operation::SquareRoot;
        case Token::Cbrt: return Operation::CubeRoot;
        case Token::Sin: return Operation::Sine;
        case Token::Cos: return Operation::Cosine;
        case Token::Tan: return Operation::Tangent;
        case Token::Exp: return Operation::Exponential;
        case Token::Ln: return Operation::NaturalLog;
        default: return Operation::Logarithm;
        }
    }
    // Past the end, peek() returns Unknown, which matches no test in the callers. This is why the
    // callers can peek without checking bounds, while next() assumes they already did.
    Token peek() const { return m_at < m_lex.size() ? m_lex[m_at].token : Token::Unknown; }
    Token next() { return m_lex[m_at++].token; }

    // What the rest of the text does that the rule does not.
    Refusal trouble() const
    {
        for (std::size_t i = m_at; i < m_lex.size(); ++i) {
            if (m_lex[i].token == Token::Plus || m_lex[i].token == Token::Minus)
                return Refusal::AddsOrSubtracts;
        }
        for (std::size_t i = 0; i < m_lex.size(); ++i) {
            if (isFunction(m_lex[i].token) || m_lex[i].token == Token::Square || m_lex[i].token == Token::Cube
                || m_lex[i].token == Token::Power || m_lex[i].token == Token::E)
                return Refusal::Combined;
        }
        return Refusal::NotAnExpression;
    }

    // A number or π, perhaps negative, perhaps in brackets; an angle may end in °.
    bool readOperand(Expression& e, bool angle)
    {
        const bool open = peek() == Token::Open;
        if (open)
            ++m_at;
        bool negative = false;
        if (peek() == Token::Minus) {
            ++m_at;
            negative = true;
        }
        Factor f;
        if (peek() == Token::Number) {
            const Lexeme& l = m_lex[m_at++];
            f.value = l.finite ? l.value : HUGE_VAL;
        } else if (peek() == Token::Pi && !angle) {
            ++m_at;
            f.value = kPi;
            f.pi = true;
        } else {
            return false;
        }
        // The degree sign may follow the number directly, inside brackets before the closing one:
        // "(30°)" and "30°" both work.
        if (angle && peek() == Token::Degree)
            ++m_at;
        if (open && peek() != Token::Close)
            return false;
        if (open)
            ++m_at;
        if (angle && !open && peek() == Token::Degree)
            ++m_at;
        if (negative)
            f.value = -f.value;
        e.factors.push_back(f);
        return true;
    }

    // An exponent: a number, perhaps negative, or in brackets a fraction 1/n (a root) or a/b.
    bool readExponent(Expression& e)
    {
        const bool open = peek() == Token::Open;
        if (open)
            ++m_at;
        const bool negative = peek() == Token::Minus;
        if (negative)
            ++m_at;
        if (peek() != Token::Number || !m_lex[m_at].finite)
            return false;
        Factor f;
        f.value = m_lex[m_at++].value;
        if (open && peek() == Token::Divide) {
            ++m_at;
            if (peek() != Token::Number || !m_lex[m_at].finite)
                return false;
            const double divisor = m_lex[m_at++].value;
            if (f.value == 1.0) {
                f.value = divisor;
                f.divides = true;
            } else {
                f.value /= divisor;
            }
        }
        if (open) {
            if (peek() != Token::Close)
                return false;
            ++m_at;
        }
        // The sign goes on the stored value after any fraction, so "(-1/2)" is kept as the index
        // -2 marked divides.
        if (negative)
            f.value = -f.value;
        // e^(1/n) is e to a number; only a power's exponent is kept as a root's index.
        if (e.operation == Operation::Exponential && f.divides) {
            f.value = 1.0 / f.value;
            f.divides = false;
        }
        e.factors.push_back(f);
        return true;
    }

    // "1/4" reads as the product 1, 4 (divides) and becomes Reciprocal of 4, with value 0.25.
    // Three factors, as in "1/4/2", stay a product.
    static ReadExpression check(ReadExpression r)
    {
        Expression& e = r.expression;
        if (e.operation == Operation::Product && e.factors.size() == 2 && e.factors[0].value == 1.0
            && !e.factors[0].pi && e.factors[1].divides) {
            e.operation = Operation::Reciprocal;
            e.factors.erase(e.factors.begin());
            e.factors[0].divides = false;
        }
        r.refusal = refusalOf(e);
        return r;
    }

    // The expression is left empty and only the refusal is set.
    static ReadExpression fail(Refusal why)
    {
        ReadExpression r;
        r.refusal = why;
        return r;
    }

    std::vector<Lexeme> m_lex;
    std::size_t m_at = 0;
};

}  // namespace

// A product starts at 1 and applies each factor in turn, left to right: "6/2×3" is ((1 × 6) ÷ 2) ×
// 3 = 9. Angles are given in degrees and converted here. Empty factors give 0.
double Expression::value() const
{
    if (factors.empty())
        return 0.0;
    const double x = factors[0].value;
    switch (operation) {
    case Operation::Product: {
        double v = 1.0;
        for (const Factor& f : factors)
            v = f.divides ? v / f.value : v * f.value;
        return v;
    }
    case Operation::Square: return x * x;
    case Operation::Cube: return x * x * x;
    case Operation::SquareRoot: return std::sqrt(x);
    case Operation::CubeRoot: return std::cbrt(x);
    case Operation::Reciprocal: return 1.0 / x;
    case Operation::Sine: return std::sin(x * kRadiansPerDegree);
    case Operation::Cosine: return std::cos(x * kRadiansPerDegree);
    case Operation::Tangent: return std::tan(x * kRadiansPerDegree);
    case Operation::Logarithm: return std::log10(x);
    case Operation::Power: {
        if (factors.size() < 2)
            return 0.0;
        const Factor& y = factors[1];
        // A root index n marked divides becomes the exponent 1/n.
        return std::pow(x, y.divides ? 1.0 / y.value : y.value);
    }
    case Operation::Exponential: return std::exp(x);
    case Operation::NaturalLog: return std::log(x);
    }
    return 0.0;
}

// The single entry point for text. It tokenizes, then reads once with a fresh Reader.
ReadExpression readExpression(QStringView text) { return Reader(tokens(text)).read(); }

}  // namespace calc
