// Organize: the player chooses which waiting allies go into the stage, and the chosen ones are
// deployed around a square. The list may be left to look at the map and is built anew on return.
#include <cstdlib>
#include <vector>

#include "base/errors.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/text.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "platform/answering.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

struct OptionWord {
    TextView word;
    TextView mode;
};
constexpr OptionWord kOptionWords[] = {
    {u"密集", u" 出撃"},
    {u"非同期", u" 非同期"},
    {u"アニメ非表示", u" アニメ非表示"},
};

const OptionWord* FindOptionWord(TextView word) {
    for (const OptionWord& option : kOptionWords) {
        if (option.word == word) return &option;
    }
    return nullptr;
}

/// The words after the square: options, wherever they stand, and the filter made of the rest.
struct OrganizeWords {
    Text mode;
    Text filter;
};

OrganizeWords ReadWords(CmdData& line) {
    OrganizeWords words;
    std::vector<Text> filterWords;
    for (int n = 5; n <= line.ArgNum(); ++n) {
        Text word = line.GetArgAsString(n);
        if (const OptionWord* option = FindOptionWord(word)) {
            words.mode += option->mode;
        } else {
            filterWords.push_back(std::move(word));
        }
    }
    // Without 密集 the units stand apart, on squares at an even distance from the centre.
    if (!Contains(words.mode, u"出撃")) words.mode += u" 部隊配置";
    words.filter = Text{TrimSpaces(Join(filterWords, u" "))};
    if (words.filter.empty()) words.filter = u"全て";
    return words;
}

bool HasEnoughCrew(Unit& unit) {
    const int seats = unit.Data == nullptr ? 0 : std::abs(unit.Data->PilotNum);
    return seats != 2 || unit.CountPilot() >= 2 || unit.IsFeatureAvailable(u"１人乗り可能");
}

bool IsSkySquare(int x, int y) { return Map::IsInside(x, y) && Map::TerrainName(x, y) == u"空"; }

/// A space map takes only units that can stand in space; a sky map only units that fly.
bool SuitsTheMap(const Unit& unit) {
    if (!Map::IsInside(1, 1)) return true;
    const Text& corner = Map::TerrainClass(1, 1);
    if (corner == u"宇宙" || corner == u"月面") return unit.Adaption(4) != 0;
    if (unit.Transportation() == u"宇宙") return false;
    const int width = Map::MapWidth;
    const int height = Map::MapHeight;
    if (IsSkySquare(1, 1) && IsSkySquare(width / 2, height / 2) && IsSkySquare(width, height))
        return unit.IsTransAvailable(u"空");
    return true;
}

bool FitsSize(const Unit& unit, UnitSize largest) {
    const std::optional<UnitSize> size = ParseSize(unit.Size());
    return !size || *size <= largest;
}

bool FitsClasses(const Unit& unit, TextView classes) {
    const Text unitClass = unit.Class0();
    const int count = ListLength(classes);
    for (int n = 1; n <= count; ++n) {
        if (ListIndex(classes, n) == unitClass) return true;
    }
    return false;
}

bool PassesFilter(const Unit& unit, TextView filter) {
    if (filter == u"全て" || filter.empty()) return true;
    if (filter == u"通常ユニット") return !unit.IsFeatureAvailable(u"母艦");
    if (filter == u"母艦ユニット") return unit.IsFeatureAvailable(u"母艦");
    if (const std::optional<UnitSize> size = ParseSize(filter); size && *size != UnitSize::XL)
        return FitsSize(unit, *size);
    return FitsClasses(unit, filter);
}

bool IsCandidate(Unit& unit, TextView filter) {
    if (unit.Party0() != Side::Ally || unit.Status != UnitStatus::Waiting || unit.CountPilot() == 0) return false;
    return HasEnoughCrew(unit) && SuitsTheMap(unit) && PassesFilter(unit, filter);
}

struct Candidate {
    Text row;
    Text id;
    int key;
};

/// A column of the list: the text and at least one blank, up to the column's width in bytes.
Text Column(TextView text, int width) {
    Text padded = RightPaddedString(text, width);
    if (padded.size() == text.size()) padded += u' ';
    return padded;
}

Candidate MakeCandidate(Unit& unit) {
    Pilot& main = *unit.MainPilot();
    const Text level = LeftPaddedString(ToText(main.Level()), 2);
    Text row = Expression::IsOptionDefined(u"等身大基準")
                   ? Concat(Column(unit.Nickname0(), 52), level)
                   : Concat(Column(unit.Nickname0(), 36), Column(main.Nickname(), 17), level);
    return {std::move(row), unit.ID, main.Level() * 500 + main.Exp()};
}

/// The most experienced first, by exchanges that bring forward the first of the greatest keys left:
/// the order of equal keys that this gives is the one players know.
void SortByExperience(std::vector<Candidate>& rows) {
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        std::size_t best = j;
        for (std::size_t i = j + 1; i < rows.size(); ++i) {
            if (rows[i].key > rows[best].key) best = i;
        }
        if (best != j) std::swap(rows[j], rows[best]);
    }
}

std::vector<Candidate> ListCandidates(TextView filter) {
    std::vector<Candidate> rows;
    for (Unit* unit : Units::Snapshot()) {
        if (IsCandidate(*unit, filter)) rows.push_back(MakeCandidate(*unit));
    }
    SortByExperience(rows);
    return rows;
}

int ShowList(const std::vector<Candidate>& rows, int most) {
    std::vector<Text> items{Text{}};
    GUI::ListItemID = {Text{}};
    for (const Candidate& row : rows) {
        items.push_back(row.row);
        GUI::ListItemID.push_back(row.id);
    }
    GUI::ListItemFlag.clear();
    const TextView heading = Expression::IsOptionDefined(u"等身大基準")
                                 ? u"ユニット                                            Lv"
                                 : u"ユニット                            パイロット       Lv";
    return GUI::MultiSelectListBox(u"出撃ユニット選択", items, heading, most);
}

void DeployChosen(Square square, TextView mode) {
    if (Contains(mode, u"非同期")) {
        GUI::Center(square.x, square.y);
        GUI::RefreshScreen();
    }
    // The choice may have been re-sorted in the list: the identifiers beside the flags say who.
    const std::vector<Text> ids = GUI::ListItemID;
    const std::vector<bool> flags = GUI::ListItemFlag;
    for (std::size_t i = 1; i < ids.size() && i < flags.size(); ++i) {
        if (!flags[i]) continue;
        Unit* unit = Units::Item(ids[i]);
        if (unit == nullptr) continue;
        unit->UsedAction = 0;
        unit->UsedSupportAttack = 0;
        unit->UsedSupportGuard = 0;
        unit->UsedSyncAttack = 0;
        unit->UsedCounterAttack = 0;
        unit->StandBy(square.x, square.y, mode);
    }
}

/// The player looks at the map until a map command brings the list back.
void ViewTheMap() {
    CommandState = u"ユニット選択";
    GUI::UnlockGUI();
    ViewMode = true;
    if (Window* main = GUI::MainForm()) {
        const Question question = Question::For(*main);
        while (ViewMode) WaitUntil(kNoDeadline, &question);
    } else {
        ViewMode = false;
    }
    GUI::LockGUI();
}

void Finish() {
    Units::CheckAutoHyperMode();
    GUI::ListItemID = {Text{}};
}

int ExecOrganize(CmdData& line) {
    const OrganizeWords words = ReadWords(line);
    if (line.ArgNum() < 4) ThrowArgumentCount(CmdId::Organize);
    const int most = line.GetArgAsLong(2);
    if (most < 1) throw ScriptError{u"ユニット数が不正です"};
    const Square square = ClampedSquare(line, 3);
    for (;;) {
        const std::vector<Candidate> rows = ListCandidates(words.filter);
        if (rows.empty()) break;
        if (ShowList(rows, most) > 0) {
            DeployChosen(square, words.mode);
            break;
        }
        ViewTheMap();
    }
    Finish();
    return NextLine(line);
}

constexpr Command kOrganizeCommands[] = {
    {CmdId::Organize, ExecOrganize},
};

}  // namespace

void RegisterOrganizeCommand() { RegisterCommands(kOrganizeCommands); }

}  // namespace qel::Commands
