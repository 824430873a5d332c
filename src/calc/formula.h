#pragma once
// A scale's position as a formula in x, written by a person in a rule file ("log10(x)",
// "x / 20"): parsed once, evaluated often. The parser knows arithmetic and the usual functions
// only; a formula can reach no file and nothing of the system.

#include <memory>
#include <string>

namespace calc {

class Formula {
public:
    // The formula, or null with `error` saying what is wrong in it.
    static std::shared_ptr<const Formula> compile(const std::string& text, std::string* error);

    // The formula's value at x; NaN where it has none (a logarithm of a negative number).
    double operator()(double x) const;
    const std::string& text() const { return m_text; }

    ~Formula();

private:
    Formula();
    struct Parser;
    std::string m_text;
    std::unique_ptr<Parser> m_parser;
};

}  // namespace calc
