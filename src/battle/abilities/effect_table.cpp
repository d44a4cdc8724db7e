// Which action each effect type of an ability stands for, and what the actions share.
#include "base/numbers.h"
#include "battle/abilities/ability_use.h"
#include "script/expression.h"
#include "shell/message_window.h"
#include "units/unit.h"

namespace qel {
namespace {

// One row ties the written type to its action. FindEffectAction and AbilityEffectTypes both read
// this table, so a new effect needs only a row here and its function.
struct EffectKind {
    TextView type;
    EffectAction action;
};

// In the order in which the types are recognised; any other type ("解説" …) does nothing.
constexpr EffectKind kEffectKinds[] = {
    {u"回復", RecoverHP},        {u"補給", SupplyEN},
    {u"霊力回復", RecoverPlana}, {u"プラーナ回復", RecoverPlana},
    {u"ＳＰ回復", RecoverSP},    {u"気力増加", RaiseMorale},
    {u"装填", Reload},           {u"治癒", Cure},
    {u"付加", GrantSkill},       {u"強化", RaiseSkill},
    {u"状態", AddState},         {u"召喚", Summon},
    {u"変身", Metamorphose},     {u"能力コピー", CopyAbility},
    {u"再行動", ActAgain},
};

constexpr int kWithoutEnd = 10000;

}  // namespace

EffectAction FindEffectAction(TextView type) {
    for (const EffectKind& kind : kEffectKinds) {
        // The match is exact, and ApplyEffects passes over a type that yields null.
        if (kind.type == type) return kind.action;
    }
    return nullptr;
}

std::vector<TextView> AbilityEffectTypes() {
    std::vector<TextView> types;
    // The views point at string literals and stay valid for the whole run.
    for (const EffectKind& kind : kEffectKinds) types.push_back(kind.type);
    return types;
}

int EffectDuration(double durationLevel) {
    // Tested before rounding, so only a true 0 means "without end": 0.3 rounds to 0 and becomes 1
    // turn, and a level of 3 scaled by 1.4 gives 4.2, thus 4 turns.
    if (durationLevel == 0) return kWithoutEnd;
    return std::max(RoundToInt(durationLevel), 1);
}

void RefreshPanels(AbilityUse& use) {
    if (use.TargetIsUser()) {
        GUI::UpdateMessageForm(use.target);
    } else {
        // The user is passed in its current form, as the effect may have replaced it.
        GUI::UpdateMessageForm(use.target, &use.User().CurrentForm());
    }
}

Text TermFor(const AbilityUse& use, TextView word) { return Expression::Term(word, use.target); }

Text ConditionWord(const AbilityUse& use, TextView condition) {
    struct Worded {
        TextView condition;
        TextView term;
        TextView suffix;
    };
    // These conditions contain a term that can be worded differently for the target. Only that
    // part goes through TermFor and the suffix is put back: "装甲劣化" becomes the word for "装甲"
    // followed by "劣化".
    static constexpr Worded kWorded[] = {
        {u"装甲劣化", u"装甲", u"劣化"},
        {u"運動性ＵＰ", u"運動性", u"ＵＰ"},
        {u"運動性ＤＯＷＮ", u"運動性", u"ＤＯＷＮ"},
        {u"移動力ＵＰ", u"移動力", u"ＵＰ"},
        {u"移動力ＤＯＷＮ", u"移動力", u"ＤＯＷＮ"},
    };
    for (const Worded& worded : kWorded) {
        if (worded.condition == condition) return Concat(TermFor(use, worded.term), worded.suffix);
    }
    return Text{condition};
}

}  // namespace qel
