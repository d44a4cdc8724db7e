/*
 * Turns one skill of a pilot, already read into a SkillQuestion, into the sentence or two that
 * explain it to the player. SkillKindText looks up the kind in an index built from one table and
 * calls the composer found there; a kind without a row gives no value, and SkillHelpMessage then
 * turns to the scenario's own explanations. The composers are plain functions that work out their
 * figures from the level, the data words, the pilot and the scenario's options at the moment of
 * the call. The unit in the question may be null, so composers test it before asking it anything.
 * A ";" inside a text starts a new line.
 */
#include "status/help/skill_texts.h"

#include <algorithm>
#include <unordered_map>

#include "base/lists.h"
#include "status/help/skill_help_figures.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

using namespace Figures;
using Compose = Text (*)(const SkillQuestion&);

// Passes a null unit on deliberately: Term then yields the global word.
Text T(const SkillQuestion& q, TextView word) { return Term(word, q.unit); }
/// The name this pilot gives a related skill.
Text K(const SkillQuestion& q, TextView kind) { return q.pilot.SkillName0(Text{kind}); }
// Nothing is remembered between calls, so a text follows the option as it stands now.
bool Option(TextView name) { return Expression::IsOptionDefined(name); }
// The level comes unrounded and may be fractional or negative; composers multiply first and round
// afterwards, so half levels still count.
double L(const SkillQuestion& q) { return q.level; }
Text HitAndDodge(const SkillQuestion& q) { return Concat(T(q, u"命中"), u"・", T(q, u"回避")); }
// Composers that list words start at 2 and run up to and including LLength.
Text Word(const SkillQuestion& q, int i) { return Text{LIndex(q.data, i)}; }

/// "に +3" for a bonus, "に -3" for a malus.
Text Bonus(const SkillQuestion& q, int amount) { return Concat(L(q) < 0 ? u"に " : u"に +", Figure(amount)); }
/// Ten percent a level, told as a decrease with the amount made positive below level 0.
Text TenPercent(const SkillQuestion& q, TextView increase, TextView decrease) {
    // The sign chooses the phrase and the figure stays positive: level 2 reads 20 with `increase`,
    // level -1.5 reads 15 with `decrease`.
    return L(q) >= 0 ? Concat(Figure(10 * L(q)), increase) : Concat(Figure(-10 * L(q)), decrease);
}
Text TenPercentSpaced(const SkillQuestion& q) { return TenPercent(q, u"% 増加する。", u"% 減少する。"); }
/// A plus sign only for an amount that is not negative.
Text MoraleChange(double threshold, double level, int amount) {
    // The level is compared, not the amount, so the threshold must be the level at which the
    // caller's amount reaches 0. A negative figure brings its own minus.
    return Concat(level >= threshold ? u"+" : u"", Figure(amount));
}

// The division by 16 drops the fraction: level 3 gives 300 / 16 = 18, level 16 gives 100. Nothing
// caps the figure at 100 here.
Text ChanceOf(const SkillQuestion& q) { return Figure(Chance(L(q))); }

// Chances from the level.

Text Alias(const SkillQuestion& q) { return Concat(ChanceOf(q), u"% の確率で分身し、攻撃を回避する。"); }
Text Parry(const SkillQuestion& q) {
    return Concat(u"格闘武器(武)、突進技(突)、実弾攻撃(実)による攻撃を ", ChanceOf(q),
                  u"% の確率で切り払って回避する。");
}
Text Intercept(const SkillQuestion& q) {
    return Concat(u"実弾攻撃(実)による攻撃を ", ChanceOf(q), u"% の確率で迎撃する。");
}
Text ShieldGuard(const SkillQuestion& q) {
    // With a shield the level no longer sets a chance but the damage taken off: level 3 gives 100
    // * 3 + 400 = 700. A null unit takes the chance wording below.
    if (q.unit && q.unit->IsFeatureAvailable(u"盾"))
        return Concat(u"シールド防御を行い、ダメージを", Figure(Rounded(100 * L(q) + 400)), u"減少させる。");
    return Concat(ChanceOf(q), u"% の確率でシールド防御を行う。");
}
Text Revival(const SkillQuestion& q) {
    return Concat(T(q, u"ＨＰ"), u"が０になった時に", ChanceOf(q), u"%の確率で復活する。");
}
Text Foresight(const SkillQuestion& q) {
    return Concat(ChanceOf(q), u"%の確率で", u"反撃がカウンター攻撃になり、相手の攻撃に先制して反撃を行う。");
}
Text Reattack(const SkillQuestion& q) {
    return Concat(u"自分の攻撃の直後に ", ChanceOf(q), u"% の確率で再攻撃を行う。", u"ただしパイロットの",
                  T(q, u"反応"), u"が相手を下回る場合、確率は半減。");
}

// Hit and evasion bonuses.

Text SenseBonus(const SkillQuestion& q, TextView end) {
    // Level 0 and below need their own case, since the formula would still give +3 at level 0.
    // Level 4 gives 2 * 4 + 3 = 11.
    if (L(q) <= 0) return Concat(HitAndDodge(q), u"に +0 の修正を与える。", end);
    return Concat(HitAndDodge(q), u"に +", Figure(Rounded(2 * L(q) + 3)), u" の修正を与える。", end);
}
Text RangeExtension(const SkillQuestion& q) {
    // Up to level 3 a quarter of the level is no whole step, so the sentence is left out. The
    // empty result tells SuperSense to leave out the line break too. Level 9 gives 9 / 4 = 2.
    if (L(q) <= 3) return {};
    return Concat(u"思念誘導攻撃(サ)の射程を", QuotientFigure(Rounded(L(q)), 4), u"だけ延長する。");
}
Text SuperSense(const SkillQuestion& q) {
    const Text range = RangeExtension(q);
    // The ";" is added only when a second sentence follows, or the text would end in an empty
    // line.
    return Concat(SenseBonus(q, u""), range.empty() ? u"" : u";", range);
}
Text EnhancedSense(const SkillQuestion& q) {
    // Here a sentence always follows, so the break is passed as the ending of the bonus sentence.
    // The range sentence, when there is one, shares its line with the SP sentence.
    return Concat(SenseBonus(q, u";"), RangeExtension(q), u"精神不安定により", T(q, u"ＳＰ"), u"消費量が20%増加する");
}
Text Telekinesis(const SkillQuestion& q) { return SenseBonus(q, u""); }
Text Cyborg(const SkillQuestion& q) { return Concat(HitAndDodge(q), u"に +5 の修正を与える。"); }
Text Enlightenment(const SkillQuestion& q) { return Concat(HitAndDodge(q), u"に +10 の修正を与える。"); }
Text HyperReaction(const SkillQuestion& q) {
    // The plus is written out only for a level of 0 or more; below that Figure supplies the minus.
    // Level -2 reads -4.
    return Concat(HitAndDodge(q), u"・", T(q, u"ＣＴ率"), L(q) < 0 ? u"にそれぞれ " : u"にそれぞれ +",
                  Figure(Rounded(2 * L(q))), u" の修正を与える。");
}
Text Psychic(const SkillQuestion& q) {
    // Only the attack power grows with the level, by 100 each; the +5 and the 20% are the same at
    // each level.
    return Concat(HitAndDodge(q), u"・", T(q, u"ＣＴ率"), u"にそれぞれ +5。;", u"サイキック攻撃(超)の攻撃力に +",
                  Figure(Rounded(100 * L(q))), u"。;", T(q, u"ＳＰ"), u"消費量を20%削減する。");
}

// Support and command.

Text StatisticSupport(const SkillQuestion& q) {
    // The statistic is cut out of the kind itself, "命中サポート" giving "命中", so one composer serves
    // every row of that form. The word left must be one that Term can name.
    const TextView statistic = Before(q.kind, u"サポート");
    // Bonus takes its sign from the level and its amount from here: level 3 reads "に +6", level -3
    // reads "に -6".
    return Concat(u"自分がサポートパイロットの時にメインパイロットの", T(q, statistic), Bonus(q, Rounded(2 * L(q))),
                  u"。");
}
Text Support(const SkillQuestion& q) {
    return Concat(u"自分がサポートパイロットの時にメインパイロットの", HitAndDodge(q), Bonus(q, Rounded(3 * L(q))),
                  u"。");
}
Text WideSupport(const SkillQuestion& q) {
    return Concat(u"半径２マス以内にいる味方パイロットの", HitAndDodge(q), Bonus(q, Rounded(5 * L(q))), u"。");
}
// The range is asked of the pilot rather than worked out from the level, and widened to suit the
// full-width text.
Text CommandRange(const SkillQuestion& q) { return WideFigure(q.pilot.CommandRange()); }
Text Command(const SkillQuestion& q) {
    return Concat(u"半径", CommandRange(q), u"マス以内にいる味方ザコ・汎用及び階級所有パイロットの", HitAndDodge(q),
                  Bonus(q, Rounded(5 * L(q))), u"。");
}
Text Rank(const SkillQuestion& q) {
    Text text;
    // When the displayed name already shows "階級Lv" the player can read the level there; under
    // another name a first line states it.
    if (!Contains(q.nameWithLevel, u"階級Lv"))
        text = Concat(u"階級レベル", WideFigure(Rounded(L(q))), u"に相当する。;");
    return Concat(text, u"半径", CommandRange(q), u"マス以内にいるザコ及び階級所有パイロットに指揮効果を与える。");
}
Text Team(const SkillQuestion& q) {
    // The whole data string is the team's name, not a list of words.
    return Concat(q.data, u"に所属する。", u"同じ", q.data, u"のユニットに対してのみ援護や指揮を行う。");
}

// Counts per turn and counters.

Text Count(const SkillQuestion& q) { return Figure(Rounded(L(q))); }
Text Cover(const SkillQuestion& q) {
    return Concat(u"隣接するユニットにサポートアタックとサポートガードを", u"１ターンにそれぞれ", Count(q),
                  u"回行う。");
}
Text CoverAttack(const SkillQuestion& q) {
    return Concat(u"隣接するユニットにサポートアタックを１ターンに", Count(q), u"回行う。");
}
Text CoverGuard(const SkillQuestion& q) {
    return Concat(u"隣接するユニットにサポートガードを１ターンに", Count(q), u"回行う。");
}
Text Leadership(const SkillQuestion& q) {
    return Concat(u"自分から攻撃をかけた場合、", u"サポートアタックが同時援護攻撃に変更される。;", u"（１ターンに ",
                  Count(q), u"回）");
}
Text Counter(const SkillQuestion& q) {
    return Concat(u"１ターンに ", Count(q), u"回", u"反撃がカウンター攻撃になり、相手の攻撃に先制して反撃を行う。");
}
Text FirstStrike(const SkillQuestion& q) {
    // Only data of exactly two words carries a threshold, in the second; otherwise 120 is told.
    const Text threshold =
        LLength(q.data) == 2 ? Concat(u"が", Word(q, 2), u"以上で発動。") : Text{u"が120以上で発動。"};
    return Concat(u"パイロットの", T(q, u"気力"), threshold,
                  u"反撃が必ずカウンター攻撃になり、相手の攻撃に先制して反撃を行う。");
}

// Percentages of ten per level.

Text Bounty(const SkillQuestion& q) {
    // A skill written without a level stands for 50%, which the formula of ten percent a level
    // would not give. A written level 2 reads 20%.
    const Text amount = q.levelGiven ? Concat(u"が ", TenPercentSpaced(q)) : Text{u"が 50% 増加する。"};
    // Money is named by the global word even when a unit is at hand.
    return Concat(u"敵を倒した時に得られる", Term(u"資金", nullptr), amount);
}
Text Talent(const SkillQuestion& q) {
    // As with the bounty, an unwritten level means 50%, so levelGiven must be tested before the
    // level is used.
    if (!q.levelGiven) return u"入手する経験値が50%増加する。";
    return Concat(u"入手する経験値が ", TenPercentSpaced(q));
}
Text SyncGrowth(const SkillQuestion& q) { return Concat(K(q, u"同調率"), u"の成長率が ", TenPercentSpaced(q)); }
Text PlanaGrowth(const SkillQuestion& q) { return Concat(K(q, u"霊力"), u"の成長率が ", TenPercentSpaced(q)); }
Text Hunter(const SkillQuestion& q) {
    Text text = u"ターゲットが";
    // The first word is skipped. Only the third is joined by "や", so data "X A B C" reads
    // "ターゲットが、AやB、Cである場合".
    for (int i = 2; i <= LLength(q.data); ++i) text += Concat(i == 3 ? u"や" : u"、", Word(q, i));
    return Concat(text, u"である場合、ターゲットに与えるダメージが", TenPercent(q, u"%増加する。", u"%減少する。"));
}
Text CheapPowers(const SkillQuestion& q) {
    Text text = T(q, u"スペシャルパワー");
    for (int i = 2; i <= LLength(q.data); ++i) text += Concat(u"「", Word(q, i), u"」");
    // The two phrases change places here: a positive level makes powers cheaper, so level 1 reads
    // "10%減少する" and level -1 reads "10%増加する".
    return Concat(text, u"の", T(q, u"ＳＰ"), u"消費量が", TenPercent(q, u"%減少する。", u"%増加する。"));
}
Text Repair(const SkillQuestion& q) {
    return Concat(u"修理装置や回復", T(q, u"アビリティ"), u"を使った際の", T(q, u"ＨＰ"), u"回復量が ",
                  TenPercentSpaced(q));
}
Text Supply(const SkillQuestion& q) {
    // Supplying after a move is a gain only where the scenario forbids it to others, so the
    // sentence depends on that option.
    const TextView afterMove = Option(u"移動後補給不可") ? u"移動後に補給装置を使用できるようになる。また、" : u"";
    return Concat(afterMove, u"補給", T(q, u"アビリティ"), u"を使った際の", T(q, u"ＥＮ"), u"回復量が ",
                  TenPercentSpaced(q));
}

// Growth at level-up.

Text Growth(const SkillQuestion& q, TextView statistic, double increase) {
    // `increase` is the new total per level-up, not an addition to the usual growth, so callers
    // add the base amount themselves.
    return Concat(u"レベルアップ時の", T(q, statistic), u"の増加量が", Figure(increase), u"になる。");
}
// The base is 1, or 0.5 under the option: level 1 gives 2 or 1.5. Both attack statistics go
// through here, so they cannot drift apart.
double AttackGrowth(const SkillQuestion& q) { return L(q) + (Option(u"攻撃力低成長") ? 0.5 : 1); }
Text InfightGrowth(const SkillQuestion& q) { return Growth(q, u"格闘", AttackGrowth(q)); }
Text ShootingGrowth(const SkillQuestion& q) {
    // A pilot with mana sees the same statistic under the word for magic.
    return Growth(q, q.pilot.HasMana() ? u"魔力" : u"射撃", AttackGrowth(q));
}
// Hit and evasion start from a base of 2, where technique and reaction below start from 1: level 1
// gives 3 here and 2 there.
Text HitGrowth(const SkillQuestion& q) { return Growth(q, u"命中", L(q) + 2); }
Text DodgeGrowth(const SkillQuestion& q) { return Growth(q, u"回避", L(q) + 2); }
Text TechniqueGrowth(const SkillQuestion& q) { return Growth(q, u"技量", L(q) + 1); }
Text IntuitionGrowth(const SkillQuestion& q) { return Growth(q, u"反応", L(q) + 1); }
Text DefenseGrowth(const SkillQuestion& q) { return Growth(q, u"防御", L(q) + (Option(u"防御力低成長") ? 0.5 : 1)); }

// Special powers and SP.

Text SlowSP(const SkillQuestion& q) {
    return Concat(u"レベルアップ時の最大", T(q, u"ＳＰ"), u"の増加量が通常の半分に減少する。");
}
Text FastSP(const SkillQuestion& q) {
    return Concat(u"レベルアップ時の最大", T(q, u"ＳＰ"), u"の増加量が通常の1.5倍に増加する。");
}
Text SPRecovery(const SkillQuestion& q) {
    // The fraction is dropped before the text is made: a pilot of level 20 recovers 20 / 8 + 5 =
    // 7.
    const int recovered = q.pilot.Level() / 8 + 5;
    return Concat(u"毎ターン", T(q, u"ＳＰ"), u"がパイロットレベル/8+5回復する(+", Figure(recovered), u")。");
}
Text Concentration(const SkillQuestion& q) {
    const Text sp = T(q, u"ＳＰ");
    // A fifth and a tenth stand for the 20% and 10% in the sentence, fractions dropped: a maximum
    // of 87 gives 17 and 8.
    return Concat(sp, u"が最大", sp, u"の20%未満(", QuotientFigure(q.pilot.MaxSP(), 5), u"未満)の場合、",
                  u"ターン開始時に", sp, u"が最大", sp, u"の10%分回復する(+", QuotientFigure(q.pilot.MaxSP(), 10),
                  u")。");
}
Text Focus(const SkillQuestion& q) {
    return Concat(T(q, u"スペシャルパワー"), u"の", T(q, u"ＳＰ"), u"消費量が元の80%に減少する。");
}
Text AutoPower(const SkillQuestion& q) {
    // The data is read out of order: the third word is the morale needed, the second the power
    // cast.
    return Concat(T(q, u"気力"), u"が", Word(q, 3), u"以上で発動し、", u"毎ターン最初に「", Word(q, 2),
                  u"」が自動でかかる。", u"（", T(q, u"ＳＰ"), u"は消費しない）");
}

// Thresholds of HP.

Text LowHP(const SkillQuestion& q, TextView fraction) {
    // The closing ";" puts the condition on a line of its own, so callers append the effect
    // directly.
    return Concat(T(q, u"ＨＰ"), u"が最大", T(q, u"ＨＰ"), fraction, u"以下の時に発動。;");
}
Text LastStand(const SkillQuestion& q) {
    return Concat(LowHP(q, u"の1/4"), u"命中＆回避 +30%、クリティカル発生率 +50%。");
}
Text SuperLastStand(const SkillQuestion& q) {
    return Concat(LowHP(q, u"の1/4"), u"命中＆回避 +50%、クリティカル発生率 +50%。");
}
Text Resolve(const SkillQuestion& q) {
    // The option lowers the multiplier the text must quote, from 1.2 times to a rise of 10%.
    return Concat(LowHP(q, u"の1/4"), Option(u"ダメージ倍率低下") ? u"攻撃力10%アップ、クリティカル発生率 +50%。"
                                                                  : u"攻撃力1.2倍、クリティカル発生率 +50%。");
}
Text Tenacity(const SkillQuestion& q) { return Concat(LowHP(q, u"の1/2"), u"損傷率に応じて防御力が増加する。"); }
Text Comeback(const SkillQuestion& q) {
    const Text pools = Concat(T(q, u"ＳＰ"), u"、", T(q, u"ＨＰ"), u"、", T(q, u"ＥＮ"));
    return Concat(pools, u"の全てが最大値の20%以下になると毎ターン最初に発動。", pools, u"が全快する。");
}

// Morale.

Text DamagedMorale(const SkillQuestion& q) {
    // The amount is one more than the level, so it reaches 0 at level -1, and that is the
    // threshold passed. Level 0 reads +1, level -2 reads -1.
    return Concat(u"ダメージを受けた際に", T(q, u"気力"), MoraleChange(-1, L(q), Rounded(L(q) + 1)), u"。");
}
Text HitMorale(const SkillQuestion& q) {
    // Here the amount is the level itself, so the plus begins at 0.
    return Concat(u"攻撃を命中させた際に", T(q, u"気力"), MoraleChange(0, L(q), Rounded(L(q))),
                  u"。(マップ攻撃は例外)");
}
Text MissMorale(const SkillQuestion& q) {
    return Concat(u"攻撃を外してしまった際に", T(q, u"気力"), MoraleChange(0, L(q), Rounded(L(q))),
                  u"。(マップ攻撃は例外)");
}
Text DodgeMorale(const SkillQuestion& q) {
    return Concat(u"攻撃を回避した際に", T(q, u"気力"), MoraleChange(0, L(q), Rounded(L(q))), u"。");
}
Text FightingSpirit(const SkillQuestion& q) {
    // A pilot whose lowest morale lies above 100 starts from that value, so the figures below need
    // it. It is held within 16 bits.
    const int lowest = std::clamp(q.pilot.MinMorale(), -32768, 32767);
    // Asked of the pilot by the kind's own name rather than read from q.levelGiven.
    const bool explicitLevel = q.pilot.IsSkillLevelSpecified(Text{u"闘争本能"});
    const TextView direction = L(q) < 0 ? u"に減少する。" : u"に増加する。";
    Text ending;
    // From a base of 100, a written level 3 reads 115, and no written level reads 105. With a
    // lowest morale of 110 the base is 110, and level 3 reads 125.
    if (lowest <= 100)
        ending = explicitLevel ? Concat(u"が", Figure(100 + 5 * L(q)), direction) : Text{u"が105に増加する。"};
    else
        ending = Concat(u"が", Figure(lowest + 5 * L(q)), explicitLevel ? direction : u"に増加する。");
    return Concat(u"出撃時の", T(q, u"気力"), ending);
}
Text Potential(const SkillQuestion& q) {
    return Concat(T(q, u"気力"), Option(u"ダメージ倍率低下") ? u"130以上で発動し、ダメージを 20% 増加させる。"
                                                             : u"130以上で発動し、ダメージを 25% 増加させる。");
}
Text MoraleBound(const SkillQuestion& q, TextView bound, int unset) {
    // Level 0 means that no bound was set, and the caller's default is told. Negative levels are
    // raised to 0 after rounding, so -10 reads 0, not the default.
    const int value = L(q) == 0 ? unset : std::max(Rounded(L(q)), 0);
    return Concat(T(q, u"気力"), bound, Figure(value), u"になる。");
}
// The limits 150 and 50 apply only to a skill at level 0.
Text MoraleCeiling(const SkillQuestion& q) { return MoraleBound(q, u"の上限が", 150); }
Text MoraleFloor(const SkillQuestion& q) { return MoraleBound(q, u"の下限が", 50); }

// EN cost of techniques.

int TechniqueSaving(double level) {
    // Tested first because the table ends at level 9; level 10 and above share one value.
    if (level >= 10) return 70;
    // Entry n - 1 belongs to level n: level 5 saves 40, level 1 saves 0. From level 7 the steps
    // shrink from ten to five.
    constexpr int kSavings[] = {0, 10, 20, 30, 40, 50, 55, 60, 65};
    // The comparison is exact, so a level between two whole numbers, or below 1, leaves the loop
    // without a match and gives 0.
    for (int whole = 1; whole <= 9; ++whole)
        if (level == whole) return kSavings[whole - 1];
    return 0;
}
Text Technique(const SkillQuestion& q, TextView attribute) {
    // The saving covers two groups: what bears the attribute, and what requires this skill, which
    // is named as the pilot knows it.
    return Concat(attribute, u"属性を持つ武装・", T(q, u"アビリティ"), u"及び必要技能が", q.name, u"の武装・",
                  T(q, u"アビリティ"), u"の消費", T(q, u"ＥＮ"), u"を", Figure(TechniqueSaving(L(q))),
                  u"%減少させる。");
}
Text Spell(const SkillQuestion& q) { return Technique(q, u"術"); }
Text Feat(const SkillQuestion& q) { return Technique(q, u"技"); }

// Other kinds.

Text Aura(const SkillQuestion& q) {
    const Unit* u = q.unit;
    // The null test must come first. The general barrier feature counts only when the unit
    // displays it as "オーラバリア"; another barrier is not strengthened by this skill.
    const bool auraBarrier = u && u->IsFeatureAvailable(u"バリア") && u->FeatureName0(u"バリア") == u"オーラバリア";
    Text text = auraBarrier ? Concat(u"オーラ技「オ」の攻撃力と",
                                     u->IsFeatureAvailable(u"オーラバリア") ? u->FeatureName0(u"オーラバリア") : Text{},
                                     u"の強度に")
                            : Text{u"オーラ技「オ」の攻撃力の強度に"};
    // The same figure ends either opening: level 3 gives 300.
    text += Concat(Figure(Rounded(100 * L(q))), u"の修正を与える。");
    // The gains in the unit's own values depend on the converter, so they are told only for a unit
    // that has it.
    if (u && u->IsFeatureAvailable(u"オーラ変換器"))
        text += Concat(u"また、", T(q, u"ＨＰ"), u"、", T(q, u"ＥＮ"), u"、", T(q, u"装甲"), u"、", T(q, u"運動性"),
                       u"がレベルに合わせてそれぞれ増加する。");
    return text;
}
Text Sync(const SkillQuestion& q) {
    // A unit that is itself a hero has no machine to tune in to, so the wording changes; without a
    // unit the machine wording is used.
    return Concat(q.unit && q.unit->IsHero() ? u"同調により" : u"機体に同調し", T(q, u"運動性"),
                  u"・攻撃力を強化する。");
}
Text Plana(const SkillQuestion& q) {
    return Concat(u"現在の", q.name, u"値にあわせて", T(q, u"ＨＰ"), u"・", T(q, u"ＥＮ"), u"・", T(q, u"装甲"), u"・",
                  T(q, u"移動力"), u"を強化する。");
}
// The ability cancelled is called by this pilot's name for it, which a scenario may have changed.
Text Purify(const SkillQuestion& q) { return Concat(u"浄化技(浄)を使うことで敵の", K(q, u"再生"), u"能力を無効化。"); }
Text Endurance(const SkillQuestion& q) {
    // Below level 0 the factor is turned round so the figure stays positive beside the verb: level
    // -2 reads "10%減少", level 3 reads "15%増加".
    const Text change = L(q) < 0 ? Concat(Figure(Rounded(-5 * L(q))), u"%減少させる。")
                                 : Concat(Figure(Rounded(5 * L(q))), u"%増加させる。");
    return Concat(u"ダメージ計算の際に", T(q, u"装甲"), u"を", change);
}
Text Tactics(const SkillQuestion& q) {
    // The bracket keeps the sign: level 2 reads "(+20)", while level -2 reads "(-20)", its minus
    // coming from the figure.
    return Concat(u"思考パターン決定の際に用いられる", T(q, u"技量"),
                  L(q) < 0 ? u"初期値がレベル×10減少(" : u"初期値がレベル×10増加(+", Figure(Rounded(10 * L(q))),
                  u")。");
}
Text Favourite(const SkillQuestion& q, TextView change) {
    // The whole data string is quoted as the attributes, unsplit. Speciality and Weakness share
    // the figures and differ only in `change`.
    return Concat(u"「", q.data, u"」属性を持つ武器・", T(q, u"アビリティ"), u"によるダメージ・効果量が 20% ", change,
                  u"。", u"また、", T(q, u"アビリティ"), u"の継続時間が 40% ", change, u"。");
}
Text Speciality(const SkillQuestion& q) { return Favourite(q, u"増加"); }
Text Weakness(const SkillQuestion& q) { return Favourite(q, u"減少"); }
Text Skirmish(const SkillQuestion& q) {
    return Concat(u"移動後使用可能な武器・", T(q, u"アビリティ"), u"を使った後に、残った移動力を使って移動できる。");
}
Text TwoActions(const SkillQuestion&) { return u"１ターンに２回、行動が可能になる。"; }
Text SlowGrowth(const SkillQuestion&) { return u"入手する経験値が半減する。"; }

// Ties an exact skill kind to the function that explains it. A new kind needs nothing but a
// composer and a row.
struct KindRow {
    TextView kind;
    Compose compose;
};

// Several kinds may share a composer, as 再生 and 英雄 do. The order does not affect the look-up, but
// ExplainedSkillKinds hands it on to its callers.
constexpr KindRow kKinds[] = {
    {u"分身", Alias},
    {u"切り払い", Parry},
    {u"迎撃", Intercept},
    {u"Ｓ防御", ShieldGuard},
    {u"再生", Revival},
    {u"英雄", Revival},
    {u"先読み", Foresight},
    {u"再攻撃", Reattack},
    {u"超感覚", SuperSense},
    {u"知覚強化", EnhancedSense},
    {u"念力", Telekinesis},
    {u"サイボーグ", Cyborg},
    {u"悟り", Enlightenment},
    {u"超反応", HyperReaction},
    {u"超能力", Psychic},
    {u"格闘サポート", StatisticSupport},
    {u"射撃サポート", StatisticSupport},
    {u"魔力サポート", StatisticSupport},
    {u"命中サポート", StatisticSupport},
    {u"回避サポート", StatisticSupport},
    {u"技量サポート", StatisticSupport},
    {u"反応サポート", StatisticSupport},
    {u"サポート", Support},
    {u"広域サポート", WideSupport},
    {u"指揮", Command},
    {u"階級", Rank},
    {u"チーム", Team},
    {u"援護", Cover},
    {u"援護攻撃", CoverAttack},
    {u"援護防御", CoverGuard},
    {u"統率", Leadership},
    {u"カウンター", Counter},
    {u"先手必勝", FirstStrike},
    {u"資金獲得", Bounty},
    {u"素質", Talent},
    {u"同調率成長", SyncGrowth},
    {u"霊力成長", PlanaGrowth},
    {u"ハンター", Hunter},
    {u"ＳＰ消費減少", CheapPowers},
    {u"修理", Repair},
    {u"補給", Supply},
    {u"格闘成長", InfightGrowth},
    {u"射撃成長", ShootingGrowth},
    {u"命中成長", HitGrowth},
    {u"回避成長", DodgeGrowth},
    {u"技量成長", TechniqueGrowth},
    {u"反応成長", IntuitionGrowth},
    {u"防御成長", DefenseGrowth},
    {u"ＳＰ低成長", SlowSP},
    {u"ＳＰ高成長", FastSP},
    {u"ＳＰ回復", SPRecovery},
    {u"精神統一", Concentration},
    {u"集中力", Focus},
    {u"スペシャルパワー自動発動", AutoPower},
    {u"底力", LastStand},
    {u"超底力", SuperLastStand},
    {u"覚悟", Resolve},
    {u"不屈", Tenacity},
    {u"起死回生", Comeback},
    {u"損傷時気力増加", DamagedMorale},
    {u"命中時気力増加", HitMorale},
    {u"失敗時気力増加", MissMorale},
    {u"回避時気力増加", DodgeMorale},
    {u"闘争本能", FightingSpirit},
    {u"潜在力開放", Potential},
    {u"気力上限", MoraleCeiling},
    {u"気力下限", MoraleFloor},
    {u"術", Spell},
    {u"技", Feat},
    {u"オーラ", Aura},
    {u"同調率", Sync},
    {u"霊力", Plana},
    {u"浄化", Purify},
    {u"耐久", Endurance},
    {u"戦術", Tactics},
    {u"得意技", Speciality},
    {u"不得手", Weakness},
    {u"遊撃", Skirmish},
    {u"２回行動", TwoActions},
    {u"遅成長", SlowGrowth},
};

const std::unordered_map<TextView, Compose>& KindIndex() {
    // Built once, at the first request, and only read afterwards. The keys are views of string
    // literals, so they outlive the map.
    static const auto index = [] {
        std::unordered_map<TextView, Compose> built;
        // If a kind stood in the table twice, emplace would keep the first row.
        for (const KindRow& row : kKinds) built.emplace(row.kind, row.compose);
        return built;
    }();
    return index;
}

}  // namespace

// No value means that the kind has no row, which differs from a composer's text: SkillHelpMessage
// then requires an explanation by the scenario and otherwise shows nothing.
std::optional<Text> SkillKindText(const SkillQuestion& q) {
    const auto found = KindIndex().find(q.kind);
    if (found == KindIndex().end()) return std::nullopt;
    return found->second(q);
}

// Lists the kinds in table order, as views of literals that stay valid for the whole run.
std::vector<TextView> ExplainedSkillKinds() {
    std::vector<TextView> kinds;
    for (const KindRow& row : kKinds) kinds.push_back(row.kind);
    return kinds;
}

}  // namespace qel::Help
