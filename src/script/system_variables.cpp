/*
 * Maps the names of system variables to a function that reads them and, for some, one that writes
 * them. RegisterCoreSystemVariables copies the built-in list through RegisterSystemVariable into
 * two tables, one for exact names and one that ignores case; the two Find functions search both
 * and hand back function pointers for the caller to run. Nothing is found before registration, and
 * no value is kept here: readers fetch it anew at each call.
 */
#include "script/system_variables.h"

#include <ctime>
#include <unordered_map>

#include "base/numbers.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/functions/display_port.h"
#include "script/ports.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel::Script {
namespace {

struct Entry {
    SystemVariableReader reader;
    // Null for a name that can only be read.
    SystemVariableWriter writer;
};

std::unordered_map<Text, Entry, TextHash, TextEqual>& ExactNames() {
    static std::unordered_map<Text, Entry, TextHash, TextEqual> names;
    return names;
}
std::unordered_map<Text, Entry, TextHash, CaseBlindEqual>& CaseBlindNames() {
    static std::unordered_map<Text, Entry, TextHash, CaseBlindEqual> names;
    return names;
}

// Exact names win when both tables hold the name. The pointer stays good while more names are
// registered, since unordered_map does not move its elements.
const Entry* FindEntry(TextView name) {
    const auto& exact = ExactNames();
    if (const auto found = exact.find(name); found != exact.end()) return &found->second;
    const auto& blind = CaseBlindNames();
    if (const auto found = blind.find(name); found != blind.end()) return &found->second;
    return nullptr;
}

/// Numbers written to a whole-number setting: rounded, or read from a text.
int SettingNumber(const Value& value) {
    return value.IsNumber() ? RoundToInt(value.AsNumber()) : StrToLng(value.AsText());
}

Text NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 19 characters for a four-digit year, so the text and its final zero fit.
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return FromUtf8(text);
}

struct CoreVariable {
    TextView name;
    NameMatch match;
    SystemVariableReader reader;
    SystemVariableWriter writer;
};

// The lambdas capture nothing, as they must to become plain function pointers. Rows without a
// second one leave the writer null.
const CoreVariable kCoreVariables[] = {
    {u"選択", NameMatch::Exact,
     [](ValueType wanted) {
         if (wanted == ValueType::Numeric) return Value::Number(StrToDbl(Event::SelectedChoice));
         return Value::String(Event::SelectedChoice);
     }},
    {u"ターン数", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Qel::Turn); },
     [](const Value& value) { Qel::Turn = SettingNumber(value); }},
    {u"総ターン数", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Qel::TotalTurn); },
     [](const Value& value) { Qel::TotalTurn = SettingNumber(value); }},
    {u"フェイズ", NameMatch::Exact, [](ValueType) { return Value::String(Qel::Phase); }},
    {u"資金", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Qel::Money); },
     [](const Value& value) {
         // Cleared first so that IncrMoney starts from 0: assigning 300 while 500 is held must not
         // build on the 500.
         Qel::Money = 0;
         Qel::IncrMoney(SettingNumber(value));
     }},
    {u"apppath", NameMatch::IgnoringCase, [](ValueType) { return Value::String(Qel::AppPath); }},
    {u"appversion", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Qel::kVersionNumber); }},
    {u"argnum", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Event::ArgumentCount()); }},
    {u"basex", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Event::BaseX); },
     [](const Value& value) {
         Event::BaseX = SettingNumber(value);
         // Passes on the stored whole number, not the assigned value, so script and screen get the
         // same position.
         Screen().SetDrawingX(Event::BaseX);
     }},
    {u"basey", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Event::BaseY); },
     [](const Value& value) {
         Event::BaseY = SettingNumber(value);
         Screen().SetDrawingY(Event::BaseY);
     }},
    {u"extdatapath", NameMatch::IgnoringCase, [](ValueType) { return Value::String(Qel::ExtDataPath); }},
    {u"extdatapath2", NameMatch::IgnoringCase, [](ValueType) { return Value::String(Qel::ExtDataPath2); }},
    {u"mousex", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Display().PointerX()); }},
    {u"mousey", NameMatch::IgnoringCase, [](ValueType) { return Value::Number(Display().PointerY()); }},
    {u"scenariopath", NameMatch::IgnoringCase, [](ValueType) { return Value::String(Qel::ScenarioPath); }},
    {u"now", NameMatch::IgnoringCase, [](ValueType) { return Value::String(NowText()); }},
};

}  // namespace

// Registering a name again with the same kind of match replaces reader and writer together, so
// leaving out the writer the second time makes the name read-only.
void RegisterSystemVariable(TextView name, NameMatch match, SystemVariableReader reader, SystemVariableWriter writer) {
    const Entry entry{reader, writer};
    if (match == NameMatch::Exact) {
        ExactNames()[Text{name}] = entry;
    } else {
        CaseBlindNames()[Text{name}] = entry;
    }
}

SystemVariableReader FindSystemVariableReader(TextView name) {
    const Entry* entry = FindEntry(name);
    return entry == nullptr ? nullptr : entry->reader;
}

// Null means either an unknown name or one without a writer; FindSystemVariableReader tells the
// two apart.
SystemVariableWriter FindSystemVariableWriter(TextView name) {
    const Entry* entry = FindEntry(name);
    return entry == nullptr ? nullptr : entry->writer;
}

void RegisterCoreSystemVariables() {
    for (const CoreVariable& variable : kCoreVariables) {
        RegisterSystemVariable(variable.name, variable.match, variable.reader, variable.writer);
    }
}

}  // namespace qel::Script
