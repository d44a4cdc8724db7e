#include "intermission/status_lists.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/errors.h"
#include "base/square.h"
#include "data/unit_data.h"
#include "data/vocabulary.h"
#include "intermission/list_rows.h"
#include "map/map_file.h"
#include "platform/fonts.h"
#include "rules/list_figures.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/busy_pointer.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Event {
namespace {

using Expression::Term;

// Bounds a screen to 120 units in three columns or 200 pilots in five; whatever sorts after that
// is not shown.
constexpr int kRows = 40;
constexpr int kUnitColumns[] = {1, 6, 11};
constexpr int kPilotColumns[] = {1, 4, 7, 10, 13};
constexpr TextView kDummyPilot = u"ステータス表示用ダミーパイロット(ザコ)";
constexpr TextView kDummyUnit = u"ステータス表示用ダミーユニット";
constexpr TextView kOwnUnitSuffix = u"ステータス表示用ユニット";

/// The next place of the layout grid, row by row; none once the rows are used up.
class Grid {
public:
    // Only a view of the columns is kept, so the array has to outlive the grid.
    explicit Grid(std::span<const int> columns) : columns_(columns) {}
    std::optional<Square> Next() {
        // With the pilot columns and seven places taken, 7 / 5 + 1 gives row 2, and 7 % 5 is index
        // 2, which is column 7.
        const int row = placed_ / static_cast<int>(columns_.size()) + 1;
        if (row > kRows) return std::nullopt;
        const int column = columns_[static_cast<std::size_t>(placed_) % columns_.size()];
        ++placed_;
        return Square{column, row};
    }

private:
    std::span<const int> columns_;
    int placed_ = 0;
};

/// Labels are small, plain and drawn on the background, so that they stay through redraws.
class LabelDrawing {
public:
    LabelDrawing() {
        Canvas& view = GUI::MainPicture(0);
        view.font.points = 9;
        view.font.bold = false;
        view.font.italic = false;
        GUI::PermanentStringMode = true;
        GUI::HCentering = false;
        GUI::VCentering = false;
    }
    // Runs when the list function ends, also through an exception, and sets fixed font values
    // instead of the ones found at the start. The redraw comes last, when the labels have been
    // drawn.
    ~LabelDrawing() {
        Canvas& view = GUI::MainPicture(0);
        view.font.points = 16;
        view.font.bold = true;
        view.font.italic = false;
        GUI::PermanentStringMode = false;
        GUI::RedrawScreen();
    }
    LabelDrawing(const LabelDrawing&) = delete;
    LabelDrawing& operator=(const LabelDrawing&) = delete;
};

// Squares are 32 pixels wide and count from 1, so the text starts 2 pixels right of the square and
// its two lines share the square's height: column 6, row 2 gives x 194 and y 33 and 49.
void DrawLabel(Square at, const Text& name, const Text& value) {
    GUI::DrawString(name, 32 * at.x + 2, 32 * at.y - 31, false);
    if (!value.empty()) GUI::DrawString(value, 32 * at.x + 2, 32 * at.y - 15, false);
}

void StartBlankMap() {
    Map::LoadMapData({});
    GUI::SetupBackground(u"ステータス");
}

void ShowOnList(Unit& unit, Square at, TextView mode) {
    unit.UsedAction = 0;
    unit.StandBy(at.x, at.y, mode);
    unit.AddCondition(u"非操作", -1, kDefaultLevel, {});
}

// Units.

Pilot* MainPilotOf(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot() : nullptr; }

// A missing pilot and a key without a figure both give 0, so such rows still have a number to sort
// by.
double PilotValue(Pilot* pilot, TextView key) {
    if (pilot == nullptr) return 0;
    if (key == u"レベル") return pilot->Level();
    return PilotFigure(*pilot, key).value_or(0);
}

// The unit's own figures are tried first; a key they do not cover is taken as one of its main
// pilot's.
double UnitValue(Unit& unit, TextView key) {
    if (const std::optional<double> figure = UnitFigure(unit, key)) return *figure;
    return PilotValue(MainPilotOf(unit), key);
}

InterMission::RowKey UnitKey(Unit& unit, TextView key) {
    using InterMission::RowKey;
    if (key != u"名称") return RowKey::Number(UnitValue(unit, key));
    // Names sort by their reading. Under 等身大基準 the main pilot's name counts instead of the unit's,
    // and a unit without a crew gets an empty reading.
    if (!Expression::IsOptionDefined(u"等身大基準")) return RowKey::Reading(unit.KanaName());
    Pilot* pilot = MainPilotOf(unit);
    return RowKey::Reading(pilot ? pilot->KanaName() : Text{});
}

Text HPAndEN(Unit& unit) { return Concat(Term(u"HP", &unit), unit.HP(), u" ", Term(u"EN", &unit), unit.EN()); }

/// The term of a pilot's value as a unit's label names it: 射撃 reads 魔力 for a pilot with mana.
TextView PilotTermWord(Pilot& pilot, TextView key) {
    if (key == u"射撃" && pilot.HasMana()) return u"魔力";
    return key;
}

Text UnitValueLine(Unit& unit, TextView key) {
    if (key == u"ランク") return Concat(u"RK", unit.Rank(), u" ", HPAndEN(unit));
    if (key == u"ＨＰ" || key == u"ＥＮ" || key == u"名称") return HPAndEN(unit);
    if (key == u"装甲" || key == u"運動性" || key == u"移動力") {
        return Concat(Term(key, &unit), static_cast<int>(UnitValue(unit, key)));
    }
    if (key == u"最大攻撃力") return Concat(u"攻撃力", BestWeapon(unit, true));
    if (key == u"最長射程") return Concat(u"射程", BestWeapon(unit, false));
    // The keys above need no crew. Those below do, and an empty line makes DrawLabel write the
    // name alone.
    Pilot* pilot = MainPilotOf(unit);
    if (pilot == nullptr) return {};
    const int value = static_cast<int>(PilotValue(pilot, key));
    if (key == u"レベル") return Concat(u"Lv", value);
    if (key == u"ＳＰ") return Concat(Term(u"SP", &unit), value);
    for (TextView word : {u"格闘", u"射撃", u"命中", u"回避", u"技量", u"反応"}) {
        if (key == word) return Concat(Term(PilotTermWord(*pilot, key), &unit), value);
    }
    return {};
}

std::vector<InterMission::ListRow> ListedUnits(TextView key) {
    std::vector<InterMission::ListRow> rows;
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (unit.Status == UnitStatus::Deployed || unit.Status == UnitStatus::Waiting) {
            rows.push_back({{}, unit.ID, false, {}, UnitKey(unit, key)});
        }
    }
    // There is no sort row at the head of these rows, so sorting starts at 0. Their text stays
    // empty, since the labels are drawn from the units themselves.
    InterMission::SortRows(rows, 0);
    return rows;
}

void WithdrawDeployed(TextView mode) {
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status == UnitStatus::Deployed) unit->Escape(mode);
    }
}

/// A unit on the list is shown with a crew, a stand-in one when it has none.
void GiveStandInPilot(Unit& unit) {
    if (unit.CountPilot() > 0) return;
    if (Pilot* pilot = Pilots::Add(kDummyPilot, 1, Side::Ally)) pilot->Ride(unit);
}

// Pilots.

bool IsListedPilot(Pilot& pilot, bool byName) {
    if (!pilot.Alive || pilot.Away) return false;
    Unit* unit = pilot.Unit;
    if (unit == nullptr) return true;
    // A pilot that a unit brings along is shown in the list of names, under its own.
    if (byName)
        return !(unit->IsFeatureAvailable(u"追加パイロット") && unit->FeatureData(u"追加パイロット") == pilot.Name());
    // The other keys go by the two flags, so additional supports drop out here, while the name
    // list leaves out only the pilot named in the unit's feature.
    return !pilot.IsAdditionalPilot && !pilot.IsAdditionalSupport;
}

InterMission::RowKey PilotKey(Pilot& pilot, TextView key) {
    if (key == u"名称") return InterMission::RowKey::Reading(pilot.KanaName());
    return InterMission::RowKey::Number(PilotValue(&pilot, key));
}

Text PilotValueLine(Pilot& pilot, Unit& unit, TextView key) {
    if (key == u"レベル" || key == u"名称") return Concat(u"Lv", pilot.Level());
    if (key == u"ＳＰ") return Concat(Term(u"SP", &unit), pilot.MaxSP());
    for (TextView word : {u"格闘", u"射撃", u"命中", u"回避", u"技量", u"反応"}) {
        if (key != word) continue;
        // The view below looks into this text, so it must be a named variable. Only the first
        // character is shown: the term 格闘 with a value of 150 reads 格150.
        const Text term = Term(PilotTermWord(pilot, key), &unit);
        return Concat(TextView{term}.substr(0, std::min<std::size_t>(1, term.size())),
                      static_cast<int>(PilotValue(&pilot, key)));
    }
    return {};
}

void RecordBoardedUnits() {
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (unit.Status != UnitStatus::Waiting || unit.Name().find(u"ステータス表示用") != Text::npos) continue;
        const auto record = [&](const Pilot& pilot) {
            Expression::SetVariableAsString(Concat(u"搭乗ユニット[", pilot.ID, u"]"), unit.ID);
        };
        for (int p = 1; p <= unit.CountPilot(); ++p) record(unit.Pilot(p));
        for (int s = 1; s <= unit.CountSupport(); ++s) record(unit.Support(s));
    }
}

/// The pilot already sits in a stand-in unit, where the list shows it.
bool RidesStandIn(const Pilot& pilot) {
    return pilot.Unit != nullptr && pilot.Unit->IsFeatureAvailable(u"ダミーユニット");
}

/// The stand-in unit defined for this pilot alone; empty when there is none.
Text OwnStandInName(const Pilot& pilot) {
    Text own = Concat(pilot.Name(), kOwnUnitSuffix);
    return Qel::UnitDefList().IsDefined(own) ? own : Text{};
}

Unit* NewStandInUnit(Pilot& pilot) {
    const Text own = OwnStandInName(pilot);
    Unit* unit = Units::Add(own.empty() ? kDummyUnit : TextView{own}, 0, Side::Ally);
    if (unit != nullptr) pilot.Ride(*unit);
    return unit;
}

/// The pilot keeps the stand-in unit it rides, or is seated in one of its own definition.
bool NeedsCommonStandIn(const Pilot& pilot) { return !RidesStandIn(pilot) && OwnStandInName(pilot).empty(); }

/// A pilot that needs the common stand-in unit would be taken out of its unit and seated nowhere
/// when no data defines that unit: the line fails before the first one leaves.
void RequireStandInUnits(const std::vector<InterMission::ListRow>& rows, std::size_t shown) {
    if (Qel::UnitDefList().IsDefined(kDummyUnit)) return;
    // Only the rows the grid can hold are checked, so they have to be sorted first. A pilot in
    // place 201 is not moved and so cannot stop the list.
    for (std::size_t n = 0; n < std::min(rows.size(), shown); ++n) {
        const Pilot* pilot = Pilots::Item(rows[n].id);
        if (pilot != nullptr && NeedsCommonStandIn(*pilot)) throw ScriptError{u"イベントデータが不正です"};
    }
}

/// The unit a pilot is shown in: its stand-in unit, a new one otherwise.
Unit* UnitToShowIn(Pilot& pilot) {
    if (RidesStandIn(pilot)) return pilot.Unit;
    if (pilot.Unit != nullptr) pilot.GetOff();
    return NewStandInUnit(pilot);
}

}  // namespace

void MakeUnitList(TextView key) {
    // A given key is remembered for later calls with an empty one; with none remembered yet, the
    // list sorts by ＨＰ.
    if (!key.empty()) UnitListSortKey = Text{key};
    if (UnitListSortKey.empty()) UnitListSortKey = u"ＨＰ";
    const GUI::BusyPointer busy;
    const Text sortKey = UnitListSortKey;
    WithdrawDeployed({});
    StartBlankMap();
    const std::vector<InterMission::ListRow> rows = ListedUnits(sortKey);
    const LabelDrawing drawing;
    Grid grid{kUnitColumns};
    for (const InterMission::ListRow& row : rows) {
        const std::optional<Square> at = grid.Next();
        if (!at) break;
        Unit* unit = Units::Item(row.id);
        if (unit == nullptr) continue;
        GiveStandInPilot(*unit);
        ShowOnList(*unit, *at, {});
        DrawLabel(*at, unit->Nickname(), UnitValueLine(*unit, sortKey));
    }
}

void MakePilotList(TextView key) {
    const GUI::BusyPointer busy;
    WithdrawDeployed(u"非同期");
    // Comes after the withdrawal, since only waiting units are recorded, and before UnitToShowIn
    // takes the pilots out of their seats.
    RecordBoardedUnits();
    StartBlankMap();
    const bool byName = key == u"名称";
    std::vector<InterMission::ListRow> rows;
    for (int n = 1; n <= Pilots::Count(); ++n) {
        Pilot& pilot = Pilots::At(n);
        if (IsListedPilot(pilot, byName)) rows.push_back({{}, pilot.ID, false, {}, PilotKey(pilot, key)});
    }
    InterMission::SortRows(rows, 0);
    RequireStandInUnits(rows, std::size(kPilotColumns) * kRows);
    // Declared after busy, so it is destroyed first and the redraw still runs under the busy
    // pointer.
    const LabelDrawing drawing;
    Grid grid{kPilotColumns};
    for (const InterMission::ListRow& row : rows) {
        const std::optional<Square> at = grid.Next();
        if (!at) break;
        Pilot* pilot = Pilots::Item(row.id);
        if (pilot == nullptr) continue;
        Unit* unit = UnitToShowIn(*pilot);
        if (unit == nullptr) continue;
        ShowOnList(*unit, *at, u"非同期");
        DrawLabel(*at, pilot->Nickname(), PilotValueLine(*pilot, *unit, key));
    }
}

}  // namespace qel::Event
