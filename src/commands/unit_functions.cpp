#include "commands/unit_functions.h"

#include "base/numbers.h"
#include "commands/alias_feature.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/functions.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// How an argument names a unit or a pilot.

Unit* SubjectUnit() { return Event::SelectedUnitForEvent; }

/// A living pilot of that identifier, name or nickname.
Pilot* PilotNamed(TextView name) { return Pilots::IsDefined(name) ? Pilots::Item(name) : nullptr; }

/// A unit identifier, else the unit of a pilot so named.
Unit* UnitNamed(TextView name) {
    if (Unit* unit = Units::Item2(name)) return unit;
    const Pilot* pilot = PilotNamed(name);
    return pilot ? pilot->Unit : nullptr;
}

/// The unit of argument `n`, or the event's subject unit when the call has fewer arguments.
Unit* OptionalUnit(const FunctionCall& call, int n = 1) {
    return call.Count() >= n ? UnitNamed(call.String(n)) : SubjectUnit();
}

/// The pilot in command, when someone sits aboard; an additional pilot alone does not count.
Pilot* CommanderOf(Unit* unit) { return unit && unit->CountPilot() > 0 ? unit->MainPilot() : nullptr; }

// The pilot values: a unit without a pilot to command it ends the program, as MainPilot rules.

/// A unit identifier gives its main pilot; a pilot's name that very pilot.
Pilot* MainPilotOfText(TextView name) {
    if (Unit* unit = Units::Item2(name)) return unit->MainPilot();
    return PilotNamed(name);
}

/// The pilot of the argument, else the subject unit's main pilot when one sits aboard.
Pilot* PilotOrSeatedOne(const FunctionCall& call) {
    if (call.Count() >= 1) return MainPilotOfText(call.String(1));
    return CommanderOf(SubjectUnit());
}

/// With at least `counted` arguments the first names the pilot; else the subject unit's main pilot.
Pilot* PilotOrMainOne(const FunctionCall& call, int counted = 1) {
    if (call.Count() >= counted) return MainPilotOfText(call.String(1));
    Unit* unit = SubjectUnit();
    return unit ? unit->MainPilot() : nullptr;
}

Value Number(double value) { return Value::Number(value); }
Value Words(Text text) { return Value::String(std::move(text)); }

/// For the functions whose one argument may be the unit or the thing asked about: (unit, name) or
/// (name) of the subject unit.
struct UnitAndName {
    Unit* unit;
    Text name;
};
UnitAndName UnitThenName(const FunctionCall& call) {
    if (call.Count() >= 2) return {UnitNamed(call.String(1)), call.String(2)};
    return {SubjectUnit(), call.String(1)};
}

// Values of the unit.

Value Action(const FunctionCall& call) {
    if (call.Count() == 0) return Number(SubjectUnit() ? SubjectUnit()->Action() : 0);
    const Text name = call.String(1);
    if (Unit* unit = Units::Item2(name)) return Number(unit->Action());
    const Pilot* pilot = PilotNamed(name);
    if (!pilot || !pilot->Unit || !IsOnMapOrStored(*pilot->Unit)) return Number(0);
    return Number(pilot->Unit->Action());
}

Value AreaOf(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Words(unit ? Text{ToWord(unit->Area)} : Text{});
}

Value HP(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Number(unit ? unit->HP() : 0);
}

Value EN(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Number(unit ? unit->EN() : 0);
}

/// The share of the maximum lost, in percent; a maximum of 0 has nothing to lose.
int DamageRate(const Unit& unit) {
    const int max = unit.MaxHP();
    return max == 0 ? 0 : MulDiv(max - unit.HP(), 100, max);
}

Value Damage(const FunctionCall& call) {
    if (call.Count() == 0) return Number(SubjectUnit() ? DamageRate(*SubjectUnit()) : 0);
    const Unit* unit = UnitNamed(call.String(1));
    return Number(unit ? DamageRate(*unit) : 100);
}

Value Rank(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Number(unit ? unit->Rank() : 0);
}

Value StatusOf(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Words(unit ? Text{ToWord(unit->Status)} : Text{});
}

Value UnitName(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Words(unit ? unit->Name() : Text{});
}

Value UnitID(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Words(unit ? unit->ID : Text{});
}

Value Party(const FunctionCall& call) {
    if (call.Count() == 0) return Words(SubjectUnit() ? Text{ToWord(SubjectUnit()->Party0())} : Text{});
    const Text name = call.String(1);
    if (const Unit* unit = Units::Item2(name)) return Words(Text{ToWord(unit->Party0())});
    if (const Pilot* pilot = PilotNamed(name)) return Words(Text{ToWord(pilot->Party)});
    return Words({});
}

Value CountPilot(const FunctionCall& call) {
    const Unit* unit = OptionalUnit(call);
    return Number(unit ? unit->CountPilot() + unit->CountSupport() : 0);
}

// Conditions, features and special powers.

Value Condition(const FunctionCall& call) {
    const auto [unit, name] = UnitThenName(call);
    return Number(unit && unit->IsConditionSatisfied(name) ? 1 : 0);
}

Value IsAvailable(const FunctionCall& call) {
    const auto [unit, name] = UnitThenName(call);
    if (!unit) return Number(0);
    const Text feature = FeatureOfAlias(name, call.Count() < 2);
    return Number(unit->IsFeatureAvailable(Symbol{feature}) ? 1 : 0);
}

Value SpecialPowerInEffect(const FunctionCall& call) {
    const auto [unit, name] = UnitThenName(call);
    return Number(unit && unit->IsSpecialPowerInEffect(name) ? 1 : 0);
}

Value IsEquiped(const FunctionCall& call) {
    const auto [unit, name] = UnitThenName(call);
    return Number(unit && unit->IsEquiped(name) ? 1 : 0);
}

// Items.

constexpr TextView kUnequipped = u"未装備";

bool IsUnequipped(const Item& item) { return item.Exist && !item.Unit; }

/// The n-th existing item that nobody carries, in roster order.
Item* NthUnequipped(int n) {
    for (int position = 1; position <= Items::Count() && n >= 1; ++position) {
        Item& item = Items::At(position);
        if (IsUnequipped(item) && --n == 0) return &item;
    }
    return nullptr;
}

Value CountItem(const FunctionCall& call) {
    if (call.Count() >= 1) {
        const Text name = call.String(1);
        Unit* unit = UnitNamed(name);
        if (!unit && name == kUnequipped && !PilotNamed(name)) {
            int count = 0;
            for (int position = 1; position <= Items::Count(); ++position) count += IsUnequipped(Items::At(position));
            return Number(count);
        }
        return Number(unit ? unit->CountItem() : 0);
    }
    return Number(SubjectUnit() ? SubjectUnit()->CountItem() : 0);
}

/// The item of item(…) and itemid(…): (unit, n), ("未装備", n) or (n) of the subject unit.
Item* ItemOfCall(const FunctionCall& call) {
    if (call.Count() >= 2) {
        const Text name = call.String(1);
        const int n = call.Long(2);
        Unit* unit = UnitNamed(name);
        if (!unit && name == kUnequipped && !PilotNamed(name)) return NthUnequipped(n);
        return unit && n >= 1 && n <= unit->CountItem() ? unit->Items()[static_cast<std::size_t>(n - 1)] : nullptr;
    }
    const Unit* unit = SubjectUnit();
    const int n = call.Long(1);
    return unit && n >= 1 && n <= unit->CountItem() ? unit->Items()[static_cast<std::size_t>(n - 1)] : nullptr;
}

Value ItemName(const FunctionCall& call) {
    const Item* item = ItemOfCall(call);
    return Words(item ? item->Name() : Text{});
}

Value ItemID(const FunctionCall& call) {
    const Item* item = ItemOfCall(call);
    return Words(item ? item->ID : Text{});
}

// Pilots.

Value Level(const FunctionCall& call) {
    const Pilot* pilot = PilotOrSeatedOne(call);
    return Number(pilot ? pilot->Level() : 0);
}

Value Morale(const FunctionCall& call) {
    const Pilot* pilot = PilotOrSeatedOne(call);
    return Number(pilot ? pilot->Morale() : 0);
}

Value SP(const FunctionCall& call) {
    Pilot* pilot = PilotOrMainOne(call);
    return Number(pilot ? pilot->SP() : 0);
}

Value Plana(const FunctionCall& call) {
    Pilot* pilot = PilotOrMainOne(call);
    return Number(pilot ? pilot->Plana() : 0);
}

Value Skill(const FunctionCall& call) {
    Pilot* pilot = PilotOrMainOne(call, 2);
    if (!pilot) return Number(0);
    const Text skill = FeatureOfAlias(call.String(call.Count() >= 2 ? 2 : 1), true);
    return Number(pilot->SkillLevel(NameOrPosition{skill}));
}

Value Relation(const FunctionCall& call) {
    const Pilot* first = PilotNamed(call.String(1));
    const Pilot* second = PilotNamed(call.String(2));
    return Number(first && second ? first->Relation(*second) : 0);
}

/// The seat n of the crew counted on into the supports; null for any other n.
Pilot* CrewMember(Unit& unit, int n) {
    if (n >= 1 && n <= unit.CountPilot()) return &unit.Pilot(n);
    const int support = n - unit.CountPilot();
    if (support >= 1 && support <= unit.CountSupport()) return &unit.Support(support);
    return nullptr;
}

/// The pilot of pilot(…) and pilotid(…).
Pilot* PilotOfCall(const FunctionCall& call) {
    if (call.Count() >= 2) {
        Unit* unit = Units::Item(call.String(1));
        return unit ? CrewMember(*unit, call.Long(2)) : nullptr;
    }
    if (call.Count() == 1) {
        const Text argument = call.String(1);
        if (!IsNumber(argument)) return CommanderOf(Units::Item(argument));
        Unit* unit = SubjectUnit();
        return unit ? CrewMember(*unit, StrToLng(argument)) : nullptr;
    }
    // The subject's commander is asked for outright: a unit without one ends the program.
    return PilotOrMainOne(call);
}

Value PilotName(const FunctionCall& call) {
    const Pilot* pilot = PilotOfCall(call);
    return Words(pilot ? pilot->Name() : Text{});
}

Value PilotID(const FunctionCall& call) {
    const Pilot* pilot = PilotOfCall(call);
    return Words(pilot ? pilot->ID : Text{});
}

Value Nickname(const FunctionCall& call) {
    if (call.Count() == 0) return Words(SubjectUnit() ? SubjectUnit()->Nickname0() : Text{});
    const Text name = call.String(1);
    if (const Pilot* pilot = PilotNamed(name)) return Words(pilot->Nickname());
    if (const PilotData* data = Qel::PilotDefList().Item(name)) return Words(data->Nickname());
    if (const NonPilotData* data = Qel::NonPilotDefList().Item(name)) return Words(data->Nickname());
    if (Unit* unit = Units::Item(name)) return Words(unit->Nickname0());
    if (const UnitData* data = Qel::UnitDefList().Item(name)) return Words(data->Nickname());
    if (const ItemData* data = Qel::ItemDefList().Item(name)) return Words(data->Nickname());
    return Words({});
}

// Existence.

bool IsUnitInPlay(TextView name) {
    const Unit* unit = Units::Item(name);
    return unit && unit->Status != UnitStatus::Discarded;
}

Value IsDefined(const FunctionCall& call) {
    const Text name = call.String(1);
    if (call.Count() >= 2) {
        const Text kind = call.String(2);
        if (kind == u"パイロット") return Number(Pilots::IsDefined(name) ? 1 : 0);
        if (kind == u"ユニット") return Number(IsUnitInPlay(name) ? 1 : 0);
        if (kind == u"アイテム") return Number(Items::IsDefined(name) ? 1 : 0);
        return Number(0);
    }
    return Number(Pilots::IsDefined(name) || IsUnitInPlay(name) || Items::IsDefined(name) ? 1 : 0);
}

// Combination partners.

int PartnerCount() { return static_cast<int>(SelectedPartners.size()) - 1; }

Value CountPartner(const FunctionCall&) { return Number(PartnerCount() > 0 ? PartnerCount() : 0); }

Value Partner(const FunctionCall& call) {
    const int n = call.Long(1);
    if (n == 0) return Words(SubjectUnit() ? SubjectUnit()->ID : Text{});
    if (n < 1 || n > PartnerCount()) return Words({});
    const Unit* partner = SelectedPartners[static_cast<std::size_t>(n)];
    return Words(partner ? partner->ID : Text{});
}

// Terms.

Value TermOf(const FunctionCall& call) {
    if (call.Count() > 2) return Words({});
    const Unit* unit = call.Count() == 2 ? Units::Item2(call.String(2)) : nullptr;
    return Words(Expression::Term(call.String(1), unit));
}

// Positions.

enum class Axis { X, Y };

/// The column or row an argument names: a number, the selected point, the mouse (when allowed), a
/// unit or a pilot, or the subject unit; nothing for a text that names none of them.
std::optional<int> Coordinate(const FunctionCall& call, Axis axis, bool allowMouse) {
    const Unit* unit = SubjectUnit();
    if (call.Count() >= 1) {
        const Text argument = call.String(1);
        if (const auto number = ParseNumber(argument)) return RoundToInt(*number);
        if (argument == u"目標地点") return axis == Axis::X ? SelectedX : SelectedY;
        if (allowMouse && argument == u"マウス") return RoundToInt(axis == Axis::X ? GUI::MouseX : GUI::MouseY);
        unit = UnitNamed(argument);
    }
    if (!unit) return std::nullopt;
    return axis == Axis::X ? unit->X : unit->Y;
}

template <Axis kAxis>
Value Square(const FunctionCall& call) {
    return Number(Coordinate(call, kAxis, true).value_or(0));
}

template <Axis kAxis>
Value ViewPosition(const FunctionCall& call) {
    const int square = Coordinate(call, kAxis, false).value_or(0);
    return Number(kAxis == Axis::X ? GUI::MapToPixelX(square) : GUI::MapToPixelY(square));
}

struct Row {
    TextView name;
    Function function;
};

constexpr Row kUnitFunctions[] = {
    {u"action", Action},
    {u"area", AreaOf},
    {u"condition", Condition},
    {u"countitem", CountItem},
    {u"countpartner", CountPartner},
    {u"countpilot", CountPilot},
    {u"damage", Damage},
    {u"en", EN},
    {u"hp", HP},
    {u"isavailable", IsAvailable},
    {u"isdefined", IsDefined},
    {u"isequiped", IsEquiped},
    {u"item", ItemName},
    {u"itemid", ItemID},
    {u"level", Level},
    {u"morale", Morale},
    {u"nickname", Nickname},
    {u"partner", Partner},
    {u"party", Party},
    {u"pilot", PilotName},
    {u"pilotid", PilotID},
    {u"plana", Plana},
    {u"rank", Rank},
    {u"relation", Relation},
    {u"skill", Skill},
    {u"sp", SP},
    {u"specialpower", SpecialPowerInEffect},
    {u"mind", SpecialPowerInEffect},
    {u"status", StatusOf},
    {u"term", TermOf},
    {u"unit", UnitName},
    {u"unitid", UnitID},
    {u"x", Square<Axis::X>},
    {u"y", Square<Axis::Y>},
    {u"wx", ViewPosition<Axis::X>},
    {u"wy", ViewPosition<Axis::Y>},
};

}  // namespace

void RegisterUnitFunctions() {
    for (const Row& row : kUnitFunctions) Script::RegisterFunction(row.name, row.function);
}

}  // namespace qel::Commands
