// abs … rgb: arithmetic, rounding, trigonometry, dice and colours.
#include <algorithm>
#include <cmath>

#include "base/dice.h"
#include "script/functions.h"
#include "script/functions/library.h"
#include "script/functions/number_ops.h"

namespace qel::Script {
namespace {

using NumberOps::Finite;

// Results of this table that are numbers pass through here, so an overflow or a NaN, as from the
// sine of an infinity, reaches the script as 0.
Value Number(double value) { return Value::Number(Finite(value)); }

Value Abs(const FunctionCall& call) { return Number(std::fabs(call.Double(1))); }
// Goes down, not towards zero: -1.5 gives -2.
Value Int(const FunctionCall& call) { return Number(std::floor(call.Double(1))); }

// Pick returns a reference that may point at the temporary of call.Double(n); the assignment to
// best copies the number before that temporary ends. Without arguments the answer is 0.
template <const double& (*Pick)(const double&, const double&)>
Value Extreme(const FunctionCall& call) {
    if (call.Count() == 0) return Number(0);
    double best = call.Double(1);
    for (int n = 2; n <= call.Count(); ++n) best = Pick(best, call.Double(n));
    return Number(best);
}

template <NumberOps::Rounding kRounding>
Value Round(const FunctionCall& call) {
    // A missing second argument rounds to a whole number.
    const int digits = call.Count() >= 2 ? call.Long(2) : 0;
    return Number(NumberOps::RoundTo(call.Double(1), digits, kRounding));
}

Value Sqr(const FunctionCall& call) {
    const double x = call.Double(1);
    return Number(x < 0 ? 0 : std::sqrt(x));
}

// Angles are in radians, as the standard library takes and returns them.
template <double (*kFunction)(double)>
Value Trigonometric(const FunctionCall& call) {
    return Number(kFunction(call.Double(1)));
}

Value Random(const FunctionCall& call) { return Number(Dice(call.Long(1))); }

Value Rgb(const FunctionCall& call) {
    return Value::String(NumberOps::RgbText(call.Long(1), call.Long(2), call.Long(3)));
}

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Atan(double x) { return std::atan(x); }

struct Row {
    TextView name;
    Function function;
};
// The three rounding names share one template and differ only in the mode, as max and min differ
// only in Pick.
constexpr Row kNumberFunctions[] = {
    {u"abs", Abs},
    {u"int", Int},
    {u"max", Extreme<std::max<double>>},
    {u"min", Extreme<std::min<double>>},
    {u"round", Round<NumberOps::Rounding::Nearest>},
    {u"rounddown", Round<NumberOps::Rounding::Down>},
    {u"roundup", Round<NumberOps::Rounding::Up>},
    {u"sqr", Sqr},
    {u"sin", Trigonometric<Sin>},
    {u"cos", Trigonometric<Cos>},
    {u"tan", Trigonometric<Tan>},
    {u"atn", Trigonometric<Atan>},
    {u"random", Random},
    {u"rgb", Rgb},
};

}  // namespace

void RegisterNumberFunctions() {
    // The names are views of string literals, which last for the whole run, so a view of one never
    // dangles.
    for (const Row& row : kNumberFunctions) RegisterFunction(row.name, row.function);
}

}  // namespace qel::Script
