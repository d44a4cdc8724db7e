/*
 * Finds the narration text for a unit's situation and shows it in the message window. Both public
 * functions search through FindNarration. A text of "-" counts as found but shows nothing, so a
 * specific record can silence a broader one.
 */
#include "battle_fx/system_messages.h"

#include "battle_fx/placeholders.h"
#include "battle_fx/script_records.h"
#include "data/message_data.h"
#include "shell/battle_message.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel {
namespace {

struct ScriptListOf {
    MessageDataList& list;
    TextView feature;
};

/// Each list is searched whole, every key under every record, before the next is tried.
Text FindNarration(Unit& unit, TextView mainSituation, TextView subSituation) {
    std::vector<Text> keys;
    // "攻撃" with the sub-situation "剣" is sought as "攻撃(剣)(解説)" and then as "攻撃(解説)".
    for (Text& key : SituationKeys(mainSituation, subSituation)) keys.push_back(Concat(key, u"(解説)"));
    std::vector<ScriptListOf> lists;
    if (Qel::ExtendedAnimation) lists.push_back({Qel::ExtAnimationList(), u"戦闘アニメ"});
    lists.push_back({Qel::AnimationList(), u"戦闘アニメ"});
    lists.push_back({Qel::EffectList(), u"特殊効果"});
    // A "汎用" entry in an earlier list beats an entry under the unit's own name in a later one.
    for (const ScriptListOf& source : lists) {
        const std::vector<Text> names = RecordNames(unit, source.feature, NicknameSource::Stored);
        for (const Text& key : keys) {
            for (const Text& name : names) {
                Text text = SelectFrom(source.list, name, key, unit);
                if (!text.empty()) return text;
            }
        }
    }
    return {};
}

}  // namespace

bool IsSysMessageDefined(Unit& unit, TextView mainSituation, TextView subSituation) {
    return !FindNarration(unit, mainSituation, subSituation).empty();
}

void SysMessage(Unit& unit, TextView mainSituation, TextView subSituation, TextView addMsg) {
    Text text = FindNarration(unit, mainSituation, subSituation);
    if (text.empty() || text == u"-") return;
    FillPlaceholders(text, unit, {}, PlaceholderStyle::Narration);
    if (!GUI::IsMessageFormVisible()) GUI::OpenMessageForm();
    // Joined after FillPlaceholders has run, so that call does not touch placeholders in addMsg.
    if (!addMsg.empty()) text += Concat(u".", addMsg);
    GUI::DisplayBattleMessage(u"-", text, {});
}

}  // namespace qel
