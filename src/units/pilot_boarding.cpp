// Special powers that a pilot knows and pays for, and how it boards and leaves a unit.
#include <algorithm>
#include <cmath>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

namespace {

/// A pilot without SP of its own who commands in place of the first pilot uses the first pilot's
/// powers and pool.
const Pilot* PowerSource(const Pilot& pilot) {
    // CommandsInPlaceOfFirstPilot has already checked that a unit and a first seat exist, so
    // Pilot(1) can be reached.
    if (pilot.Data && pilot.Data->SP <= 0 && pilot.CommandsInPlaceOfFirstPilot()) return &pilot.Unit->Pilot(1);
    return &pilot;
}

/// ((10 − level) × cost, rounded) \ 10 when the power is listed after the first word of the data.
std::optional<int> Reduced(TextView name, TextView data, double level, int cost) {
    const SplitList words = ListSplit(data);
    for (std::size_t i = 1; i < words.elements.size(); ++i) {
        // The division drops the fraction: level 3 and cost 25 give 175, then 17. The first match
        // ends the search.
        if (words.elements[i] == name) return RoundToInt((10 - level) * cost) / 10;
    }
    return std::nullopt;
}

}  // namespace

int Pilot::CountSpecialPower() const {
    const Pilot* source = PowerSource(*this);
    return source->Data ? source->Data->CountSpecialPower(level_) : 0;
}

Text Pilot::SpecialPower(int index) const {
    const Pilot* source = PowerSource(*this);
    return source->Data ? source->Data->SpecialPower(level_, index) : Text{};
}

bool Pilot::IsSpecialPowerAvailable(TextView name) const {
    const Pilot* source = PowerSource(*this);
    return source->Data && source->Data->IsSpecialPowerAvailable(level_, name);
}

bool Pilot::IsSpecialPowerUseful(TextView name) const {
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
    return power && Actions().IsSpecialPowerUseful(*power, const_cast<Pilot&>(*this));
}

int Pilot::SpecialPowerCost(TextView name) const {
    // The first pilot answers with its own skills. The call goes one step deep, as a first pilot
    // is its own source.
    if (const Pilot* source = PowerSource(*this); source != this) return source->SpecialPowerCost(name);
    int cost = Data ? Data->SpecialPowerCost(name) : 0;
    // Holding both skills lowers the cost once. The next line works on the rounded result, so cost
    // 50 becomes 40 and, with 知覚強化 as well, 48.
    if (IsSkillAvailable(u"超能力") || IsSkillAvailable(u"集中力")) cost = RoundToInt(0.8 * cost);
    if (IsSkillAvailable(u"知覚強化")) cost = RoundToInt(1.2 * cost);

    // The unit's ＳＰ消費減少 grant speaks for the whole skill; otherwise each entry for itself.
    if (Unit && IsMainPilotOf(*Unit) && Unit->HasAnyCondition({u"ＳＰ消費減少付加", u"ＳＰ消費減少付加２"})) {
        if (auto reduced = Reduced(name, SkillData(u"ＳＰ消費減少"), SkillLevel(u"ＳＰ消費減少"), cost))
            return *reduced;
    }
    for (int position = 1; position <= skills_.Count(); ++position) {
        const struct SkillData& entry = skills_.At(position);
        if (entry.Name != u"ＳＰ消費減少") continue;
        // An unwritten level counts as 1, which turns cost 40 into 36. The first entry that lists
        // the power decides; later ones are not added to it.
        const double level = entry.Level == kDefaultLevel ? 1 : entry.Level;
        if (auto reduced = Reduced(name, entry.StrData, level, cost)) return *reduced;
    }
    return cost;
}

void Pilot::UseSpecialPower(TextView name, double multiplier) {
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
    if (!power) return;
    View().ClearUnitStatus();
    Commands::SelectedPilot = this;

    const Text situation{name};
    // A multiplier of exactly 2 skips the pilot's message, as do powers with 復活 or 自爆.
    if (multiplier != 2 && !power->IsEffectAvailable(u"復活") && !power->IsEffectAvailable(u"自爆") && Unit &&
        View().IsMessageDefined(*Unit, situation)) {
        View().OpenMessageForm();
        View().PilotMessage(*Unit, situation);
        View().CloseMessageForm();
    }

    qel::Unit* const remembered = Unit;
    if (!Actions().PlaySpecialPowerAnimation(*power) && Unit) {
        View().OpenMessageForm(Unit);
        View().DisplaySysMessage(Concat(Nickname(), u"は", name, u"を使った。"));
    }
    // The power may change the unit's form; its crew is asked for again so that it follows.
    if (remembered && Unit != remembered && remembered->CountPilot() > 0) remembered->MainPilot();
    Actions().ExecuteSpecialPower(*power, *this, false);
    if (remembered && Unit != remembered) {
        qel::Unit& current = remembered->CurrentForm();
        if (current.CountPilot() > 0) current.MainPilot();
    }

    // Paid last, from the pool as the effect left it: 60 SP, cost 25 and multiplier 2 leave 10.
    // SetSP stops at 0.
    SetSP(RoundToInt(SP() - multiplier * SpecialPowerCost(name)));
    View().CloseMessageForm();
}

// Boarding and getting off.

namespace {

bool IsOneWord(TextView list) { return ListLength(list) == 1; }

/// w, or w & "(" & x & "専用)" for the pilot's name, nickname or sex.
bool FitsClassWord(const Pilot& pilot, TextView word, TextView unitClass) {
    if (unitClass == word) return true;
    for (const Text& owner : {pilot.Name(), pilot.Nickname(false), pilot.Sex()}) {
        if (unitClass == Concat(word, u"(", owner, u"専用)")) return true;
    }
    return false;
}

bool AnyClassWord(const Pilot& pilot, auto test) {
    const Text classes = pilot.Class();
    const SplitList words = ListSplit(classes);
    return std::any_of(words.elements.begin(), words.elements.end(), test);
}

int SeatsOf(const Unit& unit) { return unit.Data ? std::abs(unit.Data->PilotNum) : 0; }

}  // namespace

bool Pilot::IsSupport(const qel::Unit& constUnit) const {
    qel::Unit& unit = const_cast<qel::Unit&>(constUnit);
    if (unit.IsFeatureAvailable(u"ダミーユニット") || !Contains(Class(), u"サポート)")) return false;
    // A manned unit rules out only those already seated. For an unmanned one, a pilot whose class
    // fits it is no support.
    if (unit.CountPilot() > 0) {
        if (unit.Seats().Contains(*this)) return false;
    } else if (AnyClassWord(*this, [&](TextView w) { return FitsClassWord(*this, w, unit.Class()); })) {
        return false;
    }
    const Text class0 = unit.Class0();
    const Text supportWord = Concat(class0, u"(サポート)");
    if (AnyClassWord(*this, [&](TextView w) { return w == supportWord; })) return true;
    // A dedicated support needs a main pilot to belong to. With unit class X and a main pilot who
    // has skill Y, the word X(Y専属サポート) matches.
    if (unit.CountPilot() == 0) return false;
    const class Pilot* main = unit.MainPilot();
    if (!main) return false;
    std::vector<Text> owners = {main->Name(), main->Nickname(), main->Sex()};
    for (int position = 1; position <= main->CountSkill(); ++position)
        owners.push_back(main->Skills().At(position).Name);
    return AnyClassWord(*this, [&](TextView w) {
        return std::any_of(owners.begin(), owners.end(),
                           [&](const Text& x) { return w == Concat(class0, u"(", x, u"専属サポート)"); });
    });
}

bool Pilot::IsAbleToRide(const qel::Unit& constUnit) const {
    qel::Unit& unit = const_cast<qel::Unit&>(constUnit);
    const Text unitClass = unit.Class();
    if (unitClass != u"汎用") {
        TextView cls = unitClass;
        if (cls.size() >= 2 && cls.starts_with(u'(') && cls.ends_with(u')')) cls = cls.substr(1, cls.size() - 2);
        if (!IsSupport(unit) && !AnyClassWord(*this, [&](TextView w) { return FitsClassWord(*this, w, cls); })) {
            return false;
        }
    }
    if (!unit.IsFeatureAvailable(u"必要技能") && !unit.IsFeatureAvailable(u"不必要技能")) return true;
    // Every 必要技能 must be met and no 不必要技能 may be, so the features are walked one by one.
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        const Text& name = unit.ActiveFeatures().At(position).Name;
        if (name == u"必要技能" && !unit.IsNecessarySkillSatisfied(unit.FeatureData(position), this)) return false;
        if (name == u"不必要技能" && unit.IsNecessarySkillSatisfied(unit.FeatureData(position), this)) return false;
    }
    return true;
}

// Seats the pilot as support or pilot, then carries HP, EN and 霊力 over as percentages, because
// boarding may move their ceilings.
void Pilot::Ride(qel::Unit& unit, bool isSupport) {
    if (Unit == &unit) return;
    const double hp = 100.0 * unit.HP() / unit.MaxHP();
    const double en = 100.0 * unit.EN() / unit.MaxEN();
    const int maxPlana = MaxPlana();
    // −1 marks a pilot with no 霊力 ceiling before boarding, who starts with the full new one.
    const double plana = maxPlana > 0 ? 100.0 * Plana() / maxPlana : -1;

    Unit = &unit;
    const Text classes = Class();
    if (IsOneWord(classes) && InStrNotNest(classes, u"サポート)") > 0 && !unit.IsFeatureAvailable(u"ダミーユニット")) {
        unit.AddSupport(*this);
    } else if (IsSupport(unit)) {
        // The space after the class name tells X from X(サポート), so the plain word must be followed
        // by another: "X X(サポート)" qualifies for a free seat unless isSupport is set.
        if (unit.CountPilot() < SeatsOf(unit) && Contains(classes, Concat(unit.Class0(), u" ")) && !isSupport) {
            unit.AddPilot(*this);
        } else {
            unit.AddSupport(*this);
        }
    } else {
        // A full unit is not refused: its crew gets off to make room.
        if (unit.CountPilot() > 0 && unit.CountPilot() >= SeatsOf(unit)) {
            // One call empties the unit, supports included, and takes a deployed unit off the map.
            // GetOff clears the link of everyone it removes, hence the renewed assignment.
            unit.Pilot(1).GetOff();
            Unit = &unit;
        }
        unit.AddPilot(*this);
    }

    Party = unit.Party0();
    unit.Update(false);
    const int newMaxPlana = MaxPlana();
    // Must follow the unit's update, which settles the new maxima. 30 of 60 is 50 percent, so a
    // new ceiling of 90 gives 45.
    SetPlana(plana >= 0 ? RoundToInt(newMaxPlana * plana) / 100 : newMaxPlana);
    unit.SetHP(RoundToInt(unit.MaxHP() * hp) / 100);
    unit.SetEN(RoundToInt(unit.MaxEN() * en) / 100);
}

// A support leaves alone; a pilot takes the whole crew and the supports along. The local keeps the
// unit reachable once the loops have cleared Unit.
void Pilot::GetOff(bool withoutLeave) {
    qel::Unit* const unit = Unit;
    if (!unit) return;
    if (unit->Supports().Contains(*this)) {
        for (int position = 1; position <= unit->CountSupport(); ++position) {
            if (&unit->Support(position) == this) {
                unit->DeleteSupport(position);
                break;
            }
        }
        unit->Update(false);
        // The link goes after the unit's update and before the pilot's own, so that skills and
        // statistics are worked out without the unit.
        Unit = nullptr;
        Update();
        return;
    }
    if (!withoutLeave && unit->Status == UnitStatus::Deployed) {
        unit->Status = UnitStatus::Waiting;
        // The cell is cleared only while it still holds this unit, so another one standing there
        // stays. With withoutLeave the unit keeps both status and place.
        if (Map::UnitGrid.Contains(unit->X, unit->Y) && Map::UnitGrid(unit->X, unit->Y) == unit) {
            Map::UnitGrid(unit->X, unit->Y) = nullptr;
        }
        View().EraseUnitBitmap(unit->X, unit->Y);
    }
    // Position 1 is taken each time because deletion moves the others up; a rising index would
    // skip some.
    while (unit->CountPilot() > 0) {
        unit->Pilot(1).Unit = nullptr;
        unit->DeletePilot(1);
    }
    while (unit->CountSupport() > 0) {
        unit->Support(1).Unit = nullptr;
        unit->DeleteSupport(1);
    }
    unit->Update(false);
    Unit = nullptr;
    Update();
}

}  // namespace qel
