/*
 * Collects the engine's words into one EngineNames value that is built once and then shared by
 * reference. Most lists come from the engine's own functions, while the lasting power effects come
 * from a list kept here and the form features from the header. Names() runs Read() at its first
 * call, and Read() joins the feature lists before it removes repeats.
 */
#include "play/engine_names.h"

#include <algorithm>

#include "battle/abilities/ability_use.h"
#include "battle/special_powers/special_powers.h"
#include "status/attribute_names.h"
#include "status/help/feature_query.h"
#include "status/help/skill_texts.h"

namespace qel::soak {
namespace {

/// What a lasting power may be asked for while it is in effect (the engine asks by these names).
constexpr TextView kLastingEffects[] = {u"すり抜け移動",
                                        u"てかげん",
                                        u"みがわり",
                                        u"カウンター",
                                        u"クリティカル率増加",
                                        u"ダメージ低下",
                                        u"ダメージ増加",
                                        u"再攻撃",
                                        u"命中低下",
                                        u"命中強化",
                                        u"回避低下",
                                        u"回避強化",
                                        u"射程延長",
                                        u"復活",
                                        u"敵破壊時再行動",
                                        u"無防備",
                                        u"獲得経験値増加",
                                        u"獲得資金増加",
                                        u"移動力低下",
                                        u"移動力強化",
                                        u"絶対命中",
                                        u"絶対回避",
                                        u"被ダメージ低下",
                                        u"被ダメージ増加",
                                        u"装甲低下",
                                        u"装甲強化",
                                        u"貫通攻撃",
                                        u"透過移動",
                                        u"防御能力無効化",
                                        u"隠れ身",
                                        u"全武器移動後使用可能"};

void AddKinds(std::vector<TextView>& into, std::span<const Help::FeatureTextRow> rows) {
    for (const Help::FeatureTextRow& row : rows) into.push_back(row.kind);
}

// std::unique drops only equal neighbours, so the sort must come first: b, a, b becomes a, b, b
// and then a, b. The list is left in sorted order, not in table order.
void Deduplicate(std::vector<TextView>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

EngineNames Read() {
    EngineNames names;
    for (const auto rows : {Help::DefenceFeatureTexts(), Help::CounterFeatureTexts(), Help::RecoveryFeatureTexts(),
                            Help::MovementFeatureTexts(), Help::FormFeatureTexts(), Help::BoostFeatureTexts()}) {
        AddKinds(names.features, rows);
    }
    // Added before Deduplicate runs, so a form feature that a help table also explains stays in
    // the list once.
    names.features.insert(names.features.end(), std::begin(kFormFeatures), std::end(kFormFeatures));
    names.skills = Help::ExplainedSkillKinds();
    names.attributes = Help::KnownAttributeCodes();
    names.abilityEffects = AbilityEffectTypes();
    names.instantPowerEffects = SpecialPowers::InstantEffectTypes();
    names.lastingPowerEffects.assign(std::begin(kLastingEffects), std::end(kLastingEffects));
    // The pointers let each list be changed in place. The three effect lists keep the order and
    // any repeats of their sources.
    for (std::vector<TextView>* list : {&names.features, &names.skills, &names.attributes}) Deduplicate(*list);
    return names;
}

}  // namespace

// The local static lives until the program ends, so the reference stays valid; the tables are not
// read again.
const EngineNames& Names() {
    static const EngineNames names = Read();
    return names;
}

}  // namespace qel::soak
