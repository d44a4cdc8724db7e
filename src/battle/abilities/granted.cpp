// Effects that put a timed condition on the target: a skill or feature granted, a skill's level
// raised, or a named state such as "攻撃力ＵＰ". A name may be an alias for several at once.
#include <optional>
#include <vector>

#include "base/general_lib.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/abilities/ability_use.h"
#include "battle_fx/effect.h"
#include "battle_fx/unit_animations.h"
#include "data/alias_data.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "shell/message_text.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The skill, its level and its data as the effect's data holds them.
struct SkillGrant {
    Text skill;
    double level = kDefaultLevel;
    /// Words 3 onward, joined by single blanks.
    Text data;
    /// Word 2 as written, for the narrations.
    Text levelText;
};

// Starts at word `first`, counted from 1. A `first` past the end of the list gives an empty text.
Text JoinWordsFrom(TextView list, int first) {
    Text joined;
    for (int i = first; i <= LLength(list); ++i) {
        if (!joined.empty()) joined += u' ';
        joined += LIndex(list, i);
    }
    return Text{TrimBlanks(joined)};
}

/// A raise ("強化") written without a level raises by one, and what follows the name is its data;
/// a grant always has its level written ("-1000" for none).
SkillGrant ReadGrant(TextView data, bool isRaise) {
    // Words are split by LIndex: "Ｓ防御 2 a b" gives skill "Ｓ防御", level 2 and data "a b".
    SkillGrant grant{Text{LIndex(data, 1)}};
    grant.levelText = Text{LIndex(data, 2)};
    const std::optional<double> level = ParseNumber(grant.levelText);
    // Word 2 is not a number here, so it already belongs to the data, and the join starts there
    // instead of at word 3. levelText becomes "1" as well, because RaiseSkill prints it.
    if (!level && isRaise) {
        grant.level = 1;
        grant.levelText = u"1";
        grant.data = JoinWordsFrom(data, 2);
        return grant;
    }
    // For a grant, a word 2 that cannot be read as a number counts as level 0 and is still skipped
    // as the level, so the data starts at word 3 either way.
    grant.level = level.value_or(0);
    grant.data = JoinWordsFrom(data, 3);
    return grant;
}

Text Unquoted(Text data) {
    // A lone quote is both front and back, so the size test keeps size() - 2 from wrapping below
    // zero. One outer pair is removed and inner quotes stay.
    if (data.size() >= 2 && data.front() == u'"' && data.back() == u'"')
        return Text{TrimBlanks(TextView{data}.substr(1, data.size() - 2))};
    return data;
}

/// One condition that an effect leaves on its target.
struct Granted {
    Text condition;
    double level;
    Text data;
};

/// An alias entry's data, with the effect's own data in front of what the entry adds to it.
Text EntryDataWith(const AliasData& alias, int j, const Text& data) {
    const Text& entry = alias.EntryData(j);
    // An entry marked 非表示 is kept whole, so that the effect's data cannot push the mark out of
    // first place.
    if (data.empty() || TextView{entry}.starts_with(u"非表示")) return entry;
    // The effect's words replace as many leading words of the entry: data "X" with entry "A B C"
    // gives "X B C". The trim matters when the entry has nothing left to add.
    return Text{TrimBlanks(Concat(data, u" ", ListTail(entry, LLength(data) + 1)))};
}

/// What each entry of an alias grants. A raise ("強化") adds its levels like a plain entry.
std::vector<Granted> Expand(const AliasData& alias, SkillGrant grant, TextView ending, bool plusAdds) {
    std::vector<Granted> granted;
    for (int j = 1; j <= alias.Count(); ++j) {
        // A 解説 entry carries text, not a level. Its condition is named after the first word of the
        // effect's data, or the entry's type without any, and ends in 付加 even when `ending` is 強化.
        if (LIndex(alias.EntryData(j), 1) == u"解説") {
            const Text kind = grant.data.empty() ? alias.AliasType(j) : Text{LIndex(grant.data, 1)};
            granted.push_back({Concat(kind, u"付加"), kDefaultLevel, alias.EntryData(j)});
            continue;
        }
        const bool plus = plusAdds && alias.AliasLevelIsPlusMod(j);
        const bool times = alias.AliasLevelIsMultMod(j);
        // A plain entry takes the effect's level if one was written, and its own level from the
        // alias otherwise.
        double level = grant.level == kDefaultLevel ? alias.AliasLevel(j) : grant.level;
        if (plus || times) {
            // Arithmetic on kDefaultLevel would be meaningless, so a level that was not written
            // counts as 1. For an entry of 2, a plus entry then gives 1 + 2 = 3 and a times entry
            // 1 * 2 = 2; with level 3 written they give 5 and 6. Plus wins if both hold.
            if (grant.level == kDefaultLevel) grant.level = 1;
            level = plus ? grant.level + alias.AliasLevel(j) : grant.level * alias.AliasLevel(j);
        }
        granted.push_back({Concat(alias.AliasType(j), ending), level, EntryDataWith(alias, j, grant.data)});
    }
    return granted;
}

std::vector<Granted> WhatIsGranted(const SkillGrant& grant, TextView ending, bool plusAdds) {
    // A name that is no alias becomes a single condition, with the level and data as read.
    if (const AliasData* alias = Qel::AliasList().Item(grant.skill)) return Expand(*alias, grant, ending, plusAdds);
    return {{Concat(grant.skill, ending), grant.level, grant.data}};
}

void Grant(AbilityUse& use, const std::vector<Granted>& granted, double durationLevel) {
    Unit& t = use.Target();
    for (const Granted& each : granted)
        t.AddCondition(Symbol{each.condition}, EffectDuration(durationLevel), each.level, each.data);
    // Update runs once, after the last condition is in place, and the panels are redrawn from the
    // updated unit.
    t.Update();
    RefreshPanels(use);
}

// Picks the narration by the exact skill name, falling through to a general sentence. An empty
// result means that nothing is to be shown, which GrantSkill checks.
Text GrantSentence(AbilityUse& use, const SkillGrant& grant, TextView rawData) {
    const Text n = use.Target().Nickname();
    const TextView k = grant.skill;
    // The attribute or size is read from the raw data, since grant.data has been joined and
    // unquoted by now.
    const TextView w3 = LIndex(rawData, 3);
    if (k == u"耐性" || k == u"無効化" || k == u"吸収")
        return Concat(n, u"は[", w3, u"]属性に対する[", k, u"]能力を得た。");
    if (k == u"特殊効果無効化") return Concat(n, u"は[", w3, u"]属性に対する無効化能力を得た。");
    if (k == u"攻撃属性") return Concat(n, u"は[", w3, u"]の攻撃属性を得た。");
    struct Boost {
        TextView skill;
        TextView what;
    };
    static constexpr Boost kBoosts[] = {
        {u"武器強化", u"武器の攻撃力が上がった。"},   {u"命中率強化", u"武器の命中率が上がった。"},
        {u"ＣＴ率強化", u"武器のＣＴ率が上がった。"}, {u"特殊効果発動率強化", u"武器の特殊効果発動率が上がった。"},
        {u"射程延長", u"武器の射程が伸びた。"},
    };
    for (const Boost& boost : kBoosts) {
        if (k == boost.skill) return Concat(n, u"の", boost.what);
    }
    if (k == u"サイズ変更") return Concat(n, u"の", u"サイズが", ToFullWidth(w3), u"サイズに変化した。");
    for (const TextView silent : {u"パイロット愛称", u"パイロット画像", u"愛称変更", u"ユニット画像", u"ＢＧＭ"}) {
        if (k == silent) return {};
    }
    // The general sentence prefers the display name that leads the data. Without one, or with 非表示,
    // it builds a name from the skill and the level as written: "Ｓ防御 2" shows "Ｓ防御Lv2", and "Ｓ防御
    // -1000" just "Ｓ防御".
    Text g{ListIndex(grant.data, 1)};
    if (g.empty() || g == u"非表示") {
        const TextView w2 = LIndex(rawData, 2);
        g = w2 == u"-1000" ? Text{k} : Concat(k, u"Lv", w2);
    }
    return Concat(n, u"は[", g, u"]の能力を得た。");
}

}  // namespace

AfterEffect GrantSkill(AbilityUse& use, const ScaledEffect& effect) {
    const Text& raw = effect.effect.Data;
    SkillGrant grant = ReadGrant(raw, false);
    // A target already under this condition is left as it is: the duration is not renewed, no
    // sentence is shown and use.result is untouched.
    if (use.Target().IsConditionSatisfied(Symbol{Concat(grant.skill, u"付加")})) return AfterEffect::Next;
    // Unquoting comes before the expansion and the sentence, because both go by the words of the
    // data.
    grant.data = Unquoted(grant.data);
    Grant(use, WhatIsGranted(grant, u"付加", true), effect.duration);
    if (const Text sentence = GrantSentence(use, grant, raw); !sentence.empty()) GUI::DisplaySysMessage(sentence);
    // The condition is granted in any case, but the use counts as successful through this effect
    // only if it reaches others.
    if (use.ReachesOthers()) use.result = true;
    return AfterEffect::Next;
}

AfterEffect RaiseSkill(AbilityUse& use, const ScaledEffect& effect) {
    const SkillGrant grant = ReadGrant(effect.effect.Data, true);
    Unit& t = use.Target();
    if (t.IsConditionSatisfied(Symbol{Concat(grant.skill, u"強化")})) return AfterEffect::Next;
    // With plusAdds false, a plus entry of an alias does not add its own level to the raise: a
    // raise by 2 stays 2 there.
    Grant(use, WhatIsGranted(grant, u"強化", false), effect.duration);
    Text g{LIndex(effect.effect.Data, 3)};
    if (g.empty() || g == u"非表示") g = grant.skill;
    // The name is looked up after Grant has updated the target, so it is the one in force with the
    // raise applied. A hidden name is not taken over, and g stays as it was.
    if (const Text shown = use.Target().SkillName0(Symbol{g}); shown != u"非表示") g = shown;
    GUI::DisplaySysMessage(Concat(use.Target().Nickname(), u"の[", g, u"]レベルが", grant.levelText, u"上がった。"));
    if (use.ReachesOthers()) use.result = true;
    return AfterEffect::Next;
}

// The whole of the data is the state's name, without a level or further words, so no alias is
// looked up here.
AfterEffect AddState(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const Text& state = effect.effect.Data;
    if (t.IsConditionSatisfied(Symbol{state})) return AfterEffect::Next;
    t.AddCondition(Symbol{state}, EffectDuration(effect.duration));
    const Text& name = use.User().Ability(use.a).Name;
    // An animation defined for the ability, under its plain name or with "(発動)", takes precedence
    // over the stock one of the state.
    const bool ownAnimation =
        IsAnimationDefined(use.User(), Concat(name, u"(発動)")) || IsAnimationDefined(use.User(), name);
    static constexpr TextView kStockShown[] = {u"攻撃力ＵＰ", u"防御力ＵＰ", u"運動性ＵＰ", u"移動力ＵＰ", u"狂戦士"};
    if (!ownAnimation && std::ranges::find(kStockShown, TextView{state}) != std::end(kStockShown)) {
        Effect::ShowAnimation(Concat(state, u"発動"));
    }
    GUI::DisplaySysMessage(Concat(t.Nickname(), u"は", ConditionWord(use, state), u"の状態になった。"));
    if (use.ReachesOthers()) use.result = true;
    return AfterEffect::Next;
}

}  // namespace qel
