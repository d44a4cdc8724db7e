// Info: names, classes, pictures and the values of pilots.
#include "commands/info/info_query.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "units/adaption_ranks.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Commands::Info {
namespace {

// Answers Info words about names, classes, pictures and pilot values from whichever objects the
// query found. The functions test the objects in a fixed order, live ones before definitions of
// the same kind, and the first one present decides the answer. Questions about SP and special
// powers go through PoolOwner, since a main pilot may draw on another pilot's pool. A pilot
// definition has no current level, so its level-dependent answers are taken at kTopLevel. The
// table at the end ties the words to these functions, and NameAttributes hands it out.
Text Name(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return o.unit->Name();
    if (o.unitData) return o.unitData->Name;
    if (o.pilot) return o.pilot->Name();
    if (o.pilotData) return o.pilotData->Name;
    if (o.nonPilot) return o.nonPilot->Name;
    if (o.item) return o.item->Name();
    if (o.itemData) return o.itemData->Name;
    if (o.power) return o.power->Name;
    return {};
}

Text KanaName(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return o.unit->KanaName();
    if (o.unitData) return o.unitData->KanaName();
    if (o.pilot) return o.pilot->KanaName();
    if (o.pilotData) return o.pilotData->KanaName();
    // A non-pilot answers empty and ends the search here. Without this line, an item or power
    // found under the same name would supply its reading instead.
    if (o.nonPilot) return {};
    // The reading comes from the item's definition; a live item without one answers empty, even if
    // itemData was found too.
    if (o.item) return o.item->Data ? o.item->Data->KanaName() : Text{};
    if (o.itemData) return o.itemData->KanaName();
    if (o.power) return o.power->KanaName;
    return {};
}

Text Nickname(const Query& query) {
    const Objects& o = query.objects;
    // A live unit is asked for Nickname0, while the other kinds are asked for Nickname. Special
    // powers have no branch, so they answer empty.
    if (o.unit) return o.unit->Nickname0();
    if (o.unitData) return o.unitData->Nickname();
    if (o.pilot) return o.pilot->Nickname();
    if (o.pilotData) return o.pilotData->Nickname();
    if (o.nonPilot) return o.nonPilot->Nickname();
    if (o.item) return o.item->Nickname();
    if (o.itemData) return o.itemData->Nickname();
    return {};
}

Text Sex(const Query& query) {
    const Objects& o = query.objects;
    if (o.pilot) return o.pilot->Sex();
    if (o.pilotData) return o.pilotData->Sex;
    return {};
}

Text UnitClass(const Query& query) {
    const Objects& o = query.objects;
    // Units come before pilots, so when a bare name finds both, the unit's class is the answer.
    if (o.unit) return o.unit->Class();
    if (o.unitData) return o.unitData->Class;
    if (o.pilot) return o.pilot->Class();
    if (o.pilotData) return o.pilotData->Class;
    return {};
}

Text Adaption(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) {
        Text letters;
        // A live unit gives its adaption one area at a time, so the four letters are joined in
        // area order, 1 to 4. The other kinds already hold the whole text and return it directly.
        for (int area = 1; area <= 4; ++area) letters += ShownAdaptionLetter(o.unit->Adaption(area));
        return letters;
    }
    if (o.unitData) return o.unitData->Adaption;
    if (o.pilot) return o.pilot->Adaption;
    if (o.pilotData) return o.pilotData->Adaption;
    return {};
}

Text ExpValue(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return Whole(o.unit->ExpValue());
    if (o.unitData) return Whole(o.unitData->ExpValue);
    if (o.pilot) return Whole(o.pilot->ExpValue());
    if (o.pilotData) return Whole(o.pilotData->ExpValue);
    return {};
}

/// A statistic that a pilot and its definition both hold.
template <int Pilot::*kLive, int PilotData::*kDefined>
Text Statistic(const Query& query) {
    const Objects& o = query.objects;
    // The member pointers are fixed at compile time. Each table row must name the same statistic
    // on both sides, as the compiler accepts any pair of int fields.
    if (o.pilot) return Whole(o.pilot->*kLive);
    if (o.pilotData) return Whole(o.pilotData->*kDefined);
    return {};
}

/// A value of the runtime pilot alone.
template <int Pilot::*kField>
Text PilotField(const Query& query) {
    return query.objects.pilot ? Whole(query.objects.pilot->*kField) : Text{};
}

// The counterpart of PilotField for values that come from a getter instead of a field, such as レベル
// and 防御. A query that found only a pilot definition answers empty.
template <int (Pilot::*kGetter)() const>
Text PilotValue(const Query& query) {
    return query.objects.pilot ? Whole((query.objects.pilot->*kGetter)()) : Text{};
}

Text Personality(const Query& query) {
    const Objects& o = query.objects;
    if (o.pilot) return o.pilot->Personality();
    if (o.pilotData) return o.pilotData->Personality;
    return {};
}

/// A main pilot without SP of its own answers with its unit's first pilot. Its own maximum is asked
/// of its definition, as MaxSP already answers with the first pilot's pool in that case.
Pilot& PoolOwner(Pilot& pilot) {
    Unit* unit = pilot.Unit;
    // A pilot without a definition counts as having no pool of its own.
    const bool hasOwnPool = pilot.Data && pilot.Data->SP > 0;
    // The order of these tests matters: the unit is checked for null before it is asked anything,
    // and an empty unit is ruled out before Pilot(1) is fetched. A main pilot whose definition has
    // SP 0, in a unit with two pilots, leads to Pilot(1); with SP 40 it answers for itself, as
    // does any pilot that is not the unit's main pilot.
    if (hasOwnPool || !unit || unit->CountPilot() == 0 || !pilot.IsMainPilotOf(*unit)) return pilot;
    return unit->Pilot(1);
}

Text MaxSP(const Query& query) {
    const Objects& o = query.objects;
    // MaxSP and SP both go through PoolOwner, so the current value and the maximum belong to the
    // same pilot.
    if (o.pilot) return Whole(PoolOwner(*o.pilot).MaxSP());
    if (o.pilotData) return Whole(o.pilotData->SP);
    return {};
}

Text SP(const Query& query) {
    const Objects& o = query.objects;
    if (o.pilot) return Whole(PoolOwner(*o.pilot).SP());
    // A definition has no current SP, so it answers with the same number as for the maximum.
    if (o.pilotData) return Whole(o.pilotData->SP);
    return {};
}

Text Picture(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return o.unit->Bitmap(true);
    if (o.unitData) return o.unitData->Bitmap0();
    if (o.pilot) return o.pilot->Bitmap(true);
    if (o.pilotData) return o.pilotData->Bitmap0();
    // Non-pilots have a picture too; items and special powers have no branch and answer empty.
    if (o.nonPilot) return o.nonPilot->Bitmap0();
    return {};
}

Text Music(const Query& query) {
    const Objects& o = query.objects;
    if (o.pilot) return o.pilot->BGM();
    if (o.pilotData) return o.pilotData->BGM;
    return {};
}

// The level assumed for pilot definitions when a skill or special power depends on level.
constexpr int kTopLevel = 100;

/// A value of the pilot, or the level of a skill its definition reaches by level 100.
template <int (Pilot::*kLive)() const>
Text PilotOrSkillLevel(const Query& query, TextView skill) {
    const Objects& o = query.objects;
    if (o.pilot) return Whole((o.pilot->*kLive)());
    // The live value is a whole number, but a definition answers with a skill level, which is
    // written with its fraction if it has one.
    if (o.pilotData) return Decimal(o.pilotData->SkillLevel(kTopLevel, skill));
    return {};
}

Text MaxPlana(const Query& query) { return PilotOrSkillLevel<&Pilot::MaxPlana>(query, u"霊力"); }

Text Plana(const Query& query) {
    if (query.objects.pilot) return Whole(query.objects.pilot->Plana());
    // Only reached without a live pilot, so MaxPlana answers from the definition or gives empty.
    // For a definition, current and maximum are therefore equal.
    return MaxPlana(query);
}

Text SynchroRate(const Query& query) { return PilotOrSkillLevel<&Pilot::SynchroRate>(query, u"同調率"); }

Text SpecialPowers(const Query& query) {
    const Objects& o = query.objects;
    Text names;
    const auto add = [&names](const Text& name) {
        // The space goes in front of every name but the first, so two powers A and B read "A B"
        // with no space left at the end.
        if (!names.empty()) names += u' ';
        names += name;
    };
    if (o.pilot) {
        const Pilot& owner = PoolOwner(*o.pilot);
        // Powers count from 1. The count and the names must come from the same owner, or the
        // numbers could miss the list.
        for (int n = 1; n <= owner.CountSpecialPower(); ++n) add(owner.SpecialPower(n));
    } else if (o.pilotData) {
        for (int n = 1; n <= o.pilotData->CountSpecialPower(kTopLevel); ++n) {
            add(o.pilotData->SpecialPower(kTopLevel, n));
        }
    }
    // Empty both when no pilot was found and when the pilot has no powers.
    return names;
}

Text KnowsSpecialPower(const Query& query) {
    const Objects& o = query.objects;
    const Text& power = query.After(1);
    // Asks the same pool owner as SpecialPowers, so that this answer and the list speak of the
    // same pilot. With no pilot at all the result is empty, not a truth value.
    if (o.pilot) return Truth(PoolOwner(*o.pilot).IsSpecialPowerAvailable(power));
    if (o.pilotData) return Truth(o.pilotData->IsSpecialPowerAvailable(kTopLevel, power));
    return {};
}

Text SpecialPowerCost(const Query& query) {
    const Objects& o = query.objects;
    const Text& power = query.After(1);
    // The cost is also asked of the pool owner, the pilot whose SP is reported. The definition's
    // cost takes no level, unlike its list of powers.
    if (o.pilot) return Whole(PoolOwner(*o.pilot).SpecialPowerCost(power));
    if (o.pilotData) return Whole(o.pilotData->SpecialPowerCost(power));
    return {};
}

// Several words share one function, such as 霊力 and プラーナ or the three names for the list of special
// powers, so a change to a function reaches all its words. Rows built from PilotField and
// PilotValue answer for live pilots only.
constexpr Attribute kNames[] = {
    {u"名称", Name},
    {u"読み仮名", KanaName},
    {u"愛称", Nickname},
    {u"性別", Sex},
    {u"ユニットクラス", UnitClass},
    {u"機体クラス", UnitClass},
    {u"地形適応", Adaption},
    {u"経験値", ExpValue},
    {u"格闘", Statistic<&Pilot::Infight, &PilotData::Infight>},
    {u"射撃", Statistic<&Pilot::Shooting, &PilotData::Shooting>},
    {u"命中", Statistic<&Pilot::Hit, &PilotData::Hit>},
    {u"回避", Statistic<&Pilot::Dodge, &PilotData::Dodge>},
    {u"技量", Statistic<&Pilot::Technique, &PilotData::Technique>},
    {u"反応", Statistic<&Pilot::Intuition, &PilotData::Intuition>},
    {u"防御", PilotValue<&Pilot::Defense>},
    {u"格闘基本値", PilotField<&Pilot::InfightBase>},
    {u"射撃基本値", PilotField<&Pilot::ShootingBase>},
    {u"命中基本値", PilotField<&Pilot::HitBase>},
    {u"回避基本値", PilotField<&Pilot::DodgeBase>},
    {u"技量基本値", PilotField<&Pilot::TechniqueBase>},
    {u"反応基本値", PilotField<&Pilot::IntuitionBase>},
    {u"格闘修正値", PilotField<&Pilot::InfightMod>},
    {u"射撃修正値", PilotField<&Pilot::ShootingMod>},
    {u"命中修正値", PilotField<&Pilot::HitMod>},
    {u"回避修正値", PilotField<&Pilot::DodgeMod>},
    {u"技量修正値", PilotField<&Pilot::TechniqueMod>},
    {u"反応修正値", PilotField<&Pilot::IntuitionMod>},
    {u"格闘支援修正値", PilotField<&Pilot::InfightMod2>},
    {u"射撃支援修正値", PilotField<&Pilot::ShootingMod2>},
    {u"命中支援修正値", PilotField<&Pilot::HitMod2>},
    {u"回避支援修正値", PilotField<&Pilot::DodgeMod2>},
    {u"技量支援修正値", PilotField<&Pilot::TechniqueMod2>},
    {u"反応支援修正値", PilotField<&Pilot::IntuitionMod2>},
    {u"性格", Personality},
    {u"最大ＳＰ", MaxSP},
    {u"ＳＰ", SP},
    {u"グラフィック", Picture},
    {u"ＭＩＤＩ", Music},
    {u"レベル", PilotValue<&Pilot::Level>},
    {u"累積経験値", PilotValue<&Pilot::Exp>},
    {u"気力", PilotValue<&Pilot::Morale>},
    {u"最大霊力", MaxPlana},
    {u"最大プラーナ", MaxPlana},
    {u"霊力", Plana},
    {u"プラーナ", Plana},
    {u"同調率", SynchroRate},
    {u"シンクロ率", SynchroRate},
    {u"スペシャルパワー", SpecialPowers},
    {u"精神コマンド", SpecialPowers},
    {u"精神", SpecialPowers},
    {u"スペシャルパワー所有", KnowsSpecialPower},
    {u"精神コマンド所有", KnowsSpecialPower},
    {u"スペシャルパワーコスト", SpecialPowerCost},
    {u"精神コマンドコスト", SpecialPowerCost},
};

}  // namespace

// Exposes the table without copying it; the rows live as long as the program.
std::span<const Attribute> NameAttributes() { return kNames; }

}  // namespace qel::Commands::Info
