// One form of a unit in play, from its creation by the roster to its removal. The record is made
// of parts, each in its own header: features, conditions, crew, weapons, parameters, forms,
// companions and items. What belongs to a higher layer (attacks, hit rates, messages) is a free
// function there that takes the unit.
#pragma once

#include "base/records.h"
#include "base/text.h"
#include "data/vocabulary.h"
#include "units/companions.h"
#include "units/conditions.h"
#include "units/crew.h"
#include "units/forms.h"
#include "units/unit_features.h"
#include "units/unit_items.h"
#include "units/unit_parameters.h"
#include "units/unit_weapons.h"

namespace qel {

class UnitData;
class Pilot;

/// A unit lives in the roster at a stable address (see units_roster.h), which other units, pilots,
/// items, the map and the selection point at without owning it. It is neither copied nor moved.
class Unit : public UnitFeatures,
             public UnitConditions,
             public UnitCrew,
             public UnitWeapons,
             public UnitParameters,
             public UnitForms,
             public UnitCompanions,
             public UnitItems {
public:
    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    /// The definition of this form; bound by SetName. Definitions retire rather than vanish, so the
    /// pointer stays safe to follow after a reload.
    const UnitData* Data = nullptr;
    /// The key of the unit everywhere: its name, ":" and a serial number.
    Text ID;
    /// The unit's picture in the main window's strip; 0 until made, -1 when not shown.
    int BitmapID = 0;
    /// The unit's square, kept while it is off the map too.
    int X = 0;
    int Y = 0;
    UnitArea Area;
    UnitStatus Status = UnitStatus::Waiting;

    // Counted within a phase.
    int UsedSupportAttack = 0;
    int UsedSupportGuard = 0;
    int UsedSyncAttack = 0;
    int UsedCounterAttack = 0;

    // Attribute lists that Update sets from features and battle code reads.
    Text strAbsorb;
    Text strImmune;
    Text strResist;
    Text strWeakness;
    Text strEffective;
    Text strSpecialEffectImmune;

    // Identity and names.

    const Text& Name() const { return name_; }
    /// Binds the definition of that name and recomputes the unit.
    void SetName(TextView name);
    int Rank() const { return rank_; }
    /// Up to 999; recomputes only when the rank changes.
    void SetRank(int rank);
    /// -1 for a unit that is no boss.
    int BossRank() const { return bossRank_; }
    void SetBossRank(int rank);
    Text Class() const;
    /// The class without its outer parentheses and without a trailing "(…専用)" owner group.
    Text Class0() const;
    /// The shown name: under the option 等身大基準 the main pilot's, else Nickname0.
    Text Nickname();
    /// The definition's nickname with the feature 愛称変更 applied.
    Text Nickname0();
    /// The reading, expanded with this unit as the event's subject.
    Text KanaName();
    Text Bitmap(bool useOriginal = false) const;
    /// The repair cost.
    int Value() const;
    /// Experience for destroying the unit.
    int ExpValue() const;

    // Sides. IsAlly and IsEnemy roll the dice under 混乱: never cache or reorder them.

    Side Party0() const { return party_; }
    /// Stores the side and nothing else; ChangeParty is the whole change.
    void SetParty(Side side) { party_ = side; }
    /// The side the unit acts for now, charm, possession and madness considered.
    Side Party() const;
    bool IsAlly(const Unit& other) const;
    /// `forMove` is true for the movement range only.
    bool IsEnemy(const Unit& other, bool forMove = false) const;
    /// The unit's side is not the side whose phase is running.
    bool IsDefense() const;
    void ChangeParty(Side side);

    // Action mode: "通常", "待機", "固定", "逃亡", a side word, a pilot ID or "x y".

    const Text& StoredMode() const { return mode_; }
    void SetMode(TextView mode) { mode_ = Text{mode}; }
    /// The mode in force: a taunt, madness or fear overrides the stored one.
    Text Mode() const;

    // Questions.

    /// This form or another form is on the map.
    bool IsOperational() const;
    /// The name is this form's or another form's.
    bool IsEqual(TextView name) const;
    /// A character's own body: its class is written in parentheses.
    bool IsHero() const;

    // Recomputation.

    /// Rebuilds everything derived: features, parameters, weapons, abilities and the crew's values.
    void Update(bool withoutRefresh = false);
    /// Back to the state of the start of a stage.
    void Reset();

    // Necessary skills and conditions.

    bool IsNecessarySkillSatisfied(TextView list, const class Pilot* pilot = nullptr);
    /// One term; a leading "+" may be dropped from it in place.
    bool IsNecessarySkillSatisfied2(Text& term, const class Pilot* pilot = nullptr);
    /// The unit may be used: not disabled, and its own necessary skills hold.
    bool IsAvailable();

    // Phase upkeep.

    /// At the start of the phase of the unit's side: recoveries, supplies, time limits, conditions.
    void Rest();

    // Automatic changes of form.

    void CheckAutoHyperMode();
    /// True when the unit changed and its new form has the condition 消耗.
    bool CheckAutoNormalMode(bool withoutRedraw = false);

    // Combination and separation.

    void Combine(TextView combinedName = {}, bool isEvent = false);
    void Split();

    // Experience and recovery.

    /// Experience for the crew for acting on `target` (null: on itself); the amount gained.
    int GetExp(Unit* target, TextView situation, TextView mode = {});
    void FullRecover();
    void RecoverHP(double percent);
    void RecoverEN(double percent);
    void FullSupply();
    void IncreaseMorale(int amount, bool isEvent = false);

    // Destruction.

    /// Destroyed now: off the map with its animation, its ties ended, its dominated units with it.
    /// `withoutUpdate` is for those dominated units, so that support is recomputed once.
    void Die(bool withoutUpdate = false);

    // Placement and movement on the map.

    /// Onto the square or the nearest free one that suits the unit. `mode` holds "出撃",
    /// "部隊配置" or "非同期"; empty places silently.
    void StandBy(int x, int y, TextView mode = {});
    void Move(int x, int y, bool withoutENConsumption = false, bool byCancel = false, bool byTeleportOrJump = false);
    void Jump(int x, int y, bool doRefresh = true);
    void Escape(TextView mode = {});
    void Land(Unit& carrier, bool byCancel = false, bool isEvent = false);
    bool IsAbleToEnter(int x, int y) const;

    // Suspend data: records 2 to 20 of one unit, read in three passes.

    void Dump(RecordWriter& writer) const;
    void Restore(RecordReader& reader);
    void RestoreLinkInfo(RecordReader& reader);
    void RestoreParameter(RecordReader& reader);

    /// Stored values, for the save readers and form changes.
    void SetNameRaw(TextView name) { name_ = Text{name}; }
    void SetRankRaw(int rank) { rank_ = rank; }
    void SetBossRankRaw(int rank) { bossRank_ = rank; }

private:
    Text name_;
    Side party_ = Side::Ally;
    int rank_ = 0;
    int bossRank_ = -1;
    Text mode_;
};

/// Status questions that read better as words. A deployed unit is on the map even when an event
/// took its crew away.
inline bool IsDeployed(const Unit& unit) { return unit.Status == UnitStatus::Deployed; }
inline bool IsOnMapOrStored(const Unit& unit) {
    return unit.Status == UnitStatus::Deployed || unit.Status == UnitStatus::Stored;
}
inline bool IsAllySide(Side side) { return side == Side::Ally || side == Side::Npc; }

/// Someone commands the unit: a pilot sits in it, or its feature 追加パイロット brings one.
bool HasCommander(const Unit& unit);
/// The main pilot, without asking a unit that nobody commands (MainPilot would end the program).
class Pilot* CommanderOf(Unit& unit);
/// Ends the program before a change into `form` when its additional pilot is one that no pilot
/// definition knows: the form in use would otherwise report the missing pilot in an error window at
/// every look at its crew, without end.
void EndUnlessAdditionalPilotIsKnown(TextView form);
/// The main pilot's identifier, by which events name the unit: the additional pilot's for a unit
/// that nobody sits in; empty for a unit without a crew.
Text MainPilotID(Unit& unit);
/// The members of the crew: the pilots, the supports, and the additional support while the unit
/// has the feature 追加サポート, found or not.
int CountCrew(Unit& unit);

}  // namespace qel
