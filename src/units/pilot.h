// A pilot or character in play: its definition, identifier, side, the unit it is aboard, level and
// experience, morale, SP, 霊力, its six fighting statistics in three layers, and its skills.
#pragma once

#include "base/records.h"
#include "base/symbol.h"
#include "base/text.h"
#include "data/vocabulary.h"
#include "units/name_or_position.h"
#include "units/pilot_skills.h"

namespace qel {

class PilotData;
class Unit;

/// A pilot lives in the pilot roster at a stable address (see pilots_roster.h). Inside its members
/// the unit type is written `qel::Unit`, since the field Unit hides it.
class Pilot {
public:
    Pilot() = default;
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    /// Bound by SetName.
    const PilotData* Data = nullptr;
    /// The key of the pilot everywhere.
    Text ID;
    /// Given at creation; boarding replaces it by the unit's stored side.
    Side Party = Side::Ally;
    /// The unit the pilot is aboard, as pilot or as support; null when none.
    qel::Unit* Unit = nullptr;
    /// In play. A pilot that is not alive is passed over by look-ups and removed at stage end.
    bool Alive = true;
    /// Has left the party (離脱).
    bool Away = false;
    /// Made for a unit's 追加パイロット or 追加サポート; such pilots stay out of some saves.
    bool IsAdditionalPilot = false;
    bool IsAdditionalSupport = false;
    /// For a support aboard a combined unit: the position of the part it came from; 0 for none.
    int SupportIndex = 0;

    // The six statistics in force, each the sum of its three layers below.
    int Infight = 0;
    int Shooting = 0;
    int Hit = 0;
    int Dodge = 0;
    int Technique = 0;
    int Intuition = 0;
    /// Four letters for 空, 陸, 水 and 宇, each one of S A B C D E -.
    Text Adaption;
    // From the definition, level and growth.
    int InfightBase = 0, ShootingBase = 0, HitBase = 0, DodgeBase = 0, TechniqueBase = 0, IntuitionBase = 0;
    // From the pilot's own skills, its crew and its unit's 強化 features.
    int InfightMod = 0, ShootingMod = 0, HitMod = 0, DodgeMod = 0, TechniqueMod = 0, IntuitionMod = 0;
    // From units nearby: wide support and command.
    int InfightMod2 = 0, ShootingMod2 = 0, HitMod2 = 0, DodgeMod2 = 0, TechniqueMod2 = 0, IntuitionMod2 = 0;
    /// Morale bonus from trust.
    int MoraleMod = 0;

    // Identity and texts.

    const Text& Name() const;
    /// Binds the definition found by name, else by nickname, and recomputes. Callers have made sure
    /// that it exists.
    void SetName(TextView name);
    Text Nickname0() const;
    /// The shown name, with the unit's パイロット愛称 for the pilot in command.
    Text Nickname(bool dontCallUnitNickname = false) const;
    Text KanaName() const;
    Text Sex() const;
    Text Class() const;
    int ExpValue() const;
    Text BGM() const;
    Text Personality() const;
    Text Bitmap(bool useOriginal = false) const;
    /// The key for the pilot's messages.
    Text MessageType() const;
    /// The script's "関係:me:other" as a number.
    int Relation(const Pilot& other) const;
    bool HasMana() const;

    // Level, experience, morale, SP and 霊力.

    int Level() const { return level_; }
    /// Recomputes when the level changes.
    void SetLevel(int level);
    int Exp() const { return exp_; }
    /// Levels rise and fall by 500 experience each.
    void SetExp(std::int64_t exp);
    int Morale() const { return morale_; }
    /// Kept within MinMorale and MaxMorale.
    void SetMorale(int morale);
    int MaxMorale() const;
    int MinMorale() const;
    int MaxSP() const;
    /// A pilot in command in place of the first pilot shares the first pilot's pool.
    int SP();
    void SetSP(int sp);
    int SP0() const { return sp_; }
    void SetSP0(int sp) { sp_ = sp; }
    int MaxPlana() const;
    int Plana();
    void SetPlana(int plana);
    int Plana0() const { return plana_; }
    void SetPlana0(int plana) { plana_ = plana; }
    void FullRecover();
    /// Morale, SP and 霊力 brought back within bounds that the level or the skills have moved.
    void KeepWithinBounds();

    // Derived values.

    int Defense() const;
    int SynchroRate() const;
    int CommandRange() const;
    int TacticalTechnique0() const;
    int TacticalTechnique() const;
    /// Aboard a unit with crew, not its first pilot, and the unit's main pilot.
    bool CommandsInPlaceOfFirstPilot() const;
    /// The unit's main pilot is this one. Choosing a main pilot may recompute the candidates, whose
    /// own questions then get "no" until the choice is made.
    bool IsMainPilotOf(qel::Unit& unit) const;

    // Skills. A question about a skill the pilot lacks allocates nothing.

    int CountSkill() const { return skills_.Count(); }
    /// The name. RangeError when absent.
    Text Skill(const NameOrPosition& index) const;
    /// Its own skills and those its unit's conditions grant to the pilot in command.
    bool IsSkillAvailable(Symbol name) const;
    /// Its own skills only.
    bool IsSkillAvailable2(Symbol name) const { return skills_.ContainsKey(name); }
    /// 1 for a skill written without a level, 0 when the pilot lacks it. `mode` may be "基本値"
    /// or "修正値" as for unit values.
    double SkillLevel(const NameOrPosition& index, TextView mode = {}) const;
    bool IsSkillLevelSpecified(const NameOrPosition& index) const;
    Text SkillData(const NameOrPosition& index) const;
    /// "非表示" for a skill that is never shown.
    Text SkillName(const NameOrPosition& index) const;
    Text SkillName0(const NameOrPosition& index) const;
    Text SkillNameForNS(TextView name) const;
    /// The skill that a shown name stands for.
    Text SkillType(TextView name) const;
    const PilotSkillList& Skills() const { return skills_; }
    PilotSkillList& MutableSkills() { return skills_; }

    // Recomputation.

    /// Skills and statistics from the definition, level, crew and unit.
    void Update();
    /// The first step of Update: the skills of the current level, those granted by script, less
    /// those that the unit disables.
    void UpdateSkills();
    /// The modifiers from units nearby.
    void UpdateSupportMod();

    // Special powers, riding and getting off.

    int CountSpecialPower() const;
    Text SpecialPower(int index) const;
    bool IsSpecialPowerAvailable(TextView name) const;
    bool IsSpecialPowerUseful(TextView name) const;
    int SpecialPowerCost(TextView name) const;
    void UseSpecialPower(TextView name, double multiplier = 1);
    void Ride(qel::Unit& unit, bool isSupport = false);
    void GetOff(bool withoutLeave = false);
    bool IsAbleToRide(const qel::Unit& unit) const;
    bool IsSupport(const qel::Unit& unit) const;

    // Save records.

    void Save(RecordWriter& writer) const;
    void Dump(RecordWriter& writer) const;
    /// Suspend data, one record in three passes: the fields, the unit, then the pools.
    void Restore(RecordReader& reader);
    void RestoreLinkInfo(RecordReader& reader);
    void RestoreParameter(RecordReader& reader);

    /// Stored values, for the save readers.
    void SetLevelRaw(int level) { level_ = level; }
    void SetExpRaw(int exp) { exp_ = exp; }
    void SetMoraleRaw(int morale) { morale_ = morale; }

private:
    int level_ = 0;
    int exp_ = 0;
    int sp_ = 0;
    int morale_ = 0;
    int plana_ = 0;
    PilotSkillList skills_;
};

}  // namespace qel
