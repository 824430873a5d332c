#include "calc/formula.h"

#include <muParser.h>

#include <cmath>
#include <limits>

namespace calc {

// The parser keeps a pointer to its variable: both live together.
struct Formula::Parser {
    mu::Parser parser;
    double x = 0;
};

Formula::Formula() : m_parser(std::make_unique<Parser>()) {}
Formula::~Formula() = default;

std::shared_ptr<const Formula> Formula::compile(const std::string& text, std::string* error)
{
    std::shared_ptr<Formula> formula(new Formula);
    formula->m_text = text;
    try {
        formula->m_parser->parser.DefineVar("x", &formula->m_parser->x);
        formula->m_parser->parser.SetExpr(text);
        formula->m_parser->x = 1;
        formula->m_parser->parser.Eval();  // parses: an unknown name or a stray sign shows here
    } catch (const mu::Parser::exception_type& e) {
        if (error)
            *error = e.GetMsg();
        return nullptr;
    }
    return formula;
}

double Formula::operator()(double x) const
{
    m_parser->x = x;
    try {
        const double value = m_parser->parser.Eval();
        return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
    } catch (const mu::Parser::exception_type&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace calc
