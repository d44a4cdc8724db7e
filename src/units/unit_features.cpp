/*
 * Fills a unit's two feature lists, one active and one for display, and answers lookups by
 * position or key. An update goes from ClearFeatures through AddConditionFeatures and AddFeatures
 * to FilterFeatures without a name, which copies the records that pass the skill test to the
 * display list before the condition test thins the active one. AddConditionFeatures has to precede
 * AddFeatures, because it stores the whole length of the active list as the number of condition
 * records. Both lists hold bare pointers, so a listed record must outlive its entry.
 */
#include "units/unit_features.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/lists.h"
#include "data/feature.h"
#include "data/retired.h"
#include "script/expression.h"
#include "units/disable_marks.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

// The list.

bool UnitFeatureList::ContainsRecord(const FeatureData& record) const {
    // Addresses are compared, so two records with equal names and contents still count as
    // different. IsFeatureActivated depends on this.
    return std::ranges::any_of(entries_, [&record](const Entry& entry) { return entry.record == &record; });
}

void UnitFeatureList::ThrowNoSuchFeature() { throw RangeError{u"no such feature"}; }

Symbol UnitFeatureList::KeyAt(int position) const {
    if (position < 1 || position > Count()) throw RangeError{u"no such feature"};
    return entries_[position - 1].key;
}

void UnitFeatureList::Append(const FeatureData& record, DuplicateKey rule) {
    Symbol key{record.Name};
    if (ContainsKey(key)) {
        // With three records listed, one of them 耐性, a further 耐性 is keyed 耐性:3 under ByCount and
        // 耐性:4 under ByPosition.
        const int number = rule == DuplicateKey::ByCount ? Count() : Count() + 1;
        key = Symbol{Concat(record.Name, u':', number)};
    }
    // Find uses a place in keys_ directly as a place in entries_, so the two must grow together
    // and in the same order.
    keys_.Add(key);
    // The hash is that of the name, not of the key, so that NextNamed can also find a 耐性 keyed
    // 耐性:3.
    entries_.push_back({key, &record, HashIgnoringCase(record.Name)});
}

void UnitFeatureList::Clear() {
    entries_.clear();
    keys_.Clear();
}

void UnitFeatureList::Rekey() {
    // The entries are moved out first because Append writes to the same vector. Order and record
    // pointers stay as they were: keys A, A:1, B become A, A:2, B.
    std::vector<Entry> entries = std::move(entries_);
    Clear();
    for (const Entry& entry : entries) Append(*entry.record, DuplicateKey::ByPosition);
}

// Questions.

namespace {

// Handed out by reference when a feature is absent, so it has to outlive the call.
const Text kNoText;

}  // namespace

Text UnitFeatures::Feature(NameOrPosition index) const {
    // Within this class the bare name FeatureData means the member function, hence the word struct
    // before the type.
    const struct FeatureData* record = features_.Find(index);
    if (!record) throw RangeError{Concat(u"the unit has no feature ", index.AsText())};
    return record->Name;
}

Text UnitFeatures::FeatureName(NameOrPosition index) const { return FeatureNameOf(index, features_); }

// The cut is made on the display name, not the record's name: 射撃強化 at level 2 gives 魔力強化 when the
// main pilot has mana.
Text UnitFeatures::FeatureName0(NameOrPosition index) const { return Text{Before(FeatureName(index), u"Lv")}; }

const Text& UnitFeatures::FeatureData(NameOrPosition index) const {
    const struct FeatureData* record = features_.Find(index);
    return record ? record->StrData : kNoText;
}

const Text& UnitFeatures::FeatureNecessarySkill(NameOrPosition index) const {
    const struct FeatureData* record = features_.Find(index);
    return record ? record->NecessarySkill : kNoText;
}

bool UnitFeatures::IsFeatureLevelSpecified(NameOrPosition index) const {
    const struct FeatureData* record = features_.Find(index);
    // FeatureLevel reports 1 both for a feature written without a level and for one written with
    // level 1; this test tells them apart.
    return record && record->Level != kDefaultLevel;
}

Text UnitFeatures::AllFeature(NameOrPosition index) const {
    const struct FeatureData* record = allFeatures_.Find(index);
    if (!record) throw RangeError{Concat(u"the unit has no feature ", index.AsText())};
    return record->Name;
}

Text UnitFeatures::AllFeatureName(NameOrPosition index) const { return FeatureNameOf(index, allFeatures_); }

const Text& UnitFeatures::AllFeatureData(NameOrPosition index) const {
    const struct FeatureData* record = allFeatures_.Find(index);
    return record ? record->StrData : kNoText;
}

bool UnitFeatures::AllFeatureLevelSpecified(NameOrPosition index) const {
    const struct FeatureData* record = allFeatures_.Find(index);
    return record && record->Level != kDefaultLevel;
}

bool UnitFeatures::IsFeatureActivated(NameOrPosition index) const {
    // The index is resolved in the display list, where a position or numbered key can mean another
    // record than in the active list. From there on the record itself is compared.
    const struct FeatureData* record = allFeatures_.Find(index);
    return record && features_.ContainsRecord(*record);
}

bool UnitFeatures::IsDisabled(TextView name) const {
    // Asked first, so that neither variable name is built when no mark exists or the name is
    // empty.
    if (name.empty() || !AnyDisableMark()) return false;
    return Expression::IsGlobalVariableDefined(Concat(u"Disable(", name, u")")) ||
           Expression::IsGlobalVariableDefined(Concat(u"Disable(", AsUnit().Name(), u",", name, u")"));
}

// The display name.

namespace {

/// Features that work behind the scenes and are never shown.
constexpr TextView kInternalFeatures[] = {
    u"ノーマルモード",
    u"パーツ合体",
    u"換装",
    u"制限時間",
    u"制御不可",
    u"主形態",
    u"他形態",
    u"合体制限",
    u"格闘武器",
    u"迎撃武器",
    u"合体技",
    u"変形技",
    u"ランクアップ",
    u"追加パイロット",
    u"暴走時パイロット",
    u"追加サポート",
    u"装備個所",
    u"ハードポイント",
    u"武器クラス",
    u"防具クラス",
    u"ＢＧＭ",
    u"武器ＢＧＭ",
    u"アビリティＢＧＭ",
    u"合体ＢＧＭ",
    u"分離ＢＧＭ",
    u"変形ＢＧＭ",
    u"ハイパーモードＢＧＭ",
    u"ユニット画像",
    u"パイロット画像",
    u"パイロット愛称",
    u"パイロット読み仮名",
    u"性別",
    u"性格変更",
    u"吸収",
    u"無効化",
    u"耐性",
    u"弱点",
    u"有効",
    u"特殊効果無効化",
    u"アイテム所有",
    u"レアアイテム所有",
    u"ラーニング可能技",
    u"改造費修正",
    u"最大改造数",
    u"パイロット能力付加",
    u"パイロット能力強化",
    u"非表示",
    u"攻撃属性",
    u"射程延長",
    u"武器強化",
    u"命中率強化",
    u"ＣＴ率強化",
    u"特殊効果発動率強化",
    u"必要技能",
    u"不必要技能",
    u"ダミーユニット",
    u"地形ユニット",
    u"召喚解除コマンド名",
    u"変身解除コマンド名",
    u"１人乗り可能",
    u"特殊効果",
    u"戦闘アニメ",
    u"パイロット地形適応変更",
    u"メッセージクラス",
    u"用語名",
    u"発光",
    u"愛称変更",
    u"読み仮名変更",
    u"サイズ変更",
    u"地形適応変更",
    u"地形適応固定変更",
    u"空中移動",
    u"陸上移動",
    u"水中移動",
    u"宇宙移動",
    u"地中移動",
    u"修理費修正",
    u"経験値修正",
    u"最大弾数増加",
    u"ＥＮ消費減少",
    u"Ｖ－ＵＰ",
    u"大型アイテム",
    u"呪い",
};

/// The words that a negative level of a statistic's boost is shown with.
struct Lowering {
    TextView boost;
    TextView lowering;
};
constexpr Lowering kLowerings[] = {
    {u"格闘強化", u"格闘低下"}, {u"射撃強化", u"射撃低下"}, {u"命中強化", u"命中低下"},
    {u"回避強化", u"回避低下"}, {u"技量強化", u"技量低下"}, {u"反応強化", u"反応低下"},
};

// The count is tested first because the main pilot is dereferenced.
bool MainPilotUsesMagic(Unit& unit) { return unit.CountPilot() > 0 && unit.MainPilot()->HasMana(); }

}  // namespace

Text UnitFeatures::FeatureNameOf(NameOrPosition index, const UnitFeatureList& list) const {
    const struct FeatureData* record = list.Find(index);
    if (!record) return index.AsText();
    const TextView name = record->Name;
    // Tested before the data, so an internal feature stays hidden even when its data supplies a
    // name to show.
    if (std::ranges::find(kInternalFeatures, name) != std::end(kInternalFeatures)) return {};
    if (name.starts_with(u"拡大画像")) return {};
    if (!record->StrData.empty()) {
        // The first element of the data replaces the name, and the level is then left out. The
        // words 非表示 and 解説 in that place hide the feature instead.
        const TextView shown = ListIndex(record->StrData, 1);
        return shown == u"非表示" || shown == u"解説" ? Text{} : Text{shown};
    }
    const double level = record->Level;
    if (level == kDefaultLevel) return Text{name};
    Unit& unit = const_cast<Unit&>(AsUnit());
    if (level >= 0) {
        if (name == u"射撃強化" && MainPilotUsesMagic(unit)) return Concat(u"魔力強化Lv", LevelText(level));
        return Concat(name, u"Lv", LevelText(level));
    }
    // 格闘強化 at level -2 becomes 格闘低下Lv2, with the sign carried by the word. A name outside the
    // table keeps its negative level.
    for (const Lowering& lowering : kLowerings) {
        if (name != lowering.boost) continue;
        const TextView word = name == u"射撃強化" && MainPilotUsesMagic(unit) ? u"魔力低下" : lowering.lowering;
        return Concat(word, u"Lv", LevelText(std::fabs(level)));
    }
    return Concat(name, u"Lv", LevelText(level));
}

// Filling and filtering.

void UnitFeatures::ClearFeatures() {
    // The lists go first, as their entries may point at the records released below.
    features_.Clear();
    allFeatures_.Clear();
    AdditionalFeaturesNum = 0;
    // A caller may still hold a record made for an earlier update, so it is retired, not freed.
    for (auto& record : conditionFeatures_) Definitions::Retire(std::move(record));
    conditionFeatures_.clear();
}

void UnitFeatures::AddConditionFeatures() {
    for (const UnitCondition& condition : AsUnit().Conditions().Entries()) {
        const TextView name = condition.Name.text();
        if (condition.Lifetime == 0 || !name.ends_with(u"付加")) continue;
        auto record = std::make_unique<struct FeatureData>();
        // The ending 付加 is two UTF-16 units long, so 耐性付加 becomes 耐性.
        record->Name = Text{DropRight(name, 2)};
        record->Level = condition.Level;
        record->StrData = condition.StrData;
        features_.Append(*record, UnitFeatureList::DuplicateKey::ByCount);
        // Moving the pointer leaves the record where it is on the heap, so the address just listed
        // stays valid, also when this vector grows.
        conditionFeatures_.push_back(std::move(record));
    }
    AdditionalFeaturesNum = features_.Count();
}

namespace {

/// An item's features that describe the item itself and give its carrier nothing.
bool DescribesItem(TextView name) { return IsOneOf(name, {u"必要技能", u"不必要技能", u"表示", u"非表示", u"呪い"}); }

}  // namespace

void UnitFeatures::AddFeatures(const FeatureList* list, bool isItem) {
    if (!list) return;
    for (int position = 1; position <= list->CountFeature(); ++position) {
        const struct FeatureData& record = *list->FindFeature(position);
        if (isItem && DescribesItem(record.Name)) continue;
        // A mark can name the feature itself or the first word of its data. A record without data
        // passes the second test, since IsDisabled is false for an empty name.
        if (IsDisabled(record.Name) || IsDisabled(LIndex(record.StrData, 1))) continue;
        features_.Append(record, UnitFeatureList::DuplicateKey::ByCount);
    }
}

namespace {

bool Holds(Unit& unit, const Text& list) { return list.empty() || unit.IsNecessarySkillSatisfied(list, nullptr); }

}  // namespace

void UnitFeatures::FilterFeatures(Symbol name) {
    Unit& unit = AsUnit();
    const auto keepWhere = [&](auto test) {
        // Tests can run script; the list is copied first so that the walk stays sound.
        std::vector<const struct FeatureData*> kept;
        for (int position = 1; position <= features_.Count(); ++position) {
            const struct FeatureData& record = features_.At(position);
            if (test(record)) kept.push_back(&record);
        }
        // When nothing is dropped the keys stay as they are; a rebuild numbers them by position.
        // Dropping B from A, A:1, B therefore turns A:1 into A:2, so numbered keys should not be
        // kept across a filter.
        if (static_cast<int>(kept.size()) == features_.Count()) return;
        // The list is replaced once all records are tested, so a test that asks about the unit's
        // features sees the list from before this pass, not a half-filtered one.
        features_.Clear();
        for (const auto* record : kept) features_.Append(*record, UnitFeatureList::DuplicateKey::ByPosition);
    };
    if (!name.empty()) {
        // Records of other names pass untested, and the display list is left alone on this path.
        keepWhere([&](const struct FeatureData& record) {
            return !name.MatchesIgnoringCase(Symbol{record.Name}) ||
                   (Holds(unit, record.NecessarySkill) && Holds(unit, record.NecessaryCondition));
        });
        return;
    }
    keepWhere([&](const struct FeatureData& record) { return Holds(unit, record.NecessarySkill); });
    // The copy must sit between the two passes: a record whose skills hold but whose condition
    // fails stays in the display list, and IsFeatureActivated then answers false for it.
    allFeatures_.Clear();
    for (int position = 1; position <= features_.Count(); ++position) {
        allFeatures_.Append(features_.At(position), UnitFeatureList::DuplicateKey::ByPosition);
    }
    keepWhere([&](const struct FeatureData& record) { return Holds(unit, record.NecessaryCondition); });
}

}  // namespace qel
