/*
 * Builds the script errors that executors share and resolves global and array names for them, so
 * that one wording and one way of defining globals hold throughout.
 */
#include "commands/conventions.h"

#include "script/command_id.h"
#include "script/expression.h"
#include "script/variables.h"

namespace qel::Commands {

void ThrowArgumentCount(CmdId id) { throw ScriptError{Concat(CommandSpelling(id), u"コマンドの引数の数が違います")}; }
void ThrowLabelNotFound(TextView label) { throw ScriptError{Concat(u"ラベル「", label, u"」がみつかりません")}; }
void ThrowBadVariableName(TextView name) { throw ScriptError{Concat(u"変数名「", name, u"」が不正です")}; }

void SetGlobal(TextView name, Value value) {
    // Find's result is dereferenced without a test, so the variable has to be defined first.
    if (!Expression::IsGlobalVariableDefined(name)) Expression::DefineGlobalVariable(name);
    Event::GlobalVariableList.Find(name)->value = std::move(value);
}

Text ArrayName(TextView raw) {
    if (!raw.empty() && raw.front() == u'$') raw.remove_prefix(1);
    if (StartsWithIgnoringCase(raw, u"eval(") && !raw.empty() && raw.back() == u')') {
        // For "eval(x)", seven characters long, substr(5, 1) leaves "x".
        return Expression::GetValueAsString(raw.substr(5, raw.size() - 6));
    }
    return Text{raw};
}

}  // namespace qel::Commands
