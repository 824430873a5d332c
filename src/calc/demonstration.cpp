#include "calc/demonstration.h"

#include "calc/move_to_value.h"
#include "calc/readout.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace calc {

namespace {

// A number to so many significant figures: the estimate's operands keep one.
double toFigures(double x, int figures)
{
    if (x == 0.0 || !std::isfinite(x))
        return x;
    const double p = std::pow(10.0, std::floor(std::log10(std::abs(x))) - (figures - 1));
    return std::round(x / p) * p;
}

// The power of ten of a positive number.
int decadeOf(double x) { return static_cast<int>(std::floor(std::log10(x))); }

double readingAt(const RuleState& s, int item)
{
    ReadoutInput in;
    in.slidePos = s.slidePos;
    in.cursorPos = s.cursorPos;
    in.slideRev = s.slideRev;
    in.sinNum = s.sinNum;
    return readoutValues(in)[item];
}

// Plans one expression from one state; every move goes through move to value.
class Planner {
public:
    explicit Planner(const RuleState& start) : m_state(start) {}

    RuleState state() const { return m_state; }
    std::vector<DemonstrationStep>& steps() { return m_steps; }

    void turnTo(Face face)
    {
        if (m_state.slideRev == static_cast<int16_t>(face))
            return;
        const Face from = faceOf(m_state.slideRev);
        m_state.slideRev = static_cast<int16_t>(face);
        m_steps.push_back(base(StepKind::TurnSlide, m_steps.empty() ? 11 : m_steps.back().item));
        m_steps.back().fromFace = from;
    }

    // Moves a part so that value shows on the item's scale; false when move to value refuses.
    bool move(StepKind kind, MovePart part, int item, double value)
    {
        MoveRequest r;
        r.value = value;
        r.target = part;
        r.focusedItem = static_cast<int16_t>(item);
        r.slideRev = m_state.slideRev;
        r.sinNum = m_state.sinNum;
        r.slidePos = m_state.slidePos;
        r.cursorPos = m_state.cursorPos;
        const MoveResult result = moveToValue(r);
        if (!result.ok())
            return false;
        (part == MovePart::Slide ? m_state.slidePos : m_state.cursorPos) = result.storedPosition();
        DemonstrationStep s = base(kind, item);
        s.part = part;
        s.position = result.storedPosition();
        s.value = value;
        m_steps.push_back(s);
        return true;
    }

    void moveTo(StepKind kind, MovePart part, int32_t position, int item)
    {
        (part == MovePart::Slide ? m_state.slidePos : m_state.cursorPos) = position;
        DemonstrationStep s = base(kind, item);
        s.part = part;
        s.position = position;
        m_steps.push_back(s);
    }

    void slideHome()
    {
        if (m_state.slidePos != kHome)
            move(StepKind::SlideHome, MovePart::Slide, 3, 1.0);
    }

    // The hairline lies over the slide, so a slide scale is read or set there, not past its ends.
    bool hairlineOnSlide() const
    {
        const int32_t p = slideReadingPosition(m_state.slidePos, m_state.cursorPos);
        return p >= 0 && p <= kDecade;
    }

    // The index that stands on D, and its reading item.
    SlideIndex indexOnD() const { return slideOffset(m_state.slidePos) >= 0 ? SlideIndex::Left : SlideIndex::Right; }
    int indexItem() const { return indexOnD() == SlideIndex::Left ? 3 : 15; }

    DemonstrationStep& last() { return m_steps.back(); }

    // Where the plan stood, to take back the moves made since.
    struct Mark {
        RuleState state;
        std::size_t steps = 0;
    };
    Mark mark() const { return {m_state, m_steps.size()}; }
    void rewind(const Mark& mark)
    {
        m_state = mark.state;
        m_steps.resize(mark.steps);
    }

    void read(int item, double answer, PointRule point)
    {
        DemonstrationStep s = base(StepKind::Read, item);
        s.value = readingAt(m_state, item);
        s.answer = answer;
        s.point = point;
        if (point == PointRule::Characteristic)
            s.exponent = static_cast<int>(std::lround(answer - (s.value - std::floor(s.value))));
        else
            s.exponent = static_cast<int>(std::lround(std::log10(answer / s.value)));
        m_steps.push_back(s);
    }

private:
    DemonstrationStep base(StepKind kind, int item) const
    {
        DemonstrationStep s;
        s.kind = kind;
        s.face = faceOf(m_state.slideRev);
        s.item = item;
        s.position = m_state.cursorPos;
        return s;
    }

    RuleState m_state;
    std::vector<DemonstrationStep> m_steps;
};

enum class Start { AtIndex, UnderHairline, OnFolded };

// a×b/c... in some order of its operands: each operand one move, alternating between the index and
// the hairline. The orders are searched depth first in the order of their indices (the written order
// first), so an order's beginning that takes a scale past the slide's ends is given up with every order
// that begins so; an operand equal to one tried already at the same depth is not tried again. Every
// search stops after a fixed number of moves: the orders of n operands are n! many.
class ProductSearch {
public:
    ProductSearch(const Expression& e, const RuleState& from) : m_e(e), m_from(from) {}

    // The first order that stays on the scales, the written order and the usual technique first;
    // then the folded scales, which keep one move per operand where the slide's half-decade travel
    // stops the plain ones; then CI.
    std::optional<Planner> find()
    {
        for (Start natural : {Start::AtIndex, Start::OnFolded, Start::UnderHairline}) {
            m_movesLeft = kProductSearchMoves / 3;
            if (auto plan = findFrom(natural))
                return plan;
        }
        return std::nullopt;
    }

    int movesTried() const { return m_movesTried; }

private:
    std::optional<Planner> findFrom(Start natural)
    {
        const std::size_t n = m_e.factors.size();
        m_used = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (m_e.factors[i].divides || triedBefore(i))
                continue;
            m_used |= bit(i);
            for (std::size_t j = 0; j < n; ++j) {
                if ((m_used & bit(j)) || triedBefore(j))
                    continue;
                // A product starts at the index, a quotient under the hairline: one move each.
                Start start = natural;
                if (natural != Start::OnFolded && m_e.factors[j].divides)
                    start = natural == Start::AtIndex ? Start::UnderHairline : Start::AtIndex;
                Planner p(m_from);
                p.turnTo(Face::Front);
                if (!spend())
                    return std::nullopt;
                setFirst(p, m_e.factors[i], start);
                m_used |= bit(j);
                const bool found = placeNext(p, j, start == Start::AtIndex, start == Start::OnFolded)
                                   && placeRest(p, 2, start != Start::AtIndex);
                m_used &= ~bit(j);
                if (found)
                    return p;
                if (m_movesLeft <= 0)
                    return std::nullopt;
            }
            m_used &= ~bit(i);
        }
        return std::nullopt;
    }

    // The operands not yet used, in every order; atIndex: the last move set the slide's index.
    bool placeRest(Planner& p, std::size_t depth, bool atIndex)
    {
        if (depth == m_e.factors.size()) {
            finish(p, atIndex);
            return true;
        }
        // What follows depends only on where the rule stands and which operands are left: a
        // place from which every order was tried, reached again in another order, fails again.
        const DeadEnd here{m_used, p.state().slidePos, p.state().cursorPos, atIndex};
        if (m_deadEnds.contains(here))
            return false;
        for (std::size_t k = 0; k < m_e.factors.size(); ++k) {
            if ((m_used & bit(k)) || triedBefore(k))
                continue;
            const Planner::Mark mark = p.mark();
            m_used |= bit(k);
            const bool found = placeNext(p, k, atIndex, false) && placeRest(p, depth + 1, !atIndex);
            m_used &= ~bit(k);
            if (found)
                return true;
            p.rewind(mark);
            if (m_movesLeft <= 0)
                return false;
        }
        m_deadEnds.insert(here);
        return false;
    }

    static void setFirst(Planner& p, const Factor& first, Start start)
    {
        const double m0 = reduce(first.value);
        if (start == Start::AtIndex) {
            p.move(StepKind::IndexOver, MovePart::Slide, 3, m0);
            p.last().index = p.indexOnD();
            p.last().item = p.indexItem();
        } else {
            // DF shows the number itself, set as written.
            p.move(StepKind::HairlineOver, MovePart::Cursor, start == Start::OnFolded ? 6 : 11, m0);
        }
        p.last().piMark = first.pi;
        p.last().rhoMark = first.rho;
    }

    // One operand after the first: at the hairline after the index, at the slide after the hairline.
    bool placeNext(Planner& p, std::size_t k, bool afterIndex, bool folded)
    {
        if (!spend())
            return false;
        const Factor& f = m_e.factors[k];
        const double m = reduce(f.value);
        if (afterIndex) {
            p.move(StepKind::HairlineOver, MovePart::Cursor, f.divides ? 9 : 10, m);
        } else {
            const int item = folded ? (f.divides ? 7 : 8) : (f.divides ? 10 : 9);
            p.move(StepKind::SlideUnderHairline, MovePart::Slide, item, m);
        }
        p.last().piMark = f.pi;
        p.last().rhoMark = f.rho;
        return p.hairlineOnSlide();
    }

    void finish(Planner& p, bool atIndex) const
    {
        if (atIndex)
            p.read(p.indexItem(), m_e.value(), PointRule::Shift);
        else
            p.read(11, m_e.value(), PointRule::Shift);
        if (p.steps().back().item != 11)
            p.last().index = p.indexOnD();
    }

    // An unused operand equal to k before it: the orders through k were tried through that one.
    bool triedBefore(std::size_t k) const
    {
        const Factor& f = m_e.factors[k];
        for (std::size_t i = 0; i < k; ++i) {
            const Factor& g = m_e.factors[i];
            if (!(m_used & bit(i)) && g.value == f.value && g.divides == f.divides && g.pi == f.pi && g.rho == f.rho)
                return true;
        }
        return false;
    }

    struct DeadEnd {
        uint32_t used = 0;
        int32_t slidePos = 0;
        int32_t cursorPos = 0;
        bool atIndex = false;
        bool operator==(const DeadEnd&) const = default;
    };
    struct DeadEndHash {
        std::size_t operator()(const DeadEnd& d) const
        {
            const uint64_t positions = (uint64_t(uint32_t(d.slidePos)) << 32) | uint32_t(d.cursorPos);
            return std::hash<uint64_t>()(positions) ^ (std::size_t(d.used) << 1) ^ std::size_t(d.atIndex);
        }
    };

    static uint32_t bit(std::size_t k) { return uint32_t(1) << k; }

    bool spend()
    {
        if (m_movesLeft <= 0)
            return false;
        --m_movesLeft;
        ++m_movesTried;
        return true;
    }

    const Expression& m_e;
    RuleState m_from;
    uint32_t m_used = 0;  // the operands used so far, as bits
    std::unordered_set<DeadEnd, DeadEndHash> m_deadEnds;
    static_assert(kMaxFactors <= 32, "the operands used are kept as bits");
    int m_movesLeft = 0;
    int m_movesTried = 0;
};

// A section of A or K: the number as set there, and which part of the scale it is on.
std::pair<double, ScaleSection> onSection(double x, int decades)
{
    const double span = std::pow(10.0, decades);
    const int d = decadeOf(x);
    const int group = ((d % decades) + decades) % decades;  // digits before the point, counted in groups
    // Powers of ten from 1 up are exact, their reciprocals are not.
    const int k = d - group;
    const double m = std::clamp(k >= 0 ? x / std::pow(10.0, k) : x * std::pow(10.0, -k), 1.0, span);
    static const ScaleSection kHalves[] = {ScaleSection::LeftHalf, ScaleSection::RightHalf};
    static const ScaleSection kThirds[] = {ScaleSection::LeftThird, ScaleSection::MiddleThird,
                                           ScaleSection::RightThird};
    return {m, decades == 2 ? kHalves[group] : kThirds[group]};
}

std::optional<Planner> planAngle(const Expression& e, const RuleState& from)
{
    const double asked = e.factors[0].value;
    const bool red = from.sinNum != 0;
    // Over the slide's index D shows the reciprocal of what it shows under an angle of SI or TI
    // there: 1/sin with the black numbering, 1/cos with the red; 1/tan black, tan red. So the angle
    // set at D's index gives sin (or cos, or tan) at the slide's index, or the complement's does.
    const bool complement = e.operation == Operation::Cosine ? !red : red;
    const double set = complement ? 90.0 - asked : asked;
    // TI1 holds 5.71° to 45° (black) or 45° to 84.29° (red), TI2 the rest.
    const int item = e.operation != Operation::Tangent ? 10 : (set <= 45.0) != red ? 8 : 7;
    for (SlideIndex end : {SlideIndex::Left, SlideIndex::Right}) {
        Planner p(from);
        p.turnTo(Face::Back);
        // Move to value takes 10 on D as 1: the right end is the landmark itself.
        p.moveTo(StepKind::HairlineToIndex, MovePart::Cursor, end == SlideIndex::Left ? 0 : kDecade, 11);
        p.last().index = end;
        p.last().value = end == SlideIndex::Left ? 1.0 : 10.0;
        if (set == 0.0 && item == 10 && red) {
            // The red 0° of SI is the slide's index itself, which move to value does not take as an
            // angle: the slide goes home under the hairline at D's 1.
            if (end == SlideIndex::Right)
                continue;
            p.move(StepKind::SlideUnderHairline, MovePart::Slide, 3, 1.0);
            p.last().item = item;
            p.last().value = set;
        } else if (!p.move(StepKind::SlideUnderHairline, MovePart::Slide, item, set)) {
            continue;
        }
        p.last().complement = complement;
        p.read(p.indexItem(), e.value(), PointRule::Shift);
        p.last().index = p.indexOnD();
        return p;
    }
    return std::nullopt;
}

// Past SI's and TI's ends a person works in radians: sin θ and tan θ of a small angle are nearly θ
// in radians, θ ÷ ρ (ρ = 57.3°, a radian); tan near 90° is 1 ÷ tan of the complement, ρ ÷ (90° − θ);
// cos near 90° is sin of the complement.
std::optional<Expression> viaRadians(const Expression& e)
{
    const double a = e.factors[0].value;
    const Factor rho{kDegreesPerRadian, false, false, true};
    Expression product;
    product.operation = Operation::Product;
    if ((e.operation == Operation::Sine || e.operation == Operation::Tangent) && a > 0.0 && a < 10.0)
        product.factors = {{a}, {rho.value, true, false, true}};
    else if (e.operation == Operation::Cosine && a > 80.0 && a < 90.0)
        product.factors = {{90.0 - a}, {rho.value, true, false, true}};
    else if (e.operation == Operation::Tangent && a > 80.0 && a < 90.0)
        product.factors = {rho, {90.0 - a, true}};
    else
        return std::nullopt;
    return product;
}

}  // namespace

// The first step: one figure of each operand, which places the point at the end.
DemonstrationStep estimateOf(const Expression& e, const RuleState& start)
{
    DemonstrationStep estimate;
    estimate.kind = StepKind::Estimate;
    estimate.face = faceOf(start.slideRev);
    estimate.position = start.cursorPos;
    estimate.item = 11;
    Expression rough = e;
    for (Factor& f : rough.factors) {
        if (!isAngle(e.operation))
            f.value = toFigures(f.value, 1);
        estimate.roughOperands.push_back(f.value);
    }
    // The rough operands' result is not rounded again: 2 × 6 is 12, not 10. A logarithm's
    // estimate is its characteristic, which places the point of the reading on L.
    estimate.rough = e.operation == Operation::Logarithm ? std::floor(std::log10(e.factors[0].value))
                                                         : toFigures(rough.value(), 2);
    return estimate;
}

Demonstration planDemonstration(const Expression& e, const RuleState& start)
{
    Demonstration d;
    d.expression = e;
    d.refusal = needsLogLog(e.operation) ? Refusal::NeedsLogLog : refusalOf(e);
    if (d.refusal != Refusal::None)
        return d;
    const double x = e.factors[0].value;
    std::optional<Planner> plan;
    switch (e.operation) {
    case Operation::Product: {
        ProductSearch search(e, start);
        plan = search.find();
        d.searchMoves = search.movesTried();
        if (!plan) {
            // Only divisors (an expression built by a caller) give no order to try at all.
            d.refusal = d.searchMoves > 0 ? Refusal::NoOrderFound : Refusal::OutsideScales;
            return d;
        }
        break;
    }
    case Operation::Square:
    case Operation::Cube: {
        plan.emplace(start);
        plan->move(StepKind::HairlineOver, MovePart::Cursor, 11, reduce(x));
        plan->read(e.operation == Operation::Square ? 12 : 5, e.value(), PointRule::Shift);
        break;
    }
    case Operation::SquareRoot:
    case Operation::CubeRoot: {
        const bool square = e.operation == Operation::SquareRoot;
        const auto [m, section] = onSection(x, square ? 2 : 3);
        plan.emplace(start);
        plan->move(StepKind::HairlineOver, MovePart::Cursor, square ? 12 : 5, m);
        plan->last().section = section;
        plan->read(11, e.value(), PointRule::Shift);
        break;
    }
    case Operation::Reciprocal: {
        // C and CI lie side by side: where the slide stands does not matter while it is under the hairline.
        const double m = reduce(x);
        for (bool home : {false, true}) {
            plan.emplace(start);
            plan->turnTo(Face::Front);
            if (home)
                plan->slideHome();
            plan->move(StepKind::HairlineOver, MovePart::Cursor, 10, m);
            plan->last().piMark = e.factors[0].pi;
            if (plan->hairlineOnSlide())
                break;
        }
        plan->read(9, e.value(), PointRule::Shift);
        break;
    }
    case Operation::Sine:
    case Operation::Cosine:
    case Operation::Tangent: {
        plan = planAngle(e, start);
        const std::optional<Expression> inRadians = plan ? std::nullopt : viaRadians(e);
        if (inRadians) {
            plan = ProductSearch(*inRadians, start).find();
            if (plan) {
                for (DemonstrationStep& step : plan->steps())
                    step.radians = true;
            }
        }
        break;
    }
    case Operation::Power:
    case Operation::Exponential:
    case Operation::NaturalLog: break;  // refused above
    case Operation::Logarithm: {
        // End for end the slide's L reads log(nD) from the left, so at home it reads D's logarithm.
        plan.emplace(start);
        plan->turnTo(Face::EndForEnd);
        plan->slideHome();
        plan->move(StepKind::HairlineOver, MovePart::Cursor, 11, reduce(x));
        plan->read(8, e.value(), PointRule::Characteristic);
        break;
    }
    }
    if (!plan) {
        d.refusal = isAngle(e.operation) ? Refusal::AngleOutsideRange : Refusal::OutsideScales;
        return d;
    }
    d.steps = std::move(plan->steps());
    d.steps.insert(d.steps.begin(), estimateOf(e, start));
    d.end = plan->state();
    return d;
}

Demonstration planDemonstration(QStringView text, const RuleState& start)
{
    const ReadExpression r = readExpression(text);
    if (r.refusal != Refusal::None) {
        Demonstration d;
        d.refusal = r.refusal;
        return d;
    }
    return planDemonstration(r.expression, start);
}

RuleState afterStep(RuleState state, const DemonstrationStep& step)
{
    state.slideRev = static_cast<int16_t>(step.face);
    switch (step.kind) {
    case StepKind::SlideHome:
    case StepKind::IndexOver:
    case StepKind::HairlineOver:
    case StepKind::HairlineToIndex:
    case StepKind::SlideUnderHairline:
        (step.part == MovePart::Slide ? state.slidePos : state.cursorPos) = step.position;
        break;
    default: break;
    }
    return state;
}

}  // namespace calc
