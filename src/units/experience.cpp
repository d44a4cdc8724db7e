// What the crew learns from acting, and the unit's recoveries: full recovery, HP and EN by a
// percentage, full supply, and the crew's morale.
#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "data/special_power.h"
#include "script/events.h"
#include "script/expression.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {
namespace {

/// Seats, supports and the additional support, in that order.
std::vector<Pilot*> CrewOf(Unit& unit) {
    std::vector<Pilot*> crew = unit.Seats().Snapshot();
    for (Pilot* support : unit.Supports().Snapshot()) crew.push_back(support);
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = unit.AdditionalSupport()) crew.push_back(support);
    }
    return crew;
}

int WithLevelDifference(int f, int difference) {
    // A stronger target pays more, a weaker one less. From 100, a difference of 3 gives 250, 8 or
    // more gives 500, -3 gives 16 and anything below -5 gives 8. The divisions cut off fractions,
    // so a small amount can end as 0.
    if (difference >= 8) return f * 5;
    switch (difference) {
        case 7: return RoundToInt(4.5 * f);
        case 6: return f * 4;
        case 5: return RoundToInt(3.5 * f);
        case 4: return f * 3;
        case 3: return RoundToInt(2.5 * f);
        case 2: return f * 2;
        case 1: return RoundToInt(1.5 * f);
        case 0: return f;
        case -1: return f / 2;
        case -2: return f / 4;
        case -3: return f / 6;
        case -4: return f / 8;
        case -5: return f / 10;
        default: return f / 12;
    }
}

int BaseExperience(Unit& unit, Unit& target, TextView situation, TextView mode) {
    // The target must have a commander, since MainPilot may end the program otherwise; GetExp
    // turns away a target with empty seats before it comes to this.
    const auto worth = [&target] { return target.ExpValue() + target.MainPilot()->ExpValue(); };
    const auto withBonus = [&](int f) {
        if (mode != u"パートナー" && unit.IsUnderSpecialPowerEffect(u"獲得経験値増加")) {
            // Each level of the effect adds a tenth: 300 at level 5 becomes 450. A summoner's
            // share, in the mode パートナー, goes without it.
            f = RoundToInt(f * (1 + 0.1 * unit.SpecialPowerEffectLevel(u"獲得経験値増加")));
        }
        return f;
    };
    if (situation == u"破壊") return withBonus(worth());
    // The tenth is cut to a whole number before the bonus: 305 gives 30, and at level 5 the result
    // is 45.
    if (situation == u"攻撃") return withBonus(worth() / 10);
    if (situation == u"アビリティ") return &target == &unit ? 50 : 100;
    if (situation == u"修理") return 100;
    if (situation == u"補給") return 150;
    return 0;
}

int ExperienceFor(Unit& unit, Pilot& member, Unit& target, TextView situation, TextView mode) {
    int f = BaseExperience(unit, target, situation, mode);
    // 素質 does not add to the special power's bonus unless the option 収得効果重複 is defined.
    if (!unit.IsUnderSpecialPowerEffect(u"獲得経験値増加") || Expression::IsOptionDefined(u"収得効果重複")) {
        if (member.IsSkillAvailable(u"素質")) {
            if (member.IsSkillLevelSpecified(u"素質")) {
                // Each level is worth a tenth, with the fraction cut off: 55 at level 3 gives 715
                // / 10 = 71. Without a level the skill counts as half as much again, so 50 becomes
                // 75.
                f = RoundToInt(f * (10 + member.SkillLevel(u"素質"))) / 10;
            } else {
                f = RoundToInt(1.5 * f);
            }
        }
    }
    if (member.IsSkillAvailable(u"遅成長")) f /= 2;
    // Applied last and with the member's own level, so crew members of different levels learn
    // different amounts from one action.
    return WithLevelDifference(f, target.MainPilot()->Level() - member.Level());
}

struct RememberedSkill {
    Text name;
    Text displayName;
    double baseLevel = 0;
};

struct PilotBefore {
    int level = 0;
    std::vector<Text> powers;
    std::vector<RememberedSkill> skills;
};

PilotBefore Remember(const Pilot& pilot) {
    // Must be taken before any experience is given, because a level-up and what it taught are
    // found only by comparing against this record.
    PilotBefore before{pilot.Level(), {}, {}};
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) before.powers.push_back(pilot.SpecialPower(i));
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        before.skills.push_back({pilot.Skill(i), pilot.SkillName(i), pilot.SkillLevel(i, u"基本値")});
    }
    return before;
}

bool IsSkillHidden(TextView name, TextView displayName) {
    if (displayName.find(u"非表示") != TextView::npos) return true;
    return name == u"同調率" || name == u"霊力" || name == u"追加レベル" || name == u"魔力所有";
}

/// What the level-up brought: new skills, higher levels and new special powers.
Text LearnedText(Unit& unit, const Pilot& pilot, const PilotBefore& before) {
    Text text;
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        const Text name = pilot.Skill(i);
        const Text displayName = pilot.SkillName(i);
        if (IsSkillHidden(name, displayName)) continue;
        // These three skills are told apart by display name as well, so an entry with a new
        // display name counts as newly learned. They are never reported as raised.
        const bool byDisplayName =
            name == u"ＳＰ消費減少" || name == u"スペシャルパワー自動発動" || name == u"ハンター";
        const RememberedSkill* old = nullptr;
        for (const RememberedSkill& skill : before.skills) {
            if (skill.name == name && (!byDisplayName || skill.displayName == displayName)) {
                old = &skill;
                break;
            }
        }
        if (!old) {
            text += Concat(u";", displayName, u"を習得した。");
        } else if (!byDisplayName && pilot.SkillLevel(i, u"基本値") > old->baseLevel) {
            text += Concat(u";", old->displayName, u" => ", displayName, u"。");
        }
    }
    // Powers are compared only when their number has grown; one that merely replaces another is
    // not announced.
    if (pilot.CountSpecialPower() > static_cast<int>(before.powers.size())) {
        text += Concat(u";", Expression::Term(u"スペシャルパワー", &unit));
        for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
            const Text power = pilot.SpecialPower(i);
            if (std::ranges::find(before.powers, power) == before.powers.end()) text += Concat(u"「", power, u"」");
        }
        text += u"を習得した。";
    }
    return text;
}

void AnnounceLevelUp(Unit& unit, Pilot& pilot, const PilotBefore& before, int gained) {
    UnitView& view = View();
    if (view.IsAnimationDefined(unit, u"レベルアップ")) {
        view.PlayAnimation(unit, u"レベルアップ");
    } else if (view.IsSpecialEffectDefined(unit, u"レベルアップ")) {
        view.SpecialEffect(unit, u"レベルアップ");
    }
    if (view.IsMessageDefined(unit, u"レベルアップ")) view.PilotMessage(unit, u"レベルアップ");
    const Text text = Concat(pilot.Nickname(), u"は経験値[", gained, u"]を獲得、", u"レベル[", pilot.Level(),
                             u"]にレベルアップ。", LearnedText(unit, pilot, before));
    view.DisplaySysMessage(text);
    // A wait of 10,000 or more skips the pause.
    if (GUI::MessageWait < 10'000) view.Pause(GUI::MessageWait);
    // The script event runs before the support modifiers are updated, so they take in what the
    // script has changed.
    Event::HandleEvent(u"レベルアップ", {pilot.ID});
    Pilots::UpdateSupportMod(&unit);
}

void RefillOtherForm(Unit& form) {
    form.SetHP(form.MaxHP());
    form.SetEN(form.MaxEN());
    for (int w = 1; w <= form.CountWeapon(); ++w) form.SetBullet(w, form.MaxBullet(w));
    for (int a = 1; a <= form.CountAbility(); ++a) form.SetStock(a, form.MaxStock(a));
}

// Decides by the ending of the name: ＨＰ回復付加 stays, 毒 is removed.
bool KeepsThroughFullRecovery(TextView name) {
    if (name == u"残り時間" || name == u"非操作") return true;
    for (const TextView ending :
         {TextView{u"付加"}, TextView{u"強化"}, TextView{u"付加２"}, TextView{u"強化２"}, TextView{u"ＵＰ"}}) {
        if (name.ends_with(ending)) return true;
    }
    return false;
}

void AddMorale(Pilot& pilot, int amount, bool isEvent) {
    // Only an event moves the morale of a 機械 pilot.
    if (!isEvent && pilot.Personality() == u"機械") return;
    pilot.SetMorale(pilot.Morale() + amount);
}

}  // namespace

int Unit::GetExp(Unit* target, TextView situation, TextView mode) {
    const bool allied = Party() == Side::Ally && Party0() == Side::Ally;
    const bool summonedNpc = Party() == Side::Npc && Party0() == Side::Npc && IsFeatureAvailable(u"召喚ユニット");
    // HasCommander has to be tested before MainPilot, which ends the program for a unit without a
    // commander.
    if ((!allied && !summonedNpc) || !HasCommander(*this)) return 0;
    class Pilot& main = *MainPilot();
    const PilotBefore before = Remember(main);
    Unit& other = target ? *target : *this;
    if (other.CountPilot() == 0) return 0;

    int gained = 0;
    bool first = true;
    for (class Pilot* member : CrewOf(*this)) {
        const int f = ExperienceFor(*this, *member, other, situation, mode);
        // Added in 64 bits, so that a large total cannot overflow before SetExp receives it.
        member->SetExp(static_cast<std::int64_t>(member->Exp()) + f);
        // The seats come first in CrewOf, so with anyone seated the gain reported and returned is
        // that of seat 1, not the sum of the crew's.
        if (first) gained = f;
        first = false;
    }
    // A commander from outside the first seat does not keep a gain of its own but follows seat 1
    // in level and experience. This must precede the level comparison below, which looks at the
    // commander.
    if (CountPilot() > 0 && &main != &Pilot(1)) {
        main.SetLevel(Pilot(1).Level());
        main.SetExp(Pilot(1).Exp());
    }
    // The summoner shares in what its servant did to the target, or to itself.
    if (Summoner) Summoner->CurrentForm().GetExp(&other, situation, u"パートナー");
    // In this mode the experience is already given, but neither the gain nor a level-up is
    // announced; the caller gets only the number.
    if (mode == u"マップ") return gained;

    if (main.Level() > before.level) {
        AnnounceLevelUp(*this, main, before, gained);
    } else if (gained > 0) {
        View().DisplaySysMessage(Concat(main.Nickname(), u"は", gained, u"の経験値を得た。"));
    }
    return gained;
}

void Unit::FullRecover() {
    for (class Pilot* pilot : Seats().Snapshot()) pilot->FullRecover();
    for (class Pilot* support : Supports().Snapshot()) support->FullRecover();
    if (IsFeatureAvailable(u"追加パイロット")) {
        const Text& name = FeatureData(u"追加パイロット");
        // Looked up by name in the roster, so that recovery does not make an additional pilot who
        // has not been needed yet.
        if (Pilots::IsDefined(name)) Pilots::Item(name)->FullRecover();
    }
    Unit& current = CurrentForm();
    current.SetHP(current.MaxHP());
    current.FullSupply();
    // The walk goes over a copy because conditions are deleted on the way. Each is tested again
    // first, since DeleteCondition throws for a name that is no longer there.
    for (const UnitCondition& condition : current.Conditions().Snapshot()) {
        if (!KeepsThroughFullRecovery(condition.Name.text()) && current.IsConditionSatisfied(condition.Name))
            current.DeleteCondition(condition.Name);
    }
    current.UsedSupportAttack = 0;
    current.UsedSupportGuard = 0;
    current.UsedSyncAttack = 0;
    current.UsedCounterAttack = 0;
    current.SetMode(u"通常");
    // FullSupply has filled the other forms' EN, bullets and stocks already; this pass also
    // restores their HP.
    for (Unit* form : current.OtherForms()) RefillOtherForm(*form);
}

void Unit::RecoverHP(double percent) {
    // A negative percentage takes HP away but leaves at least 1: with 300 of 1000, 20 gives 500
    // and -50 gives 1.
    SetHP(std::max(RoundToInt(HP() + static_cast<double>(MaxHP()) * percent / 100), 1));
    // Tested on the new HP at a quarter or less: 250 of 1000 sets off 暴走, 251 does not. The
    // product is formed in 64 bits to avoid overflow.
    if (IsFeatureAvailable(u"不安定") && 4 * static_cast<std::int64_t>(HP()) <= MaxHP() &&
        !IsConditionSatisfied(u"暴走")) {
        AddCondition(u"暴走", UnitCondition::kPermanent);
    }
}

void Unit::RecoverEN(double percent) {
    // Unlike HP, EN may be brought down to 0.
    SetEN(std::max(RoundToInt(EN() + static_cast<double>(MaxEN()) * percent / 100), 0));
}

void Unit::FullSupply() {
    SetEN(MaxEN());
    for (WeaponSlot& slot : WeaponSlots()) slot.bullet = 1;
    for (AbilitySlot& slot : AbilitySlots()) slot.stock = 1;
    for (Unit* form : OtherForms()) {
        form->SetEN(form->MaxEN());
        for (int w = 1; w <= form->CountWeapon(); ++w) form->SetBullet(w, form->MaxBullet(w));
        for (int a = 1; a <= form->CountAbility(); ++a) form->SetStock(a, form->MaxStock(a));
    }
}

void Unit::IncreaseMorale(int amount, bool isEvent) {
    if (CountPilot() == 0) return;
    class Pilot* main = MainPilot();
    // The commander may sit outside the seats, so it is served first and then skipped by ID in the
    // walk, which keeps a seated commander from receiving the amount twice.
    AddMorale(*main, amount, isEvent);
    for (class Pilot* pilot : Seats().Snapshot()) {
        if (pilot->ID != main->ID) AddMorale(*pilot, amount, isEvent);
    }
    for (class Pilot* support : Supports().Snapshot()) AddMorale(*support, amount, isEvent);
    if (IsFeatureAvailable(u"追加サポート")) {
        if (class Pilot* support = AdditionalSupport()) AddMorale(*support, amount, isEvent);
    }
}

}  // namespace qel
