// count, isvardefined, dir and eof.
#include <vector>

#include "base/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/expression.h"
#include "script/functions.h"
#include "script/functions/library.h"
#include "script/open_files.h"
#include "script/variables.h"
#include "support/folders.h"

namespace qel::Script {
namespace {

// The name is taken as written: count(a) counts the elements a[…], whatever a holds.
// Not as written to the letter: blanks inside the parentheses are dropped, since no variable's
// name begins or ends with one and count( a ) would always say 0.
Value Count(const FunctionCall& call) {
    return Value::Number(Expression::CountArrayElements(TrimBlanks(call.Inner())));
}

Value IsVarDefined(const FunctionCall& call) {
    return Value::Number(Expression::IsVariableDefined(TrimBlanks(call.Raw(1))) ? 1 : 0);
}

// The names of the last wildcard search, and the position of the one that dir() gives next.
struct DirState {
    std::vector<Text> names;
    std::size_t next = 0;
};
DirState& LastSearch() {
    static DirState state;
    return state;
}

Value Dir(const FunctionCall& call) {
    DirState& state = LastSearch();
    if (call.Count() == 0) {
        if (state.next >= state.names.size()) return Value::String({});
        return Value::String(state.names[state.next++]);
    }
    Text path = call.String(1);
    if (path.size() < 2 || path[1] != u':') path = Concat(Qel::ScenarioPath, path);
    const Text kind = call.Count() >= 2 ? call.String(2) : Text{};
    const bool foldersOnly = kind == u"フォルダ";
    // A search for files sees only files; one for folders, or with no kind, sees both.
    const Listing searched = call.Count() == 1 || foldersOnly ? Listing::Both : Listing::Files;
    const Text folder{FolderOf(path)};
    const std::vector<Text> found = ListFolder(folder, FileNameOf(path), searched);
    if (found.empty()) return Value::String({});

    const auto isWanted = [&](const Text& name) { return !foldersOnly || IsFolder(Concat(folder, name)); };
    if (!Contains(path, u'*')) return Value::String(isWanted(found.front()) ? found.front() : Text{});
    state.names.clear();
    for (const Text& name : found) {
        if (isWanted(name)) state.names.push_back(name);
    }
    state.next = state.names.empty() ? 0 : 1;
    return Value::String(state.names.empty() ? Text{} : state.names.front());
}

// A number that is not open counts as ended, so that a loop reading until the end stops.
Value Eof(const FunctionCall& call) {
    bool atEnd = true;
    try {
        atEnd = OpenFiles::AtEnd(call.Long(1));
    } catch (const FileError&) {
    }
    return Value::Number(atEnd ? 1 : 0);
}

struct Row {
    TextView name;
    Function function;
};
constexpr Row kVariableAndFileFunctions[] = {
    {u"count", Count},
    {u"isvardefined", IsVarDefined},
    {u"dir", Dir},
    {u"eof", Eof},
};

}  // namespace

void RegisterVariableAndFileFunctions() {
    for (const Row& row : kVariableAndFileFunctions) RegisterFunction(row.name, row.function);
}

void RegisterLibraryFunctions() {
    RegisterStringFunctions();
    RegisterPatternFunctions();
    RegisterNumberFunctions();
    RegisterTimeFunctions();
    RegisterVariableAndFileFunctions();
    RegisterDisplayFunctions();
}

}  // namespace qel::Script
