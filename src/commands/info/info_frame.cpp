/*
 * Turns the arguments of Info into a single call of an attribute's function. AnswerInfo first
 * settles where the attribute word stands, which depends on whether the first argument is a map or
 * option word, a kind word or a bare name. It then collects the objects found by that name, looks
 * the word up in a table merged from all families, and passes both on as a Query. Too few
 * arguments or an unknown word give an empty text. Scripts reach it once InstallInfoQuery has run.
 */
#include "commands/info/info_frame.h"

#include <unordered_map>

#include "base/numbers.h"
#include "commands/info/info_query.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "script/functions.h"
#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace Info {

const Text& Query::After(int offset) const {
    static const Text kNothing;
    // Positions count from 1. With the attribute word at 2, After(1) is argument 3, stored at
    // index 2. A negative sum wraps to a huge number and fails the upper test, so anything outside
    // the list gives the shared empty text.
    const std::size_t at = static_cast<std::size_t>(wordAt_ + offset);
    return at >= 1 && at <= arguments_.size() ? arguments_[at - 1] : kNothing;
}

Text Whole(long long value) { return ToText(value); }
Text Decimal(double value) { return FormatNum(value); }
Text Truth(bool value) { return value ? Text{u"1"} : Text{u"0"}; }

std::optional<int> IndexOf(TextView argument) {
    const auto number = ParseNumber(argument);
    if (!number) return std::nullopt;
    return ToInt16(*number);
}

}  // namespace Info

namespace {

using Info::Objects;

Item* OwnedItem(TextView name) { return Items::IsDefined(name) ? Items::Item(name) : nullptr; }

/// Every unit is made from a definition, so a text that names none is only looked up as an ID,
/// which spares a walk of the roster for every pilot's or item's name.
Unit* RuntimeUnit(TextView name) {
    // An identifier wins over a definition's name.
    if (Unit* unit = Units::Item2(name)) return unit;
    return Qel::UnitDefList().IsDefined(name) ? Units::Item(name) : nullptr;
}

/// Every kind of object asked with the bare name.
Objects EveryObjectNamed(TextView name) {
    // Several fields may be filled at once; the attribute's function chooses among them by its own
    // order.
    Objects found;
    found.unit = RuntimeUnit(name);
    found.unitData = Qel::UnitDefList().Item(name);
    found.pilot = Pilots::Item(name);
    found.pilotData = Qel::PilotDefList().Item(name);
    found.nonPilot = Qel::NonPilotDefList().Item(name);
    found.item = OwnedItem(name);
    found.itemData = Qel::ItemDefList().Item(name);
    found.power = Qel::SpecialPowerDefList().Item(name);
    return found;
}

/// The object of a kind word, or nothing when the word names no kind.
std::optional<Objects> ObjectOfKind(TextView kind, TextView name) {
    Objects found;
    if (kind == u"ユニット") {
        found.unit = RuntimeUnit(name);
    } else if (kind == u"ユニットデータ") {
        found.unitData = Qel::UnitDefList().Item(name);
    } else if (kind == u"パイロット") {
        found.pilot = Pilots::Item(name);
    } else if (kind == u"パイロットデータ") {
        found.pilotData = Qel::PilotDefList().Item(name);
    } else if (kind == u"非戦闘員") {
        found.nonPilot = Qel::NonPilotDefList().Item(name);
    } else if (kind == u"アイテム") {
        found.item = OwnedItem(name);
        // When no such item exists in play, its definition answers instead.
        if (!found.item) found.itemData = Qel::ItemDefList().Item(name);
    } else if (kind == u"アイテムデータ") {
        found.itemData = Qel::ItemDefList().Item(name);
    } else if (kind == u"スペシャルパワー") {
        found.power = Qel::SpecialPowerDefList().Item(name);
    } else {
        // Differs from a known kind with an unknown name, which returns an Objects full of nulls
        // and still places the attribute word third.
        return std::nullopt;
    }
    return found;
}

/// Every attribute word of every family, for one hash look-up a query.
const std::unordered_map<Text, Info::Answer>& AttributeTable() {
    static const auto table = [] {
        std::unordered_map<Text, Info::Answer> words;
        for (const auto family :
             {Info::NameAttributes(), Info::FeatureAttributes(), Info::UnitValueAttributes(), Info::WeaponAttributes(),
              Info::ItemAndPowerAttributes(), Info::MapAndOptionAttributes()}) {
            // emplace keeps the entry already there, so the order of the families decides a
            // repeated word.
            for (const Info::Attribute& attribute : family) words.emplace(Text{attribute.word}, attribute.answer);
        }
        return words;
    }();
    return table;
}

}  // namespace

Text AnswerInfo(const std::vector<Text>& arguments) {
    if (arguments.empty() || arguments[0].empty()) return {};
    const Text& first = arguments[0];
    const Text kNoName;
    const Text& second = arguments.size() >= 2 ? arguments[1] : kNoName;

    Objects objects;
    int wordAt = 2;
    if (first == u"マップ" || first == u"オプション") {
        // These words name no object and are themselves looked up in the table.
        wordAt = 1;
    } else if (const auto ofKind = ObjectOfKind(first, second)) {
        objects = *ofKind;
        // In "ユニット, name, 特殊能力, 2" the attribute word is argument 3, and After(1) reads the "2".
        wordAt = 3;
    } else {
        objects = EveryObjectNamed(first);
    }
    // Guards the index below: a kind word with only a name has two arguments, and 3 > 2 ends here.
    if (static_cast<std::size_t>(wordAt) > arguments.size()) return {};

    const auto& table = AttributeTable();
    const auto attribute = table.find(arguments[static_cast<std::size_t>(wordAt - 1)]);
    if (attribute == table.end()) return {};
    return attribute->second(Info::Query{arguments, wordAt, objects});
}

void InstallInfoQuery() { Script::SetInfoQuery(AnswerInfo); }

}  // namespace qel::Commands
