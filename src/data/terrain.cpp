/*
 * Parses terrain records into a table with one permanent slot for each number, and answers queries
 * about them. A record is a number line, a name and picture line, a class line and then feature
 * lines up to a blank line. The ID in a slot marks it as defined, while order_ remembers the
 * sequence of first definitions, so the two must change together. Features sit in a keyed list,
 * where a level left out is stored as kDefaultLevel and translated when it is asked for.
 */
#include "data/terrain.h"

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/data_file.h"
#include "data/fields.h"
#include "data/name_level_data.h"
#include "data/vocabulary.h"

namespace qel {
namespace {

/// The number of the line, or nothing when it is no number of a definable terrain.
std::optional<int> TerrainNumber(TextView line) {
    const auto number = ParseNumber(line);
    if (!number) return std::nullopt;
    // Rounding precedes the range test: 1999.4 becomes 1999 and is accepted, while 1999.5 becomes
    // 2000 and is refused.
    const double rounded = RoundHalfEven(*number);
    if (rounded < 0 || rounded > TerrainDataList::kMaxDefinableID) return std::nullopt;
    return static_cast<int>(rounded);
}

void ReadClassLine(const DataFile& file, TextView line, TerrainData& terrain) {
    const std::vector<TextView> fields = Split(line, u",");
    // Fail does not return, so these cases need no break, and past the switch there are exactly
    // four fields.
    switch (fields.size()) {
        case 1: file.Fail(u"移動コストが抜けています。");
        case 2: file.Fail(u"命中修正が抜けています。");
        case 3: file.Fail(u"ダメージ修正が抜けています。");
        case 4: break;
        default: file.Fail(u"余分な「,」が指定されています。");
    }
    terrain.Class = Text{TrimBlanks(fields[0])};

    // A field that is no number keeps the value of an earlier definition of the same number.
    const TextView cost = TrimBlanks(fields[1]);
    if (cost == u"-") {
        terrain.MoveCost = 1000;
    } else if (const auto steps = ParseNumber(cost)) {
        // Doubled because costs are kept in half steps: a written 1.5 is stored as 3.
        terrain.MoveCost = ToInt16(2 * *steps);
    }
    // A zero or negative cost is stored all the same, with only a warning. A word in a first
    // definition leaves the initial 0 and so warns here too.
    if (terrain.MoveCost <= 0) file.Warn(u"移動コストの設定が間違っています。");

    if (const auto hit = ParseNumber(TrimBlanks(fields[2]))) {
        terrain.HitMod = ToInt16(*hit);
    } else {
        file.Warn(u"命中修正の設定が間違っています。");
    }
    if (const auto damage = ParseNumber(TrimBlanks(fields[3]))) {
        terrain.DamageMod = ToInt16(*damage);
    } else {
        file.Warn(u"ダメージ修正の設定が間違っています。");
    }
}

void ReadFeatureLine(const DataFile& file, TextView line, TerrainData& terrain) {
    int position = 0;
    const auto add = [&](TextView piece) {
        // Empty pieces are counted as well, so in "a,,b" the warning names position 2 and b is
        // still added. The count starts afresh on each line.
        ++position;
        if (piece.empty()) {
            file.Warn(Concat(u"行頭から", position, u"番目の地形効果の設定が間違っています。"));
        } else {
            terrain.AddFeature(piece);
        }
    };
    TextView rest = line;
    while (const auto split = SplitAtCommaOutsideQuotes(rest)) {
        add(TrimBlanks(split->head));
        rest = split->rest;
    }
    // What follows the last comma, or the whole line when there is none. A trailing comma
    // therefore ends in an empty piece and a warning.
    add(TrimBlanks(rest));
}

}  // namespace

void TerrainData::AddFeature(TextView definition) {
    const NameLevelData split = SplitNameLevelData(definition);
    struct FeatureData feature;
    feature.Name = Text{split.name};
    // The marker keeps a level left out distinct from a written 0 or 1; FeatureLevel, FeatureName
    // and IsFeatureLevelSpecified depend on it.
    feature.Level = split.level ? ReadLevel(*split.level) : kDefaultLevel;
    feature.StrData = Text{split.data.value_or(TextView{})};
    // A second feature of a name is keyed by the name and the count before it, as the others are.
    const Text key = features.Contains(feature.Name) ? Concat(feature.Name, CountFeature()) : feature.Name;
    // After features A and B, a second A gets the key "A2", while its Name stays "A". A lookup by
    // plain name thus finds the first one.
    features.Add(key, std::move(feature));
}

const Text& TerrainData::Feature(KeyOrPosition index) const {
    const struct FeatureData* feature = FindFeature(index);
    if (feature == nullptr) throw RangeError{u"no such terrain feature"};
    return feature->Name;
}

Text TerrainData::FeatureName(KeyOrPosition index) const {
    const struct FeatureData* feature = FindFeature(index);
    if (feature == nullptr) throw RangeError{u"no such terrain feature"};
    // Data takes precedence over the name and level. Without data, a feature written "ALv2" is
    // shown as "ALv2" and a plain "A" as "A".
    if (!feature->StrData.empty()) return Text{GeneralLib::ListIndex(feature->StrData, 1)};
    if (feature->Level == kDefaultLevel) return feature->Name;
    return Concat(feature->Name, u"Lv", FormatGeneral(feature->Level));
}

double TerrainData::FeatureLevel(KeyOrPosition index) const {
    const struct FeatureData* feature = FindFeature(index);
    // Absence is no error here, unlike in Feature and FeatureName. A written level of 0 gives the
    // same answer, so presence has to be asked for separately.
    if (feature == nullptr) return 0;
    return feature->Level == kDefaultLevel ? 1 : feature->Level;
}

TextView TerrainData::FeatureData(KeyOrPosition index) const {
    const struct FeatureData* feature = FindFeature(index);
    return feature ? TextView{feature->StrData} : TextView{};
}

bool TerrainData::IsFeatureAvailable(TextView name) const {
    // Compares names, not keys: the key "A2" of a repeated feature A is not found by this test.
    for (const struct FeatureData& feature : features) {
        if (feature.Name == name) return true;
    }
    return false;
}

bool TerrainData::IsFeatureLevelSpecified(KeyOrPosition index) const {
    const struct FeatureData* feature = FindFeature(index);
    return feature != nullptr && feature->Level != kDefaultLevel;
}

void TerrainData::Clear() {
    // The cost and modifiers are left alone because ReadClassLine falls back on them when a
    // redefinition has an unreadable field.
    ID = -1;
    features.Clear();
}

TerrainDataList::TerrainDataList() {
    // The records are created once and afterwards only cleared, so Item needs no null test and a
    // reference it gave stays valid across Clear and Load.
    for (auto& slot : slots_) slot = std::make_unique<TerrainData>();
}

TerrainData& TerrainDataList::Item(int id) const {
    if (!IsInTable(id)) throw RangeError{u"no such terrain number"};
    return *slots_[static_cast<std::size_t>(id)];
}

int TerrainDataList::OrderedID(int n) const {
    if (n < 1 || n > Count()) throw RangeError{u"no such terrain position"};
    return order_[static_cast<std::size_t>(n - 1)];
}

void TerrainDataList::Clear() {
    for (auto& slot : slots_) slot->Clear();
    order_.clear();
}

void TerrainDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { Parse(file); });
}

void TerrainDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { Parse(file); });
}

void TerrainDataList::Parse(DataFile& file) {
    while (!file.AtEnd()) {
        const Text line = file.GetLine();
        if (!line.empty()) ParseRecord(file, line);
    }
}

void TerrainDataList::ParseRecord(DataFile& file, TextView numberLine) {
    file.SetRecordName({});
    const auto id = TerrainNumber(numberLine);
    if (!id) file.Fail(u"番号の設定が間違っています。");
    TerrainData& terrain = Item(*id);
    if (terrain.ID < 0) {
        order_.push_back(*id);
    } else {
        // Old features must go before new ones are read, or both sets would be mixed. The number
        // is already in order_ and is not added again.
        terrain.Clear();
    }
    // Set before the remaining lines are read, so that the slot agrees with order_ even if one of
    // them fails.
    terrain.ID = *id;

    const Text nameLine = file.GetLine();
    const auto names = SplitAtComma(nameLine);
    if (!names) file.Fail(u"画像ファイル名が抜けています。");
    terrain.Name = Text{names->head};
    terrain.Bitmap = Text{names->rest};
    file.SetRecordName(terrain.Name);
    if (terrain.Bitmap.empty()) file.Fail(u"画像ファイル名が指定されていません。");

    ReadClassLine(file, file.GetLine(), terrain);

    while (!file.AtEnd()) {
        const Text& line = file.GetLine();
        // A blank line ends the record; Parse skips further blank lines before the next number.
        if (line.empty()) break;
        ReadFeatureLine(file, line, terrain);
    }
}

namespace Qel {
TerrainDataList& TerrainList() {
    static TerrainDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
