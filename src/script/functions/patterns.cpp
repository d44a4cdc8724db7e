// regexp and regexpreplace. The pattern object and the matches of the last search live for the
// whole run, so that regexp() with no argument walks on through them.
#include <vector>

#include "platform/regex.h"
#include "script/functions.h"
#include "script/functions/library.h"
#include "script/line_table.h"

namespace qel::Script {
namespace {

struct PatternState {
    RegExp object;
    std::vector<RegExpMatch> matches;
    /// The match given last; -1 when the last search found none, or before any search.
    int index = -1;
    bool searched = false;
};

PatternState& State() {
    static PatternState state;
    return state;
}

// Any failure of the pattern machinery is shown as the old platform showed it, and the call then
// produces nothing.
Value PatternFailure() {
    Event::DisplayEventErrorMessage(Event::CurrentLineNum, u"VBScriptがインストールされていません");
    return {};
}

bool IgnoresCase(const FunctionCall& call, int n) { return call.Count() >= n && call.String(n) == u"大小区別なし"; }

Value RegExpFn(const FunctionCall& call) {
    PatternState& state = State();
    if (call.Count() == 0) {
        if (!state.searched) return PatternFailure();
        if (state.index < 0) return Value::String({});
        ++state.index;
        if (state.index < static_cast<int>(state.matches.size())) {
            return Value::String(state.matches[static_cast<std::size_t>(state.index)].value);
        }
        return Value::String({});
    }
    try {
        // The arguments are read as the object is set up: the option, the pattern, then the text.
        state.object.SetGlobal(true);
        state.object.SetIgnoreCase(IgnoresCase(call, 3));
        state.object.SetPattern(call.String(2));
        state.matches = state.object.Execute(call.String(1));
    } catch (const PatternError&) {
        // A search that fails finds nothing to keep: regexp() walks on through the last good one.
        return PatternFailure();
    }
    state.searched = true;
    state.index = state.matches.empty() ? -1 : 0;
    return Value::String(state.matches.empty() ? Text{} : state.matches.front().value);
}

Value RegExpReplace(const FunctionCall& call) {
    PatternState& state = State();
    try {
        state.object.SetGlobal(true);
        state.object.SetIgnoreCase(IgnoresCase(call, 4));
        state.object.SetPattern(call.String(2));
        const Text text = call.String(1);
        return Value::String(state.object.Replace(text, call.String(3)));
    } catch (const PatternError&) {
        return PatternFailure();
    }
}

}  // namespace

void RegisterPatternFunctions() {
    RegisterFunction(u"regexp", RegExpFn);
    RegisterFunction(u"regexpreplace", RegExpReplace);
}

}  // namespace qel::Script
