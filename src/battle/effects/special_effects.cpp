// The special effects of a hit: one row per effect word, tried in a fixed order, each with its own
// die. The die is drawn before anything else is looked at, so that a replayed battle draws the
// same numbers whatever the weapon carries.
#include "base/dice.h"
#include "base/numbers.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_context.h"
#include "battle/effects/hit_effects.h"
#include "rules/shot.h"
#include "script/expression.h"
#include "support/game_state.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {

// An explicit level replaces the default even when it is lower: with a default of 3, a written
// level of 1 gives 1 turn. The element effects pass the prefix and the element joined together, so
// the level is looked up for the pair.
int HitContext::Turns(TextView attribute, int defaultTurns) const {
    if (!attacker.IsWeaponLevelSpecified(w, attribute)) return defaultTurns;
    return RoundToInt(attacker.WeaponLevel(w, attribute));
}

// Both strings belong to the caller of CauseEffect, so effects accumulate in the order they take
// hold. CauseEffect detects success by the growth of `criticalType`, so an effect passed an empty
// word would not count.
void HitContext::Took(TextView sentence, TextView word) {
    msg += sentence;
    criticalType += word;
}

namespace {

/// Whose name opens the sentence.
enum class Named { Unit, Pilot, UnitNoBracket, PilotNoBracket };
/// When the row draws its die.
enum class Drawn { Always, UnlessSelf, UnlessMechanical };
/// What the row does once it has taken hold.
enum class After { GoOn, EndsTheHit };

// Declared ahead because the Action signature mentions the row while the row itself holds an
// Action.
struct EffectRow;
using Test = bool (*)(HitContext& hit);
using Action = After (*)(HitContext& hit, const EffectRow& row);

// The table fills this struct with designated initialisers, which C++ requires in declaration
// order, so moving a field here means reordering the rows that name it. Fields a row leaves out
// keep their defaults.
struct EffectRow {
    TextView attribute;
    Action action;
    // An extra condition on the target; null means none. It runs after the die is spent, so
    // failing it does not shift the numbers drawn by later rows.
    Test holds = nullptr;
    // Unlike `holds`, a row ruled out here consumes no die at all, which changes the numbers that
    // later rows receive.
    Drawn drawn = Drawn::Always;
    /// The row tests immunity in its own way.
    bool ownImmunity = false;
    // The two bracketed forms only open the bracket, so the row's `tail` has to begin with the
    // closing one.
    Named named = Named::Unit;
    /// The sentence after the name: `tail`, the scenario's word for `term`, then `tailEnd`.
    TextView tail;
    // CutValue also reads this for the sentence it builds itself.
    TextView term;
    TextView tailEnd;
    TextView word;
    // Read by LayCondition, Immobilise and Lower; the other actions name their conditions in their
    // own code.
    TextView condition;
    // Used when the weapon gives no level for the attribute. Immobilise ignores it and picks 1 or
    // 2 by phase, so its row leaves it out.
    int defaultTurns = 0;
    /// The condition's data: the scenario's word for `dataTerm` followed by `dataSuffix`.
    TextView dataTerm;
    TextView dataSuffix;
    /// The temporary boost that a lowering takes away instead of lowering.
    TextView boost;
};

// Names and sentences.

Text TermFor(const HitContext& hit, TextView word) { return Expression::Term(word, &hit.target); }

// For 劣 the parts are "[" and the nickname, "]の", the scenario's word for 装甲, and "を劣化させた。;". For
// 毒 the nickname is followed directly by "は毒を受けた。;".
Text Sentence(HitContext& hit, const EffectRow& row) {
    Text name;
    switch (row.named) {
        case Named::Unit: name = Concat(u"[", hit.target.Nickname()); break;
        case Named::Pilot: name = Concat(u"[", CommanderNickname(hit.target)); break;
        case Named::UnitNoBracket: name = hit.target.Nickname(); break;
        case Named::PilotNoBracket: name = CommanderNickname(hit.target); break;
    }
    const Text term = row.term.empty() ? Text{} : TermFor(hit, row.term);
    return Concat(name, row.tail, term, row.tailEnd);
}

// Without a `dataTerm` the data is empty and any suffix is ignored. If the scenario's word for 装甲
// is 装甲 itself, the 劣 row yields 装甲劣化.
Text ConditionData(const HitContext& hit, const EffectRow& row) {
    return row.dataTerm.empty() ? Text{} : Concat(TermFor(hit, row.dataTerm), row.dataSuffix);
}

// Tests.

bool IsMechanical(Unit& unit) {
    // A unit without a commanding pilot counts as not mechanical, so it can be put to sleep and
    // still draws a die for 脱 and Ｄ.
    const Pilot* pilot = CommanderOf(unit);
    return pilot && pilot->Personality() == u"機械";
}
// Rank 0 already makes a boss; only a negative rank means an ordinary unit.
bool IsBoss(const Unit& unit) { return unit.BossRank() >= 0; }
// A unit never charms or possesses its own master: the two would become each other's master.
bool IsAttackersMaster(const HitContext& hit) {
    Unit* master = hit.attacker.Master;
    // Current forms are compared as well as the pointers, so a master that has since changed form
    // is still recognised.
    return master && (master == &hit.target || &master->CurrentForm() == &hit.target.CurrentForm());
}

bool NotBoss(HitContext& hit) { return !IsBoss(hit.target); }
bool NotMechanical(HitContext& hit) { return !IsMechanical(hit.target); }

// The order matters to NeutraliseBarrier, which names the first suitable entry in its message.
constexpr TextView kBarriers[] = {u"バリア",         u"バリアシールド",           u"広域バリア",
                                  u"フィールド",     u"アクティブフィールド",     u"広域フィールド",
                                  u"プロテクション", u"アクティブプロテクション", u"広域プロテクション"};
bool HasBarrier(HitContext& hit) {
    for (const TextView barrier : kBarriers) {
        if (hit.target.IsFeatureAvailable(Symbol{barrier})) return true;
    }
    return false;
}

// A target already charmed or possessed is refused, so a charm neither renews itself nor replaces
// a possession. Bosses are not excluded here, in contrast to MayPossess.
bool MayCharm(HitContext& hit) {
    if (&hit.target == &hit.attacker || IsAttackersMaster(hit)) return false;
    return !hit.target.IsConditionSatisfied(u"魅了") && !hit.target.IsConditionSatisfied(u"憑依");
}
// A charmed target is accepted, because Possess lifts the charm first. As 魅 comes before 憑 in the
// table, one hit can charm a unit and then possess it.
bool MayPossess(HitContext& hit) {
    if (&hit.target == &hit.attacker || IsAttackersMaster(hit)) return false;
    return !hit.target.IsConditionSatisfied(u"憑依") && !IsBoss(hit.target);
}

bool IsRemovable(const Unit& unit, const UnitCondition& condition) {
    const TextView name = condition.Name.text();
    // CheckMetamorphAttack stores the way back to the old form in this condition. Its name
    // contains 付加, so without this exception the test below could match it.
    if (name == u"ノーマルモード付加") return false;
    // Temporary effects are recognised by name alone: 攻撃力ＵＰ matches through ＵＰ, while 攻撃力ＤＯＷＮ does
    // not. The 属性弱点付加 conditions that MakeWeak lays match through 付加, so Dispel can lift those
    // too.
    const bool temporary = name.find(u"付加") != TextView::npos || name.find(u"強化") != TextView::npos ||
                           name.find(u"ＵＰ") != TextView::npos;
    return temporary && unit.ConditionLifetime(condition.Name) > 0;
}
// Keeps 除 from announcing a dispel when there is nothing to remove; it shares IsRemovable with
// Dispel so that the two agree.
bool HasRemovable(HitContext& hit) {
    for (const UnitCondition& condition : hit.target.Conditions().Entries()) {
        if (IsRemovable(hit.target, condition)) return true;
    }
    return false;
}

// A unit without a commander has technique 0 in the comparison that MayKill makes.
int TechniqueOf(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Technique : 0;
}

bool MayKill(HitContext& hit) {
    Unit& t = hit.target;
    if (IsBoss(t) || t.IsConditionSatisfied(u"不死身")) return false;
    const TextView attributes = hit.attacker.WeaponClass(hit.w);
    // Immunity to 即 gives way when the target is weak to the weapon's attributes or they are
    // effective against it. This is why the row sets `ownImmunity`: the general check in TakesHold
    // would refuse the kill before this exception could apply.
    if (SpecialEffectImmune(t, u"即") && !Weakness(t, attributes) && !Effective(t, attributes)) return false;
    // Under てかげん the kill is refused only to an attacker of higher technique: 150 against 140
    // spares the target, 140 against 140 does not.
    return !hit.attacker.IsUnderSpecialPowerEffect(u"てかげん") || TechniqueOf(hit.attacker) <= TechniqueOf(t);
}

// Actions.

After LayCondition(HitContext& hit, const EffectRow& row) {
    // The common action, driven entirely by the row. For 縛, no written level gives 2 turns of 行動不能
    // and a level of 4 gives 4.
    hit.target.AddCondition(Symbol{row.condition}, hit.Turns(row.attribute, row.defaultTurns), kDefaultLevel,
                            ConditionData(hit, row));
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

After NeutraliseBarrier(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    // This generic word stays in the message when the loop finds no entry it may name.
    Text name = u"バリア";
    for (const TextView barrier : kBarriers) {
        const Symbol feature{barrier};
        if (!t.IsFeatureAvailable(feature)) continue;
        const bool wide = barrier.starts_with(u"広域");
        // A barrier whose data carries this marker is passed over when choosing the name; the 広域
        // kinds are not checked for it.
        if (!wide && t.FeatureData(feature).find(u"バリア無効化無効") != Text::npos) continue;
        name = t.FeatureName0(feature);
        // A feature without a display name is shown by its keyword.
        if (name.empty()) name = Text{barrier};
        break;
    }
    t.AddCondition(u"バリア無効化", hit.Turns(row.attribute, row.defaultTurns));
    hit.Took(Concat(u"[", t.Nickname(), u"]の", name, u"を無効化した。;"), row.word);
    return After::GoOn;
}

/// The attacker takes control of the target from whoever held it.
void TakeControl(HitContext& hit) {
    Unit& t = hit.target;
    // The old master must drop the unit before `Master` is overwritten, or the link to it would be
    // lost and the unit would stay in its list.
    if (t.Master) t.Master->DeleteSlave(t.ID);
    // Guards against listing the same unit twice under one master.
    if (!hit.attacker.Slaves().Contains(t)) hit.attacker.AddSlave(t);
    t.Master = &hit.attacker;
    Pilots::UpdateSupportMod(&t);
}

After Charm(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    t.AddCondition(u"魅了", hit.Turns(row.attribute, row.defaultTurns));
    TakeControl(hit);
    // The target's mode becomes the ID of the attacker's commander; with no commander the mode is
    // left as it was.
    if (const Pilot* pilot = CommanderOf(hit.attacker)) t.SetMode(pilot->ID);
    hit.Took(Concat(CommanderNickname(hit.attacker), u"が[", CommanderNickname(t), u"]を魅了した。;"), row.word);
    return After::GoOn;
}

After Possess(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    // Possession replaces a charm, so the two conditions do not run side by side with separate
    // durations.
    if (t.IsConditionSatisfied(u"魅了")) t.DeleteCondition(u"魅了");
    t.AddCondition(u"憑依", hit.Turns(row.attribute, row.defaultTurns));
    TakeControl(hit);
    hit.Took(Concat(CommanderNickname(hit.attacker), u"が[", t.Nickname(), u"]を乗っ取った。;"), row.word);
    return After::GoOn;
}

After Immobilise(HitContext& hit, const EffectRow& row) {
    // A unit hit outside its own phase loses its next phase too.
    const bool inPhase = ToWord(hit.target.Party()) == Qel::Phase;
    // The default of 2 already includes the extra phase, so only a written level is raised below.
    // A level of 2 gives 2 turns inside the target's own phase and 3 outside it.
    int turns = hit.Turns(row.attribute, inPhase ? 1 : 2);
    if (!inPhase && hit.attacker.IsWeaponLevelSpecified(hit.w, row.attribute)) ++turns;
    hit.target.AddCondition(Symbol{row.condition}, turns);
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

After Dispel(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    // The index counts from 1, while Entries() counts from 0. After a deletion it stays put,
    // because the next condition has moved into that place and advancing would skip it. The count
    // is read again on each pass.
    for (int i = 1; i <= t.CountCondition();) {
        const UnitCondition& condition = t.Conditions().Entries()[static_cast<std::size_t>(i - 1)];
        if (IsRemovable(t, condition)) {
            // `condition` refers into the list being changed and must not be used after this call.
            t.DeleteCondition(i);
        } else {
            ++i;
        }
    }
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

After Kill(HitContext& hit, const EffectRow& row) {
    // The exchange destroys the target when it finds the word.
    hit.Took({}, row.word);
    // CauseEffect returns at once on this value, so later rows, element effects, theft and
    // learning are all skipped.
    return After::EndsTheHit;
}

After SentenceToDeath(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    const Text& attributes = hit.attacker.WeaponClass(hit.w);
    // Three cases: 告 without a level gives a countdown of 1 turn, 告L3 gives 3 turns, and 告L0 lays
    // no condition but cuts the target to 1 HP at once.
    if (attributes.find(u"告L") == Text::npos) {
        t.AddCondition(u"死の宣告", 1);
    } else if (const double level = hit.attacker.WeaponLevel(hit.w, row.attribute); level > 0) {
        t.AddCondition(u"死の宣告", RoundToInt(level));
    } else {
        t.SetHP(1);
    }
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

// The loss as a positive number, which callers negate. Each level is worth 5 points, so the
// default of 10 equals level 2 and level 3 costs 15.
int MoraleLoss(const HitContext& hit, const EffectRow& row) {
    if (!hit.attacker.IsWeaponLevelSpecified(hit.w, row.attribute)) return 10;
    return RoundToInt(5 * hit.attacker.WeaponLevel(hit.w, row.attribute));
}

After Dishearten(HitContext& hit, const EffectRow& row) {
    hit.target.IncreaseMorale(-MoraleLoss(hit, row));
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

After DrainMorale(HitContext& hit, const EffectRow& row) {
    hit.target.IncreaseMorale(-MoraleLoss(hit, row));
    const bool leveled = hit.attacker.IsWeaponLevelSpecified(hit.w, row.attribute);
    // The attacker gains half the nominal loss: 5 against 10 by default, 10 against 20 at level 4.
    // The gain comes from the level, not from how far the target's morale actually fell.
    hit.attacker.IncreaseMorale(leveled ? RoundToInt(2.5 * hit.attacker.WeaponLevel(hit.w, row.attribute)) : 5);
    hit.Took(Concat(CommanderNickname(hit.attacker), u"は[", CommanderNickname(hit.target), u"]の",
                    TermFor(hit, u"気力"), u"を吸い取った。;"),
             row.word);
    return After::GoOn;
}

After Lower(HitContext& hit, const EffectRow& row) {
    Unit& t = hit.target;
    const Symbol boost{row.boost};
    // A target with 攻撃力ＵＰ that is hit by 低攻 merely loses the boost; another hit is needed to lay
    // 攻撃力ＤＯＷＮ. The message and word are the same in both cases.
    if (t.IsConditionSatisfied(boost)) {
        t.DeleteCondition(boost);
    } else {
        t.AddCondition(Symbol{row.condition}, hit.Turns(row.attribute, row.defaultTurns), kDefaultLevel,
                       ConditionData(hit, row));
    }
    hit.Took(Sentence(hit, row), row.word);
    return After::GoOn;
}

/// What is left of a value after a cut of that level, and the share shown.
struct Cut {
    // The fraction is what remains, while `shown` is what was lost: 3/4 goes with 25%. The two
    // must be changed together.
    int numerator;
    int denominator;
    TextView shown;
};
// The first index is 1 for a boss, the second is the level minus 1. From level 2 on, a boss loses
// what an ordinary unit loses one level lower.
constexpr Cut kCuts[2][3] = {
    {{3, 4, u"25%"}, {1, 2, u"50%"}, {1, 4, u"75%"}},    // not a boss
    {{7, 8, u"12.5%"}, {3, 4, u"25%"}, {1, 2, u"50%"}},  // a boss
};

// Cuts the current value, not the maximum. At level 2, an ordinary unit with 2000 HP keeps 1000
// and a boss keeps 1500.
After CutValue(HitContext& hit, const EffectRow& row, bool hp) {
    Unit& t = hit.target;
    const int level = RoundToInt(hit.attacker.WeaponLevel(hit.w, row.attribute));
    TextView shown;
    // The bounds keep `level - 1` inside the three columns of the table.
    if (level >= 1 && level <= 3) {
        const Cut& cut = kCuts[IsBoss(t) ? 1 : 0][level - 1];
        shown = cut.shown;
        if (hp) {
            t.SetHP(MulDiv(t.HP(), cut.numerator, cut.denominator));
        } else {
            t.SetEN(MulDiv(t.EN(), cut.numerator, cut.denominator));
        }
    }
    hit.Took(Concat(u"[", t.Nickname(), u"]の", TermFor(hit, row.term), u"を", shown, u"減少させた。;"), row.word);
    return After::GoOn;
}
After CutHP(HitContext& hit, const EffectRow& row) { return CutValue(hit, row, true); }
After CutEN(HitContext& hit, const EffectRow& row) { return CutValue(hit, row, false); }

// The table, in the order the effects are tried.
const EffectRow kRows[] = {
    {.attribute = u"縛",
     .action = LayCondition,
     .tail = u"]の自由を奪った。;",
     .word = u" 捕縛",
     .condition = u"行動不能",
     .defaultTurns = 2},
    {.attribute = u"Ｓ",
     .action = LayCondition,
     .tail = u"]を一時的に行動不能にした。;",
     .word = u" ショック",
     .condition = u"行動不能",
     .defaultTurns = 1},
    {.attribute = u"劣",
     .action = LayCondition,
     .tail = u"]の",
     .term = u"装甲",
     .tailEnd = u"を劣化させた。;",
     .word = u" 劣化",
     .condition = u"装甲劣化",
     .defaultTurns = 10000,
     .dataTerm = u"装甲",
     .dataSuffix = u"劣化"},
    {.attribute = u"中", .action = NeutraliseBarrier, .holds = HasBarrier, .word = u" バリア中和", .defaultTurns = 1},
    {.attribute = u"石",
     .action = LayCondition,
     .holds = NotBoss,
     .tail = u"]を石化させた。;",
     .word = u" 石化",
     .condition = u"石化",
     .defaultTurns = 10000},
    {.attribute = u"凍",
     .action = LayCondition,
     .tail = u"]を凍らせた。;",
     .word = u" 凍結",
     .condition = u"凍結",
     .defaultTurns = 3},
    {.attribute = u"痺",
     .action = LayCondition,
     .tail = u"]を麻痺させた。;",
     .word = u" 麻痺",
     .condition = u"麻痺",
     .defaultTurns = 3},
    {.attribute = u"眠",
     .action = LayCondition,
     .holds = NotMechanical,
     .named = Named::Pilot,
     .tail = u"]を眠らせた。;",
     .word = u" 睡眠",
     .condition = u"睡眠",
     .defaultTurns = 3},
    {.attribute = u"乱",
     .action = LayCondition,
     .named = Named::Pilot,
     .tail = u"]を混乱させた。;",
     .word = u" 混乱",
     .condition = u"混乱",
     .defaultTurns = 3},
    {.attribute = u"魅",
     .action = Charm,
     .holds = MayCharm,
     .drawn = Drawn::UnlessSelf,
     .word = u" 魅了",
     .defaultTurns = 3},
    {.attribute = u"憑",
     .action = Possess,
     .holds = MayPossess,
     .drawn = Drawn::UnlessSelf,
     .word = u" 憑依",
     .defaultTurns = 10000},
    {.attribute = u"撹",
     .action = LayCondition,
     .tail = u"]を撹乱した。;",
     .word = u" 撹乱",
     .condition = u"撹乱",
     .defaultTurns = 2},
    {.attribute = u"恐",
     .action = LayCondition,
     .named = Named::PilotNoBracket,
     .tail = u"は恐怖に陥った。;",
     .word = u" 恐怖",
     .condition = u"恐怖",
     .defaultTurns = 3},
    {.attribute = u"盲",
     .action = LayCondition,
     .named = Named::Pilot,
     .tail = u"]の視力を奪った。;",
     .word = u" 盲目",
     .condition = u"盲目",
     .defaultTurns = 3},
    {.attribute = u"毒",
     .action = LayCondition,
     .named = Named::UnitNoBracket,
     .tail = u"は毒を受けた。;",
     .word = u" 毒",
     .condition = u"毒",
     .defaultTurns = 3},
    {.attribute = u"不",
     .action = LayCondition,
     .tail = u"]の攻撃能力を奪った。;",
     .word = u" 攻撃不能",
     .condition = u"攻撃不能",
     .defaultTurns = 1},
    {.attribute = u"止",
     .action = Immobilise,
     .tail = u"]の動きを止めた。;",
     .word = u" 移動不能",
     .condition = u"移動不能"},
    {.attribute = u"黙",
     .action = LayCondition,
     .named = Named::Pilot,
     .tail = u"]を沈黙させた。;",
     .word = u" 沈黙",
     .condition = u"沈黙",
     .defaultTurns = 3},
    {.attribute = u"踊",
     .action = LayCondition,
     .tail = u"]は突然踊りだした。;",
     .word = u" 踊り",
     .condition = u"踊り",
     .defaultTurns = 3},
    {.attribute = u"狂",
     .action = LayCondition,
     .named = Named::Pilot,
     .tail = u"]は狂戦士と化した。;",
     .word = u" 狂戦士",
     .condition = u"狂戦士",
     .defaultTurns = 3},
    {.attribute = u"ゾ",
     .action = LayCondition,
     .tail = u"]はゾンビと化した。;",
     .word = u" ゾンビ",
     .condition = u"ゾンビ",
     .defaultTurns = 10000},
    {.attribute = u"害",
     .action = LayCondition,
     .tail = u"]の自己回復能力は封じられた。;",
     .word = u" 回復不能",
     .condition = u"回復不能",
     .defaultTurns = 10000},
    {.attribute = u"除",
     .action = Dispel,
     .holds = HasRemovable,
     .tail = u"]にかけられた特殊効果を打ち消した。;",
     .word = u" 解除"},
    {.attribute = u"即", .action = Kill, .holds = MayKill, .ownImmunity = true, .word = u" 即死"},
    {.attribute = u"告",
     .action = SentenceToDeath,
     .holds = NotBoss,
     .named = Named::Pilot,
     .tail = u"]に死の宣告が下された。;",
     .word = u" 死の宣告"},
    {.attribute = u"脱",
     .action = Dishearten,
     .drawn = Drawn::UnlessMechanical,
     .named = Named::Pilot,
     .tail = u"]の",
     .term = u"気力",
     .tailEnd = u"を低下させた。;",
     .word = u" 脱力"},
    {.attribute = u"Ｄ", .action = DrainMorale, .drawn = Drawn::UnlessMechanical, .word = u" 気力吸収"},
    {.attribute = u"低攻",
     .action = Lower,
     .tail = u"]の攻撃力を低下させた。;",
     .word = u" 攻撃力ＤＯＷＮ",
     .condition = u"攻撃力ＤＯＷＮ",
     .defaultTurns = 3,
     .boost = u"攻撃力ＵＰ"},
    {.attribute = u"低防",
     .action = Lower,
     .tail = u"]の防御力を低下させた。;",
     .word = u" 防御力ＤＯＷＮ",
     .condition = u"防御力ＤＯＷＮ",
     .defaultTurns = 3,
     .boost = u"防御力ＵＰ"},
    {.attribute = u"低運",
     .action = Lower,
     .tail = u"]の",
     .term = u"運動性",
     .tailEnd = u"を低下させた。;",
     .word = u" 運動性ＤＯＷＮ",
     .condition = u"運動性ＤＯＷＮ",
     .defaultTurns = 3,
     .dataTerm = u"運動性",
     .dataSuffix = u"ＤＯＷＮ",
     .boost = u"運動性ＵＰ"},
    {.attribute = u"低移",
     .action = Lower,
     .tail = u"]の",
     .term = u"移動力",
     .tailEnd = u"を低下させた。;",
     .word = u" 移動力ＤＯＷＮ",
     .condition = u"移動力ＤＯＷＮ",
     .defaultTurns = 3,
     .dataTerm = u"移動力",
     .dataSuffix = u"ＤＯＷＮ",
     .boost = u"移動力ＵＰ"},
    {.attribute = u"衰", .action = CutHP, .term = u"ＨＰ", .word = u" 減衰"},
    {.attribute = u"滅", .action = CutEN, .term = u"ＥＮ", .word = u" 減衰"},
};

// Decides whether the row is considered at all, before any number is drawn. A mechanical target
// therefore uses two fewer dice, those of 脱 and Ｄ.
bool DrawsDie(HitContext& hit, const EffectRow& row) {
    switch (row.drawn) {
        case Drawn::Always: return true;
        case Drawn::UnlessSelf: return &hit.target != &hit.attacker;
        case Drawn::UnlessMechanical: return !IsMechanical(hit.target);
    }
    return true;
}

bool TakesHold(HitContext& hit, const EffectRow& row, int die) {
    // The rate is inclusive: with a rate of 30, a die of 30 takes hold and 31 does not.
    if (hit.rate < die || !hit.attacker.IsWeaponClassifiedAs(hit.w, row.attribute)) return false;
    // Immunity is checked before `holds`, so the tests can assume a vulnerable target unless the
    // row sets `ownImmunity`.
    if (!row.ownImmunity && SpecialEffectImmune(hit.target, row.attribute)) return false;
    return !row.holds || row.holds(hit);
}

}  // namespace

// Runs the table, then the element effects, then theft and learning, all through one HitContext. A
// lethal hit goes straight to the last two.
bool CauseEffect(Unit& attacker, int w, Unit& target, Text& msg, Text& criticalType, TextView defMode, bool willDie) {
    // The initialisers follow the field order of HitContext. The rate is worked out once, so a
    // condition laid by one row does not alter the chances of the rows after it.
    HitContext hit{attacker, w, target, msg, criticalType, defMode, EffectRate(attacker, w, target, defMode)};
    // The caller may pass in words from earlier steps, so success is measured as growth rather
    // than as a non-empty string.
    const std::size_t wordsBefore = criticalType.size();
    // A hit that destroys the target leaves no time for conditions, but a thief or a learner still
    // gets what it came for.
    if (!willDie) {
        for (const EffectRow& row : kRows) {
            if (!DrawsDie(hit, row)) continue;
            // Drawn before TakesHold looks at the weapon's attributes; moving it behind that check
            // would make the sequence of numbers depend on the weapon.
            const int die = Dice(100);
            if (!TakesHold(hit, row, die)) continue;
            if (row.action(hit, row) == After::EndsTheHit) return true;
        }
        // Coming after the table, the weaknesses laid here are not stripped by a 除 in the same
        // hit.
        TryElementEffects(hit);
    }
    TryTheft(hit);
    // Learning reports success through its return value, so the result does not rest on a word
    // having been added.
    if (TryLearning(hit)) return true;
    return criticalType.size() > wordsBefore;
}

}  // namespace qel
