/*
 * Reads special power records into their list and answers whether a power has a given effect.
 * ParseRecord takes four lines: name and reading, settings, effects, and comment. The effect line
 * goes through SetEffect, which splits it and has ReadEffect bring each element into a uniform
 * shape. An effect may name another power; that name is resolved when IsEffectAvailable is asked,
 * not while loading, so powers may refer to ones defined later.
 */
#include "data/special_power.h"

#include <algorithm>

#include "base/errors.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/data_file.h"
#include "data/fields.h"
#include "data/name_level_data.h"

namespace qel {
namespace {

/// The data of an effect is kept as its head, level and rest between single blanks.
Text NormaliseEffectData(Symbol type, TextView data) {
    const NameLevelData split = SplitNameLevelData(data);
    // A missing level stays empty and leaves two blanks between name and rest, so the parts keep
    // their places. A bare name ends as the name alone once trimmed, except under 付加, where "Ｘ"
    // becomes "Ｘ -1000".
    TextView level = split.level.value_or(TextView{});
    // A condition given without a level lasts until it is removed.
    if (type == Symbol{u"付加"} && level.empty()) level = u"-1000";
    return Text{TrimSpaces(Concat(split.name, u' ', level, u' ', split.data.value_or(TextView{})))};
}

/// An effect without a level of its own finds no level in data whose first "=" stands before its
/// first "Lv": such a record is malformed.
bool HasEqualsBeforeLevel(TextView data) {
    // "Ａ=ＢLv2" has "=" at 1 and "Lv" at 3, so it is refused; "ＡLv2=Ｂ" is accepted. Without "=",
    // `equals` is npos, the largest value, and the comparison is false.
    const std::size_t level = data.find(u"Lv");
    const std::size_t equals = data.find(u'=');
    return level != TextView::npos && equals < level;
}

SpecialPowerEffect ReadEffect(TextView element) {
    const NameLevelData split = SplitNameLevelData(element);
    SpecialPowerEffect effect;
    effect.type = Symbol{split.name};
    if (split.level) effect.level = ReadLevel(*split.level);
    if (split.data) {
        TextView data = *split.data;
        // Takes off the quotes around the data; Mid counts from 1, so a four-character text yields
        // its second and third characters.
        if (!data.empty() && data.front() == u'"') data = Mid(data, 2, Length(data) - 2);
        if (!split.level && HasEqualsBeforeLevel(data)) throw RecordError{u"an effect's data puts \"=\" before \"Lv\""};
        effect.data = NormaliseEffectData(effect.type, data);
    }
    return effect;
}

// Searches depth first through the powers that effects name. `asked` is shared by the whole
// search, so two powers that name each other end it instead of recursing for ever. A power met
// again answers false, which loses nothing because its own effects are covered by the first visit.
bool IsEffectAvailable(const SpecialPowerData& power, Symbol type, std::vector<const SpecialPowerData*>& asked) {
    if (std::find(asked.begin(), asked.end(), &power) != asked.end()) return false;
    asked.push_back(&power);
    for (const SpecialPowerEffect& effect : power.effects) {
        if (effect.type == type) return true;
        if (effect.type != Symbol{u"スペシャルパワー"}) continue;
        const SpecialPowerData* named = Qel::SpecialPowerDefList().Item(effect.data);
        if (named && IsEffectAvailable(*named, type, asked)) return true;
    }
    return false;
}

/// Cuts the next comma-separated field off `rest`; `missing` is the complaint when no comma follows.
Text TakeField(const DataFile& file, TextView& rest, TextView missing) {
    const std::size_t comma = rest.find(u',');
    if (comma == TextView::npos) file.Fail(missing);
    Text field{TrimSpaces(rest.substr(0, comma))};
    // Moves the caller's view past the comma, so successive calls yield successive fields.
    rest.remove_prefix(comma + 1);
    return field;
}

}  // namespace

const SpecialPowerEffect& SpecialPowerData::Effect(int i) const {
    // Effects are counted from 1: Effect(1) is effects[0], and 0 or CountEffect() + 1 is a
    // RangeError.
    if (i < 1 || i > CountEffect()) throw RangeError{u"no such effect"};
    return effects[static_cast<std::size_t>(i - 1)];
}

// Trims the caller's text in place. The new effects are gathered apart and moved in at the end, so
// an exception from a malformed element leaves the former ones intact.
void SpecialPowerData::SetEffect(Text& line) {
    line = Text{TrimSpaces(line)};
    const SplitList list = ListSplit(line);
    if (!list.balanced) throw EngineError{};
    std::vector<SpecialPowerEffect> read;
    read.reserve(list.elements.size());
    for (const TextView element : list.elements) read.push_back(ReadEffect(element));
    effects = std::move(read);
}

bool SpecialPowerData::IsEffectAvailable(Symbol type) const {
    std::vector<const SpecialPowerData*> asked;
    return qel::IsEffectAvailable(*this, type, asked);
}

void SpecialPowerDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { Parse(file); });
}

void SpecialPowerDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { Parse(file); });
}

void SpecialPowerDataList::Parse(DataFile& file) {
    while (!file.AtEnd()) {
        const Text line = file.GetLine();
        if (!line.empty()) ParseRecord(file, line);
    }
}

void SpecialPowerDataList::ParseRecord(DataFile& file, TextView firstLine) {
    const std::size_t comma = firstLine.find(u',');
    // Without a comma, std::min turns npos into the length and the whole line is the name.
    const Text name{TrimSpaces(firstLine.substr(0, std::min(comma, firstLine.size())))};
    const TextView reading = comma == TextView::npos ? TextView{} : firstLine.substr(comma + 1);
    file.SetRecordName(name);
    CheckDefinitionName(file, name, {.refuseComma = false});
    // The old record is removed whole before the new one is read, so none of its values carry
    // over.
    if (IsDefined(name)) Delete(name);
    SpecialPowerData& power = Add(name);
    if (Contains(reading, u',')) file.Fail(u"読み仮名の後に余分なデータが指定されています。");
    power.KanaName = Text{TrimSpaces(reading)};
    // Without a written reading, one is made from the name.
    if (power.KanaName.empty()) power.KanaName = StrToHiragana(name);

    TextView rest = file.GetLine();
    power.ShortName = TakeField(file, rest, u"消費ＳＰが抜けています。");
    const Text cost = TakeField(file, rest, u"対象が抜けています。");
    if (IsNumber(cost)) {
        power.SPConsumption = ToInt16(StrToDbl(cost));
    } else {
        file.Warn(u"消費ＳＰの設定が間違っています。");
    }
    power.TargetType = TakeField(file, rest, u"効果時間が抜けています。");
    // A number where words belong is fatal for the target, the duration and the condition alike,
    // whereas a bad cost is only warned about.
    if (IsNumber(power.TargetType)) file.Fail(u"対象が間違っています。");
    power.Duration = TakeField(file, rest, u"効果時間が抜けています。");
    if (IsNumber(power.Duration)) file.Fail(u"効果時間が間違っています。");
    power.NecessaryCondition = TakeField(file, rest, u"使用条件が抜けています。");
    if (IsNumber(power.NecessaryCondition)) file.Fail(u"適用条件が間違っています。");
    // The sixth field is read past; everything after it, commas included, is the animation.
    const std::size_t animation = rest.find(u',');
    // A remainder of "-,a,b" gives the animation "a,b"; "-" alone falls back to the power's own
    // name.
    power.Animation = animation == TextView::npos ? name : Text{TrimSpaces(rest.substr(animation + 1))};

    // A separate copy, because SetEffect modifies the text it is given.
    Text effects = file.GetLine();
    if (effects.empty()) file.Fail(u"効果が指定されていません。");
    power.SetEffect(effects);

    const Text& comment = file.GetLine();
    if (comment.empty()) file.Fail(u"解説が指定されていません。");
    power.Comment = comment;
}

namespace Qel {
SpecialPowerDataList& SpecialPowerDefList() {
    // Created on first use, so it is ready for a pilot file that looks up power names.
    static SpecialPowerDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
