#include "status/attribute_help.h"

#include "base/general_lib.h"
#include "base/lists.h"
#include "data/weapon_data.h"
#include "rules/shot.h"
#include "status/attribute_names.h"
#include "status/help/attribute_texts.h"
#include "status/help/help_frame.h"
#include "status/help/skill_help_figures.h"
#include "units/unit.h"

#include <optional>

namespace qel::Help {
namespace {

AttributeQuestion Ask(Unit& unit, TextView code, int index, bool isAbility) {
    AttributeQuestion q{unit};
    const std::size_t mark = code.find(u'L');
    q.head = Text{code.substr(0, mark)};
    if (mark != TextView::npos) {
        q.hasLevel = true;
        q.levelText = Text{code.substr(mark + 1)};
        q.level = StrToDbl(q.levelText);
    }
    q.index = index;
    q.isAbility = isAbility;
    q.name = isAbility ? unit.Ability(index).Name : unit.Weapon(index).Name;
    q.nick = isAbility ? unit.AbilityNickname(index) : unit.WeaponNickname(index);
    // Nobody aboard: explained as a pilot who lacks every skill.
    q.mainPilot = CommanderOf(unit);
    return q;
}

/// Under life-size play the pilot and its unit are one: the words for pilots give way.
void ApplyLifeSizeWording(Text& text) {
    if (!Expression::IsOptionDefined(u"等身大基準")) return;
    ReplaceString(text, u"メインパイロット", u"ユニット");
    ReplaceString(text, u"パイロット", u"ユニット");
    ReplaceString(text, u"相手のユニット", u"相手ユニット");
}

}  // namespace

Text AttributeHelpMessage(Unit& unit, TextView code, int index, bool isAbility) {
    const AttributeQuestion q = Ask(unit, code, index, isAbility);
    const std::optional<Text> own = AttributeCodeText(q);
    // A combination without its partners' feature was reported as an error: no text may stand in.
    if (q.head == u"合" && own && own->empty()) return {};
    Text text = own.value_or(Text{});
    // The second element of a "解説" feature names the code; the rest explains it.
    const Text& data = unit.FeatureData(q.head);
    if (ListIndex(data, 1) == u"解説") text = Figures::Unquoted(ListTail(data, 3));
    ApplyLifeSizeWording(text);
    return text;
}

void AttributeHelp(Unit& unit, TextView code, int index, bool isAbility) {
    const Text text = AttributeHelpMessage(unit, code, index, isAbility);
    if (text.empty()) return;
    ShowHelp(AttributeHelpTitle(unit, code, isAbility), text);
}

Text AttributeHelpTitle(const Unit& unit, TextView code, bool isAbility) {
    const std::size_t mark = code.find(u'L');
    Text title = AttributeName(&unit, code.substr(0, mark), isAbility);
    if (mark != TextView::npos) title += Concat(u"レベル", ToFullWidth(code.substr(mark + 1)));
    return title;
}

}  // namespace qel::Help
