// The built-ins that belong to the call mechanism itself: args, call, eval, iif and info.
#include "base/dice.h"
#include "base/lists.h"
#include "script/call_frames.h"
#include "script/evaluation.h"
#include "script/expression.h"
#include "script/functions.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "script/registration.h"
#include "script/system_variables.h"

namespace qel::Script {

Value Args(const FunctionCall& call) { return Event::Argument(call.Long(1)); }

namespace {

Value CallLabel(const FunctionCall& call) {
    const TextView written = call.Raw(1);
    // The name as written goes first, so a label can be called without quotes; only when no label
    // has it is the argument evaluated and its value looked up.
    int label = Event::FindNormalLabel(written);
    if (label == 0) label = Event::FindNormalLabel(call.String(1));
    if (label == 0) {
        Event::DisplayEventErrorMessage(Event::CurrentLineNum,
                                        Concat(u"指定されたサブルーチン「", written, u"」が見つかりません"));
        return {};
    }
    std::vector<Value> arguments;
    for (int n = 2; n <= call.Count(); ++n) arguments.push_back(Value::String(call.String(n)));
    if (!Event::CheckCallLimits(static_cast<int>(arguments.size()))) return {};
    return Event::RunLabelAsFunction(label, arguments, true);
}

// Evaluates twice: the argument gives the text of an expression, and that text is evaluated in
// turn as the type the caller wants.
Value Eval(const FunctionCall& call) { return Expression::Evaluate(TrimBlanks(call.String(1)), call.Wanted(), false); }

/// A condition of iif: a pilot's name holds while its unit is in play.
bool Holds(const FunctionCall& call) {
    // Two elements are taken as a negation of the second: in Not 0, unless 0 gets an answer as a
    // pilot's name, its value 0 makes the condition hold.
    const SplitList split = ListSplit(call.Raw(1));
    const std::vector<TextView>& elements = split.elements;
    if (split.balanced && elements.size() == 1) {
        if (const auto inPlay = World().IsPilotInPlay(elements[0])) return *inPlay;
        return call.Double(1) != 0;
    }
    if (split.balanced && elements.size() == 2) {
        if (const auto inPlay = World().IsPilotInPlay(elements[1])) return !*inPlay;
        return Expression::Evaluate(elements[1], ValueType::Numeric, true).AsNumber() == 0;
    }
    // Longer conditions come here: a = 1 has three elements and is evaluated whole, as are those
    // with unbalanced brackets.
    return call.Double(1) != 0;
}

// Asks for the chosen argument alone and gives it as a string, whatever its type.
Value Iif(const FunctionCall& call) { return Value::String(call.String(Holds(call) ? 2 : 3)); }

InfoQuery g_infoQuery = nullptr;

Value Info(const FunctionCall& call) {
    std::vector<Text> arguments;
    for (int n = 1; n <= call.Count(); ++n) arguments.push_back(call.String(n));
    // Until SetInfoQuery has been called, info answers an empty text whatever its arguments.
    return Value::String(g_infoQuery != nullptr ? g_infoQuery(arguments) : Text{});
}

}  // namespace

void SetInfoQuery(InfoQuery query) { g_infoQuery = query; }

void RegisterLanguage() {
    RegisterFunction(u"args", Args);
    RegisterFunction(u"call", CallLabel);
    RegisterFunction(u"eval", Eval);
    RegisterFunction(u"iif", Iif);
    RegisterFunction(u"info", Info);
    RegisterCoreSystemVariables();
    // A scenario may ask for dice that a reload cannot replay.
    UseLiveDiceWhen([] { return Expression::IsOptionDefined(u"乱数系列非保存"); });
}

}  // namespace qel::Script
