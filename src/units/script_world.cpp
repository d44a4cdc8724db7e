/*
 * Answers the script layer's questions about pilots and units from the rosters and definition
 * lists, and carries out assignments such as hp(…). It also turns one event into the label texts
 * it may trigger, in order, and rewrites a label and an event into forms that can be compared.
 * InstallUnitScriptWorld hands the single instance to the script port.
 */
#include "units/script_world.h"

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/definition_names.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/events.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Null covers two cases: no such pilot, and a pilot who rides nothing.
Unit* UnitOfPilotNamed(TextView name) {
    const Pilot* pilot = Pilots::Item(name);
    return pilot ? pilot->Unit : nullptr;
}

TextView CutAtColon(TextView text) { return Before(text, u":"); }

bool IsSideWord(TextView word) { return ParseSide(word).has_value(); }

}  // namespace

// The pilot tests and the arguments of commands.

std::optional<bool> UnitScriptWorld::IsPilotInPlay(TextView name) {
    const Pilot* pilot = Pilots::Item(name);
    // An empty result means the name is no pilot at all, which differs from false, a pilot who is
    // not in play.
    if (!pilot) return std::nullopt;
    return pilot->Unit && IsOnMapOrStored(*pilot->Unit);
}

Unit* UnitScriptWorld::UnitOfArgument(TextView name, bool quiet) {
    // Unit IDs are tried first, so a name that fits both a unit and a pilot gives the unit.
    if (Unit* unit = Units::Item2(name)) return unit;
    // A dead pilot whom nobody else answers for is no pilot to a command.
    const Pilot* pilot = Pilots::IsDefined(name) ? Pilots::Item(name) : nullptr;
    if (!pilot) throw ScriptError{Concat(u"「", name, u"」というパイロットが見つかりません")};
    // `quiet` silences only this error and yields null instead; an unknown name throws either way.
    if (!pilot->Unit && !quiet) throw ScriptError{Concat(u"「", name, u"」はユニットに乗っていません")};
    return pilot->Unit;
}

Pilot* UnitScriptWorld::PilotOfArgument(TextView name) {
    Pilot* pilot = Pilots::IsDefined(name) ? Pilots::Item(name) : nullptr;
    if (!pilot) throw ScriptError{Concat(u"「", name, u"」というパイロットが見つかりません")};
    return pilot;
}

bool UnitScriptWorld::IsLiteralLabelName(TextView name) {
    // The hero and heroine are named by the player, so their definitions' names stay terms.
    const bool isHero = name.starts_with(u"主人公") || name.starts_with(u"ヒロイン");
    if (!isHero && Qel::PilotDefList().IsDefined(name)) return true;
    // A hero or heroine name skips only the pilot list; a unit or item so named still counts.
    return Qel::UnitDefList().IsDefined(name) || Qel::ItemDefList().IsDefined(name);
}

bool UnitScriptWorld::IsDataName(TextView name) {
    return Qel::UnitDefList().IsDefined(name) || Qel::PilotDefList().IsDefined(name) ||
           Qel::NonPilotDefList().IsDefined(name) || Qel::ItemDefList().IsDefined(name);
}

// The four lists answer by their names and stored nicknames alone, unless a pilot's nickname is
// shown through script, which must run at every search. Whether one is can change only with the
// names' version.
std::uint64_t UnitScriptWorld::DataNamesVersion() {
    // The nickname scan runs again only when the version has moved; otherwise the stored answer is
    // reused.
    if (namesCheckedAt_ != Definitions::NamesVersion) {
        scriptedNicknames_ = Qel::PilotDefList().HasScriptedNicknames();
        namesCheckedAt_ = Definitions::NamesVersion;
    }
    // With scripted nicknames the answer is 0 whatever the version; without them, version 7 gives
    // 7 until the names change.
    return scriptedNicknames_ ? 0 : namesCheckedAt_;
}

// hp(…) and the other assignments that change the game.

namespace {

int WholeNumber(const Value& value) {
    return value.IsNumber() ? RoundToInt(value.AsNumber()) : StrToLng(value.AsText());
}

void AssignToUnit(TextView head, Unit& unit, int number) {
    if (head == u"hp") {
        unit.SetHP(number);
        // Assigning 0 raises the HP to 1, so an assignment does not leave the unit at zero HP.
        if (unit.HP() < 1) unit.SetHP(1);
    } else if (head == u"en") {
        unit.SetEN(number);
        // EN is read back after setting, and the picture is redrawn only if it is now 0 on a
        // deployed unit.
        if (unit.EN() == 0 && unit.Status == UnitStatus::Deployed) View().PaintUnitBitmap(unit);
    } else {
        // The script gives actions left while the unit stores actions used: with a maximum of 2,
        // assigning 1 stores 1 used and assigning 2 stores 0.
        unit.UsedAction = unit.MaxAction() - number;
    }
}

/// A unit by its exact ID, else a known pilot's unit (none when the pilot rides nothing), else,
/// for a name nobody answers to, the event's subject.
Unit* UnitToAssign(TextView target) {
    if (Unit* unit = Units::Item2(target)) return unit;
    if (Pilot* pilot = Pilots::LivingItem(target)) return pilot->Unit;
    return Event::SelectedUnitForEvent;
}

// Every head but sp is taken as plana. A pilot whose maximum for the value is 0 is left unchanged.
void AssignToPilot(TextView head, Pilot& pilot, int number) {
    if (head == u"sp") {
        if (pilot.MaxSP() > 0) pilot.SetSP(number);
    } else if (pilot.MaxPlana() > 0) {
        pilot.SetPlana(number);
    }
}

}  // namespace

void UnitScriptWorld::AssignUnitValue(TextView head, TextView target, const Value& value) {
    const int number = WholeNumber(value);
    // These three belong to the unit; the remaining heads go to a pilot below.
    if (head == u"hp" || head == u"en" || head == u"action") {
        if (Unit* unit = UnitToAssign(target)) AssignToUnit(head, *unit, number);
        return;
    }
    // A unit without a pilot to command it ends the program, as MainPilot rules.
    Pilot* pilot = nullptr;
    // The same order as UnitToAssign, but a unit or the event's subject stands for its main pilot.
    // If nobody is found, the assignment does nothing.
    if (Unit* unit = Units::Item2(target)) {
        pilot = unit->MainPilot();
    } else if (Pilot* named = Pilots::LivingItem(target)) {
        pilot = named;
    } else if (Unit* subject = Event::SelectedUnitForEvent) {
        pilot = subject->MainPilot();
    }
    if (pilot) AssignToPilot(head, *pilot, number);
}

std::optional<Text> UnitScriptWorld::UnitTerm(const Unit& unit, TextView word) {
    if (!unit.IsFeatureAvailable(u"用語名")) return std::nullopt;
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != u"用語名") continue;
        const Text& data = unit.FeatureData(position);
        // The first matching entry wins: data "A B" answers the word A with B.
        if (LIndex(data, 1) == word) return Text{LIndex(data, 2)};
    }
    return std::nullopt;
}

// Events.

Unit* UnitScriptWorld::UnitOfPilot(TextView pilot) { return UnitOfPilotNamed(pilot); }
Unit* UnitScriptWorld::SelectedUnit() { return Commands::SelectedUnit; }
Unit* UnitScriptWorld::SelectedTarget() { return Commands::SelectedTarget; }

namespace {

/// The units a destroyed carrier holds are lost with it, each with its own text.
void DestroyCarried(Unit* carrier, std::vector<Text>& texts) {
    if (!carrier) return;
    while (carrier->CountUnitOnBoard() > 0) {
        // The reference is taken before unloading, because position 1 no longer means this unit
        // afterwards. UnloadUnit must lower the count for the loop to end.
        Unit& carried = *carrier->UnitOnBoard(1);
        carrier->UnloadUnit(1);
        carried.Status = UnitStatus::Destroyed;
        carried.SetHP(0);
        const Pilot* pilot = CommanderOf(carried);
        texts.push_back(Concat(u"マップ攻撃破壊 ", pilot ? TextView{pilot->ID} : TextView{}));
    }
}

std::vector<Text> DestructionTexts(TextView kind, TextView pilotName, UnitScriptWorld& world) {
    // The pilot's own text comes first, then those of carried units, then 全滅.
    std::vector<Text> texts{Concat(kind, u" ", pilotName)};
    const Pilot* pilot = Pilots::Item(pilotName);
    Unit* unit = pilot ? pilot->Unit : nullptr;
    DestroyCarried(unit, texts);
    if (kind == u"破壊" && pilot) {
        // The unit's side decides; the pilot's own is used only when there is no unit.
        const Side side = unit ? unit->Party0() : pilot->Party;
        // This counts deployed units, and the destroyed unit's own status is not changed here, so
        // it must already have left Deployed for 全滅 to follow.
        if (!world.HasUnitInPlay(ToWord(side))) texts.push_back(Concat(u"全滅 ", ToWord(side)));
    }
    return texts;
}

std::vector<Text> EntryTexts(TextView pilot, TextView x, TextView y) {
    std::vector<Text> texts{Concat(u"進入 ", pilot, u" ", x, u" ", y)};
    const int column = StrToLng(x);
    const int row = StrToLng(y);
    // Off the map there is no terrain or edge to name, so only the text with coordinates is given.
    if (!Map::IsInside(column, row)) return texts;
    texts.push_back(Concat(u"進入 ", pilot, u" ", Map::TerrainName(column, row)));
    // The edge tests are independent, so a corner gives two texts: on a map 20 wide, square (20,
    // 1) adds E, then N.
    if (column == 1) texts.push_back(Concat(u"脱出 ", pilot, u" W"));
    if (column == Map::MapWidth) texts.push_back(Concat(u"脱出 ", pilot, u" E"));
    if (row == 1) texts.push_back(Concat(u"脱出 ", pilot, u" N"));
    if (row == Map::MapHeight) texts.push_back(Concat(u"脱出 ", pilot, u" S"));
    return texts;
}

/// A unit command answers for the pilot, or else for the unit it rides.
Text UnitCommandText(TextView command, TextView pilot) {
    Text text = Concat(u"ユニットコマンド ", command, u" ", pilot);
    if (Event::IsEventDefined(text)) return text;
    // The unit's text is returned without checking that such an event exists. A pilot without a
    // unit keeps the first text.
    if (const Unit* unit = UnitOfPilotNamed(pilot)) return Concat(u"ユニットコマンド ", command, u" ", unit->Name());
    return text;
}

}  // namespace

std::vector<Text> UnitScriptWorld::EventTexts(TextView kind, const std::vector<Text>& parameters) {
    // The parameter counts are tested before indexing; an event with too few falls through to the
    // base class.
    if ((kind == u"破壊" || kind == u"マップ攻撃破壊") && !parameters.empty()) {
        return DestructionTexts(kind, parameters[0], *this);
    }
    if (kind == u"進入" && parameters.size() >= 3) return EntryTexts(parameters[0], parameters[1], parameters[2]);
    if (kind == u"ユニットコマンド" && parameters.size() >= 2) return {UnitCommandText(parameters[0], parameters[1])};
    return WorldPort::EventTexts(kind, parameters);
}

bool UnitScriptWorld::HasUnitInPlay(TextView side) {
    const auto wanted = ParseSide(side);
    if (!wanted) return false;
    for (int position = 1; position <= Units::Count(); ++position) {
        const Unit& unit = Units::At(position);
        // A deployed unit under 憑依 does not count for its side.
        if (unit.Party0() == *wanted && unit.Status == UnitStatus::Deployed && !unit.IsConditionSatisfied(u"憑依")) {
            return true;
        }
    }
    return false;
}

void UnitScriptWorld::ResolvePilotPosition(Text& label, Text& event) {
    // With a side as label, a pilot in the event is replaced by his side's word; an event naming
    // no pilot stays as it is.
    if (IsSideWord(label)) {
        if (IsSideWord(event)) return;
        if (const Pilot* pilot = Pilots::Item(event)) event = Text{ToWord(pilot->Party)};
        return;
    }
    const Pilot* eventPilot = Pilots::Item(event);
    if (const Pilot* labelPilot = Pilots::Item(label)) {
        if (label != labelPilot->Name() && label != labelPilot->Nickname0()) {
            // The label names a pilot by its identifier.
            if (eventPilot) event = eventPilot->ID;
            // The cut part is copied into a new Text before `event` is overwritten: "A:1" becomes
            // "A".
            event = Text{CutAtColon(event)};
            return;
        }
        // A label written as a nickname becomes the full name, and so does the event, so both
        // spellings meet.
        label = labelPilot->Name();
        if (eventPilot) event = eventPilot->Name();
        return;
    }
    // Reached when no pilot in the roster answers to the label but a definition does.
    if (const PilotData* data = Qel::PilotDefList().Item(label)) {
        label = data->Name;
        if (eventPilot) event = eventPilot->Name();
        return;
    }
    if (Qel::UnitDefList().IsDefined(label)) {
        if (eventPilot && eventPilot->Unit) event = eventPilot->Unit->Name();
        return;
    }
    // Nothing recognised the label, so both sides are reduced to the part before the colon; "A:2"
    // and "A" then agree.
    if (eventPilot) event = eventPilot->ID;
    event = Text{CutAtColon(event)};
    label = Text{CutAtColon(label)};
}

void InstallUnitScriptWorld() {
    // Built at the first call and kept until the program ends, so the pointer given to the port
    // stays valid while scripts run.
    static UnitScriptWorld world;
    Script::SetWorldPort(&world);
}

}  // namespace qel
