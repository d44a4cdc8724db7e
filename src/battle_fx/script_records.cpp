/*
 * Turns a unit and a battle situation into the names under which scripts are looked up. Callers
 * pair the keys of SituationKeys with the names of RecordNames and pass both to SelectFrom until a
 * text is not empty, so the order of the two lists decides which script wins.
 */
#include "battle_fx/script_records.h"

#include "battle_fx/message_choice.h"
#include "data/message_data.h"
#include "units/unit.h"

namespace qel {
namespace {

/// Keeps what follows the first `mark`, unless the mark ends the name.
TextView AfterLead(TextView name, TextView mark) {
    const std::size_t at = name.find(mark);
    if (at == TextView::npos || at + mark.size() >= name.size()) return name;
    return name.substr(at + mark.size());
}

// A name that is nothing but the ending comes back empty.
TextView WithoutEnding(TextView name, TextView ending) {
    return name.ends_with(ending) ? name.substr(0, name.size() - ending.size()) : name;
}

}  // namespace

Text BaseNickname(TextView nickname) {
    TextView name = nickname;
    // A "(" in first place is left, since cutting there would empty the name. "指揮官用テスト改(夜)"
    // shrinks to "指揮官用テスト改", then "テスト改", then "テスト".
    if (const std::size_t open = name.find(u'('); open != TextView::npos && open > 0) name = name.substr(0, open);
    name = AfterLead(name, u"用");
    name = AfterLead(name, u"型");
    // Each ending goes once and in this order: "…カスタム改" keeps its "カスタム".
    name = WithoutEnding(name, u"カスタム");
    name = WithoutEnding(name, u"改");
    return Text{name};
}

std::vector<Text> SituationKeys(TextView mainSituation, TextView subSituation) {
    if (subSituation.empty() || subSituation == mainSituation) return {Text{mainSituation}};
    return {Concat(mainSituation, u"(", subSituation, u")"), Text{mainSituation}};
}

std::vector<Text> RecordNames(Unit& unit, TextView feature, NicknameSource source) {
    std::vector<Text> names;
    // Only a unit with the feature gets this extra name, so the list holds four or five.
    if (unit.IsFeatureAvailable(feature)) names.push_back(unit.FeatureData(feature));
    names.push_back(unit.Name());
    names.push_back(BaseNickname(source == NicknameSource::Stored ? unit.Nickname0() : unit.Nickname()));
    names.push_back(unit.Class0());
    names.emplace_back(u"汎用");
    return names;
}

Text SelectFrom(MessageDataList& list, TextView recordName, TextView key, Unit& unit) {
    const MessageData* record = list.Item(recordName);
    return record != nullptr ? SelectMessage(*record, key, &unit) : Text{};
}

}  // namespace qel
