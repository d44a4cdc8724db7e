/*
 * Pays for a whole map attack first and reports afterwards, so the gains from several targets
 * merge into one message. TakeRewardSnapshot has to run before anything is earned, because Report
 * and its helpers find what is new by comparing funds, level, skills and special powers with the
 * snapshot. Earn walks the targets and hands Report the total experience together with the last
 * target, whose terms name the funds.
 */
#include "battle/map_attacks/rewards.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr double kMoneyCap = 999'999'999;

// The cap is applied while the amount is still a double, so a product too large for an int never
// reaches the conversion.
int Capped(double amount) { return RoundToInt(std::min(amount, kMoneyCap)); }

bool Contains(const std::vector<Text>& names, TextView name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const RewardSnapshot::Skill* FindSkill(const RewardSnapshot& before, TextView name) {
    for (const RewardSnapshot::Skill& skill : before.skills) {
        if (skill.name == name) return &skill;
    }
    return nullptr;
}

bool IsUnreportedSkill(TextView name) {
    return name == u"同調率" || name == u"霊力" || name == u"追加レベル" || name == u"魔力所有";
}

// Experience is summed over the targets, but lastMoney is overwritten: two enemies paying 500 and
// then 300 leave 300. lastTarget is the last target in the list, enemy or not, and stays null for
// an empty list.
struct Earnings {
    int experience = 0;
    int lastMoney = 0;
    Unit* lastTarget = nullptr;
};

// The partners' experience is not added to the earnings, so the report tells only the user's own.
void TeachPartners(const std::vector<Unit*>& partners, Unit& target, TextView situation) {
    if (Expression::IsOptionDefined(u"合体技パートナー経験値無効")) return;
    for (Unit* partner : partners) {
        if (partner) partner->CurrentForm().GetExp(&target, situation, u"パートナー");
    }
}

Earnings Earn(Unit& user, const std::vector<Unit*>& targets, const std::vector<Unit*>& partners) {
    Earnings earned;
    for (Unit* each : targets) {
        Unit& target = each->CurrentForm();
        earned.lastTarget = &target;
        if (!user.IsEnemy(target)) continue;
        if (target.Status == UnitStatus::Destroyed) {
            earned.experience += user.GetExp(&target, u"破壊", u"マップ");
            TeachPartners(partners, target, u"破壊");
            const int money = MoneyForDestroying(user, target);
            Qel::IncrMoney(money);
            earned.lastMoney = money;
        } else {
            earned.experience += user.GetExp(&target, u"攻撃", u"マップ");
            TeachPartners(partners, target, u"攻撃");
        }
    }
    return earned;
}

// Compares the pilot's present skills with the snapshot by name. One that was absent is told as
// learned, and one already there is told only when its base level rose, with the old shown name
// before the new. Each entry starts with ";" so that it can be appended straight to the level-up
// sentence.
Text NewSkills(Pilot& pilot, const RewardSnapshot& before) {
    Text text;
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        const Text name = pilot.Skill(i);
        const Text shown = pilot.SkillName(i);
        if (shown.find(u"非表示") != Text::npos || IsUnreportedSkill(name)) continue;
        const RewardSnapshot::Skill* old = FindSkill(before, name);
        if (!old) {
            text += Concat(u";", shown, u"を習得。");
        } else if (pilot.SkillLevel(i, u"基本値") > old->baseLevel) {
            text += Concat(u";", old->shownName, u" => ", shown, u"。");
        }
    }
    return text;
}

Text NewSpecialPowers(Pilot& pilot, const RewardSnapshot& before) {
    // The count is compared first, so the surrounding words are not built when no power was added.
    if (pilot.CountSpecialPower() <= static_cast<int>(before.specialPowers.size())) return {};
    Text text = u";スペシャルパワー";
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        const Text name = pilot.SpecialPower(i);
        if (!Contains(before.specialPowers, name)) text += Concat(u"「", name, u"」");
    }
    return text + u"を習得。";
}

void ReportLevelUp(Unit& user, Pilot& pilot, int experience, const RewardSnapshot& before) {
    // The animation takes precedence, and the special effect plays only when no animation is
    // defined.
    if (IsAnimationDefined(user, u"レベルアップ")) {
        PlayAnimation(user, u"レベルアップ");
    } else if (IsSpecialEffectDefined(user, u"レベルアップ")) {
        SpecialEffect(user, u"レベルアップ");
    }
    if (IsMessageDefined(user, u"レベルアップ")) PilotMessage(user, u"レベルアップ");
    Text text = Concat(pilot.Nickname(), u"は", experience, u"の経験値を獲得し、", u"レベル[", pilot.Level(),
                       u"]にレベルアップ。");
    text += NewSkills(pilot, before);
    text += NewSpecialPowers(pilot, before);
    GUI::DisplaySysMessage(text);
    Event::HandleEvent(u"レベルアップ", {pilot.ID});
    // When the event has ended the stage, the update below is skipped and the flag is left for the
    // caller.
    if (Qel::IsScenarioFinished) return;
    Pilots::UpdateSupportMod(&user);
}

void Report(Unit& user, const Earnings& earned, const RewardSnapshot& before) {
    // The amount told is the change in funds since the snapshot, not the sum of the single
    // payments.
    if (Qel::Money > before.money) {
        GUI::DisplaySysMessage(
            Concat(Qel::Money - before.money, u"の", Expression::Term(u"資金", earned.lastTarget), u"を得た。"));
    }
    if (user.CountPilot() == 0) return;
    Pilot& pilot = *user.MainPilot();
    // hasPilot matters because a snapshot taken with nobody aboard has level 0, which would make
    // any later pilot seem to have levelled up. The level-up message already names the experience,
    // hence the else.
    if (before.hasPilot && pilot.Level() > before.level) {
        ReportLevelUp(user, pilot, earned.experience, before);
    } else if (earned.experience > 0) {
        GUI::DisplaySysMessage(Concat(pilot.Nickname(), u"は", earned.experience, u"の経験値を得た。"));
    }
}

}  // namespace

RewardSnapshot TakeRewardSnapshot(Unit& user) {
    RewardSnapshot snapshot;
    snapshot.money = Qel::Money;
    // With nobody aboard only the funds are recorded, and the pilot's fields keep their defaults.
    if (user.CountPilot() == 0) return snapshot;
    Pilot& pilot = *user.MainPilot();
    snapshot.hasPilot = true;
    snapshot.level = pilot.Level();
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) snapshot.specialPowers.push_back(pilot.SpecialPower(i));
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        // The shown name is stored as well, since NewSkills prints the old one beside the new
        // after a rise.
        snapshot.skills.push_back({pilot.Skill(i), pilot.SkillLevel(i, u"基本値"), pilot.SkillName(i)});
    }
    return snapshot;
}

int MoneyForDestroying(Unit& user, Unit& destroyed) {
    int money = destroyed.Value() / 2;
    const bool boosted = user.IsUnderSpecialPowerEffect(u"獲得資金増加");
    if (boosted) money = Capped(money * (1 + 0.1 * user.SpecialPowerEffectLevel(u"獲得資金増加")));
    // The skill stacks on the special power only under "収得効果重複". A value of 5001 halves to 2500;
    // the power at level 5 makes that 3750, and the skill at level 5 on top of it makes 5625.
    if (user.IsSkillAvailable(u"資金獲得") && (!boosted || Expression::IsOptionDefined(u"収得効果重複"))) {
        money = Capped(money * (10 + user.SkillLevel(u"資金獲得", 5)) / 10);
    }
    return money;
}

int GiveMapAttackRewards(Unit& user, const std::vector<Unit*>& targets, const std::vector<Unit*>& partners,
                         const RewardSnapshot& before) {
    const Earnings earned = Earn(user, targets, partners);
    Report(user, earned, before);
    return earned.lastMoney;
}

}  // namespace qel
