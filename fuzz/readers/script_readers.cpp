// Event files through the loader and its block checks, and expressions evaluated on a loaded line
// table with units on the map.
#include "script_readers.h"

#include "base/cp932.h"
#include "base/scope.h"
#include "base/text.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "stage/stage_flow.h"
#include "world.h"

namespace qel::fuzz {
namespace {

/// What the expressions run on: a prologue that deploys a unit of each side, and functions that
/// recurse, loop and keep arrays, for `Call` and the built-ins that ask about units.
constexpr TextView kExpressionLibrary =
    u"プロローグ:\n"
    u"Create 味方 カザハヤ 0 アオイ 2 3 9\n"
    u"Create 敵 クロガネ・ドローン 0 クロガネ兵(ザコ) 1 13 5\n"
    u"Global 記録\n"
    u"記録[1] = 1\n"
    u"Exit\n"
    u"\n"
    u"二乗:\n"
    u"Return Args(1) * Args(1)\n"
    u"\n"
    u"階乗:\n"
    u"If Args(1) <= 1 Then\n"
    u"Return 1\n"
    u"EndIf\n"
    u"Return Args(1) * Call(階乗, Args(1) - 1)\n"
    u"\n"
    u"合計:\n"
    u"Local 計\n"
    u"計 = 0\n"
    u"For i = 1 To Args(1)\n"
    u"計 = 計 + i\n"
    u"Next\n"
    u"Return 計\n"
    u"\n"
    u"繰り返し:\n"
    u"Do\n"
    u"Loop\n"
    u"Return 0\n";

constexpr TextView kLibraryFile = u"expressions.eve";

std::uint64_t loadedTable = 0;

/// Loads the library again when an input changed the table (a script may add or replace lines).
void PrepareLineTable() {
    if (loadedTable != 0 && loadedTable == Event::LineTableVersion()) return;
    const Text path = WriteScenarioFile(kLibraryFile, EncodeCp932(Replaced(kExpressionLibrary, u"\n", u"\r\n")));
    Event::LoadEventData(path);
    loadedTable = Event::LineTableVersion();
}

/// The event-file reader measures the loader and its checks. What a load brings besides its lines
/// (data folders, definitions, the map) has readers of its own, and would take most of each input.
class LinesOnly final : public Script::ScenarioPort {
public:
    void LoadDataAndMap(const std::vector<Text>&, TextView, TextView) override {}
};

struct GameReleased {
    ~GameReleased() { Qel::ReleaseGameState(); }
};

}  // namespace

// A load runs no line of the file, so it leaves no game behind.
void ReadEventFile(std::string_view bytes) {
    loadedTable = 0;
    LinesOnly linesOnly;
    Script::ScenarioPort& installed = Script::Scenario();
    Script::SetScenarioPort(&linesOnly);
    const ScopeExit restore{[&installed] { Script::SetScenarioPort(&installed); }};
    Event::LoadEventData(WriteScenarioFile(u"fuzz.eve", bytes));
}

void ReadExpressions(std::string_view bytes) {
    const GameReleased released;
    PrepareLineTable();
    Event::HandleEvent(u"プロローグ");
    const Text text = DecodeCp932(bytes);
    for (const TextView line : SplitLines(text)) {
        (void)Expression::GetValueAsString(line);
        Text message{line};
        Expression::FormatMessage(message);
    }
}

}  // namespace qel::fuzz
