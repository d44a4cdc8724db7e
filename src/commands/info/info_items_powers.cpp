// Info: the values of items and the data of special powers.
#include "base/numbers.h"
#include "base/text.h"
#include "commands/info/info_query.h"
#include "data/item_data.h"
#include "data/special_power.h"
#include "units/item.h"

namespace qel::Commands::Info {
namespace {

// Answers Info words about items and special powers, asking a live item before an item definition.
// The table near the end pairs words with functions that take a Query and return text, and
// ItemAndPowerAttributes hands that table out. An empty text means that the query found no object
// the word applies to, or that an effect number was out of range. The three effect words share
// EffectNumber, which checks the power and the range before they read anything from it.
template <int (Item::*kLive)() const, int ItemData::*kDefined>
Text ItemNumber(const Query& query) {
    const Objects& o = query.objects;
    // Both member pointers are template arguments, so this one body serves the five modifier rows
    // of the table, each row pairing an Item getter with the ItemData field of the same meaning.
    if (o.item) return Whole((o.item->*kLive)());
    if (o.itemData) return Whole(o.itemData->*kDefined);
    return {};
}

Text ItemClass(const Query& query) {
    const Objects& o = query.objects;
    if (o.item) return o.item->Class();
    if (o.itemData) return o.itemData->Class;
    return {};
}

Text ItemPart(const Query& query) {
    const Objects& o = query.objects;
    if (o.item) return o.item->Part();
    if (o.itemData) return o.itemData->Part;
    return {};
}

/// The help lines on one line.
Text OneLine(TextView comment) { return Replaced(comment, u"\r\n", u" "); }

Text Comment(const Query& query) {
    const Objects& o = query.objects;
    // A live item without a definition answers empty here and does not fall through to itemData or
    // power. Item comments have their line breaks replaced by spaces, while a power's comment is
    // returned as it is stored.
    if (o.item) return o.item->Data ? OneLine(o.item->Data->Comment) : Text{};
    if (o.itemData) return OneLine(o.itemData->Comment);
    if (o.power) return o.power->Comment;
    return {};
}

// Special powers.

template <const Text SpecialPowerData::*kField>
Text PowerText(const Query& query) {
    return query.objects.power ? query.objects.power->*kField : Text{};
}

Text SPConsumption(const Query& query) {
    return query.objects.power ? Whole(query.objects.power->SPConsumption) : Text{};
}

Text CountEffect(const Query& query) {
    return query.objects.power ? Whole(query.objects.power->CountEffect()) : Text{};
}

/// The effect of the number after the word; a text that is no number is effect 0, which is none.
std::optional<int> EffectNumber(const Query& query) {
    const SpecialPowerData* power = query.objects.power;
    if (!power) return std::nullopt;
    const int n = StrToLng(query.After(1));
    // Effects count from 1. With CountEffect() at 3, the numbers 1 to 3 pass, while 0 and 4 give
    // nothing.
    if (n < 1 || n > power->CountEffect()) return std::nullopt;
    return n;
}

Text EffectType(const Query& query) {
    const auto n = EffectNumber(query);
    // A number from EffectNumber also proves that the power is not null, so it can be dereferenced
    // without another test.
    return n ? Text{query.objects.power->EffectType(*n)} : Text{};
}

Text EffectLevel(const Query& query) {
    const auto n = EffectNumber(query);
    return n ? Decimal(query.objects.power->EffectLevel(*n)) : Text{};
}

Text EffectData(const Query& query) {
    const auto n = EffectNumber(query);
    return n ? query.objects.power->EffectData(*n) : Text{};
}

constexpr Attribute kItemsAndPowers[] = {
    {u"アイテムクラス", ItemClass},
    {u"装備個所", ItemPart},
    {u"最大ＨＰ修正値", ItemNumber<&Item::HP, &ItemData::HP>},
    {u"最大ＥＮ修正値", ItemNumber<&Item::EN, &ItemData::EN>},
    {u"装甲修正値", ItemNumber<&Item::Armor, &ItemData::Armor>},
    {u"運動性修正値", ItemNumber<&Item::Mobility, &ItemData::Mobility>},
    {u"移動力修正値", ItemNumber<&Item::Speed, &ItemData::Speed>},
    {u"解説文", Comment},
    {u"コメント", Comment},
    {u"短縮名", PowerText<&SpecialPowerData::ShortName>},
    {u"消費ＳＰ", SPConsumption},
    {u"対象", PowerText<&SpecialPowerData::TargetType>},
    {u"持続期間", PowerText<&SpecialPowerData::Duration>},
    {u"適用条件", PowerText<&SpecialPowerData::NecessaryCondition>},
    {u"アニメ", PowerText<&SpecialPowerData::Animation>},
    {u"効果数", CountEffect},
    {u"効果タイプ", EffectType},
    {u"効果レベル", EffectLevel},
    {u"効果データ", EffectData},
};

}  // namespace

std::span<const Attribute> ItemAndPowerAttributes() { return kItemsAndPowers; }

}  // namespace qel::Commands::Info
