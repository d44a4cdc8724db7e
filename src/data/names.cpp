/*
 * Names and readings are worked out anew on each call, from a script variable when the stored text
 * begins with a hero word.
 */
#include "data/names.h"

#include "base/kana.h"
#include "script/expression.h"

namespace qel {

namespace {
bool NamesHero(TextView stored) { return stored.starts_with(u"主人公") || stored.starts_with(u"ヒロイン"); }

/// Most names hold no "$(", and loaders ask for them all.
void ExpandSubExpressions(Text& text) {
    if (Contains(text, u"$(")) Expression::ReplaceSubExpression(text);
}

}  // namespace

Text ExpandNickname(TextView stored) {
    // The whole stored text becomes part of the variable's name: "主人公2" reads "主人公2愛称".
    Text shown = NamesHero(stored) ? Expression::GetValueAsString(Concat(stored, u"愛称")) : Text{stored};
    ExpandSubExpressions(shown);
    return shown;
}

Text ExpandKanaName(TextView stored) {
    Text shown{stored};
    if (NamesHero(stored) || stored.starts_with(u"ひろいん")) {
        const Text variable = Concat(stored, u"読み仮名");
        shown = Expression::IsVariableDefined(variable)
                    ? Expression::GetValueAsString(variable)
                    : StrToHiragana(Expression::GetValueAsString(Concat(stored, u"愛称")));
    }
    ExpandSubExpressions(shown);
    return shown;
}

// Must cover every case that ExpandNickname changes, as NicknameIndex hashes the rest as plain
// text.
bool DependsOnScript(TextView stored) { return NamesHero(stored) || Contains(stored, u"$("); }

}  // namespace qel
