/*
 * Reads unit files into the list of unit definitions, one record at a time. ReadUnitRecord takes
 * the lines in a fixed order: name, nickname, movement, features, strength, looks, then weapons
 * and abilities. Each step writes straight into the unit that ReadNameLine found or added. A
 * missing field is mostly fatal, while an unusable value mostly brings a warning and a fallback.
 * Both loading routes share ReadUnits and differ only in how the text arrives.
 */
#include "data/unit_data.h"

#include <algorithm>

#include "base/kana.h"
#include "base/numbers.h"
#include "data/data_file.h"
#include "data/feature_lines.h"
#include "data/fields.h"
#include "data/names.h"
#include "data/vocabulary.h"
#include "data/weapon_line.h"

namespace qel {

// The stored text stays unexpanded and is expanded again at each call, so the answer can change
// between calls.
Text UnitData::Nickname() const { return ExpandNickname(nickname_); }
Text UnitData::KanaName() const { return ExpandKanaName(kanaName_); }

void UnitData::Clear() {
    ClearFeatures();
    ClearArmament();
}

UnitDataList::UnitDataList() {
    // Calls the base class's Add, not the one below, so the dummy keeps ID 0 and the first unit
    // from a file gets 1.
    UnitData& dummy = DefinitionList::Add(kDummyUnitName);
    dummy.SetNickname(u"ユニット無し");
    dummy.PilotNum = 1;
    dummy.Transportation = u"陸";
    dummy.Adaption = u"AAAA";
    dummy.SetBitmap(u".bmp");
    dummy.AddFeature(u"ダミーユニット=システム用非表示能力");
}

UnitData& UnitDataList::Add(TextView name) {
    UnitData& unit = DefinitionList::Add(name);
    unit.ID = ++lastID_;
    return unit;
}

namespace {

/// Reads the comma-separated fields of one line from the left.
class Fields {
public:
    // Both the file and the text behind the line must outlive this reader, which only refers to
    // them.
    Fields(const DataFile& file, TextView line) : file_(file), rest_(line) {}
    /// The next field; fatal `missing` when no comma follows it.
    TextView Next(TextView missing) {
        const auto split = SplitAtComma(rest_);
        if (!split) file_.Fail(missing);
        rest_ = split->rest;
        return split->head;
    }
    /// The rest of the line; fatal `missing` when it is empty.
    TextView Last(TextView missing) const {
        if (rest_.empty()) file_.Fail(missing);
        // Any further commas stay in the result; this does not check for surplus fields.
        return rest_;
    }

private:
    const DataFile& file_;
    TextView rest_;
};

/// Stores a number at most `max`, or warns and leaves `target` as it is.
void ReadNumber(const DataFile& file, TextView field, int max, int& target, TextView invalid,
                FieldWidth width = FieldWidth::Int16) {
    // On a warning the target keeps what it held: the initial 0 for a new unit, the earlier value
    // for a redefined one, or a default that the caller stored first.
    if (const auto value = ParseNumber(field)) {
        target = LimitedNumber(*value, {.most = max}, width);
    } else {
        file.Warn(invalid);
    }
}

UnitData& ReadNameLine(UnitDataList& list, DataFile& file, TextView line) {
    const auto split = SplitAtComma(line);
    const TextView name = split ? split->head : line;
    file.SetRecordName(name);
    CheckDefinitionName(file, name, {.refuseComma = false});
    UnitData* unit = list.Item(name);
    if (unit) {
        // The existing object is reused, so its address and ID survive a redefinition. Features,
        // weapons and abilities are emptied because the lines that follow add to them.
        unit->Clear();
    } else {
        unit = &list.Add(name);
    }
    if (split) {
        if (Contains(split->rest, u',')) file.Fail(u"読み仮名の後に余分なデータが指定されています。");
        unit->SetKanaName(split->rest);
    }
    return *unit;
}

int ReadSeats(const DataFile& file, TextView field) {
    const bool parenthesised = field.starts_with(u'(');
    // An opening parenthesis without its closing one is fatal, whereas a bad count inside the pair
    // only warns.
    if (parenthesised && !field.ends_with(u')')) file.Fail();
    const TextView count = parenthesised ? field.substr(1, field.size() >= 2 ? field.size() - 2 : 0) : field;
    const auto written = ParseNumber(count);
    // Any count below one is refused before it is stored, however far below.
    const double seats = written ? std::min(RoundHalfEven(*written), 99.0) : 0;
    if (seats < 1) {
        file.Warn(u"パイロット数の設定が間違っています。");
        return parenthesised ? -1 : 1;
    }
    return static_cast<int>(parenthesised ? -seats : seats);
}

void ReadNicknameLine(const DataFile& file, TextView line, UnitData& unit) {
    const int commas = CountChar(line, u',');
    if (commas < 3) file.Fail(u"設定に抜けがあります。");
    if (commas > 4) file.Fail(u"余分な「,」があります。");
    // Three commas mean nickname, class, seats and items; a fourth means that a reading stands
    // between nickname and class. The index next absorbs that difference.
    std::vector<TextView> fields = Split(line, u",");
    for (TextView& field : fields) field = TrimBlanks(field);
    if (fields[0].empty()) file.Fail(u"愛称の設定が抜けています。");
    unit.SetNickname(fields[0]);
    std::size_t next = 1;
    if (commas == 4) {
        unit.SetKanaName(fields[next++]);
    } else {
        // The nickname must be stored by now, since the reading is made from its expanded form.
        // That expansion may run script while the file loads.
        unit.SetKanaName(StrToHiragana(unit.Nickname()));
    }
    const TextView cls = fields[next++];
    if (IsNumber(cls)) {
        file.Warn(u"ユニットクラスの設定が間違っています。");
        unit.Class = u"汎用";
    } else {
        unit.Class = Text{cls};
    }
    unit.PilotNum = ReadSeats(file, fields[next++]);
    const TextView items = fields[next];
    // An empty item count is fatal, but one that is no number warns and becomes 4.
    if (items.empty()) file.Fail(u"アイテム数の設定が抜けています。");
    if (IsNumber(items)) {
        unit.ItemNum = LimitedValue(items, {.most = 99});
    } else {
        file.Warn(u"アイテム数の設定が間違っています。");
        unit.ItemNum = 4;
    }
}

void ReadMovementLine(const DataFile& file, TextView line, UnitData& unit) {
    Fields fields{file, line};
    const TextView transportation = fields.Next(u"移動力の設定が抜けています。");
    if (IsNumber(transportation)) {
        file.Warn(u"移動可能地形の設定が間違っています。");
        unit.Transportation = u"陸";
    } else {
        unit.Transportation = Text{transportation};
    }
    ReadNumber(file, fields.Next(u"サイズの設定が抜けています。"), 99, unit.Speed, u"移動力の設定が間違っています。");
    const TextView size = fields.Next(u"経験値の設定が抜けています。");
    if (ParseSize(size)) {
        unit.Size = Text{size};
    } else {
        file.Warn(u"サイズの設定が間違っています。");
        unit.Size = u"M";
    }
    // The limit of 9999999 does not fit in 16 bits, whose signed maximum is 32767, hence the wider
    // field.
    ReadNumber(file, fields.Next(u"経験値の設定が抜けています。"), 9999999, unit.Value,
               u"修理費の設定が間違っています。", FieldWidth::Int32);
    ReadNumber(file, fields.Last(u"経験値の設定が抜けています。"), 9999, unit.ExpValue,
               u"経験値の設定が間違っています。");
}

void ReadStrengthLine(const DataFile& file, TextView line, UnitData& unit) {
    Fields fields{file, line};
    // A missing comma means that the next field is absent, so the message names that one: no comma
    // after the HP reports the EN as missing.
    const TextView hp = fields.Next(u"最大ＥＮの設定が抜けています。");
    // Stored first so that an unreadable HP becomes 1000 even in a redefinition. EN gets 100 in
    // the same way, but armour and mobility have no such default and keep their earlier value.
    unit.HP = 1000;
    ReadNumber(file, hp, 9999999, unit.HP, u"最大ＨＰの設定が間違っています。", FieldWidth::Int32);
    const TextView en = fields.Next(u"装甲の設定が抜けています。");
    unit.EN = 100;
    ReadNumber(file, en, 9999, unit.EN, u"最大ＥＮの設定が間違っています。");
    ReadNumber(file, fields.Next(u"運動性の設定が抜けています。"), 99999, unit.Armor, u"装甲の設定が間違っています。",
               FieldWidth::Int32);
    ReadNumber(file, fields.Last(u"運動性の設定が抜けています。"), 9999, unit.Mobility,
               u"運動性の設定が間違っています。");
}

void ReadLooksLine(const DataFile& file, TextView line, UnitData& unit) {
    Fields fields{file, line};
    const TextView adaption = fields.Next(u"ビットマップの設定が抜けています。");
    // Only the length is tested; the four characters themselves are taken as written.
    if (adaption.size() == 4) {
        unit.Adaption = Text{adaption};
    } else {
        file.Warn(u"地形適応の設定が間違っています。");
        unit.Adaption = u"AAAA";
    }
    const TextView bitmap = fields.Last(u"ビットマップの設定が抜けています。");
    if (HasBitmapExtension(bitmap)) {
        // A redefinition leaves IsBitmapMissing as it was: once known unusable, the picture stays so.
        unit.SetBitmap(bitmap);
    } else {
        file.Warn(u"ビットマップの設定が間違っています。");
        // Bitmap() answers "-.bmp" from now on, whatever name is stored.
        unit.IsBitmapMissing = true;
    }
}

/// Weapon lines, then after "===" ability lines. False when the file ended inside them.
void ReadArmament(DataFile& file, UnitData& unit) {
    if (file.AtEnd()) return;
    Text line = file.GetLine();
    while (!line.empty() && line != u"===") {
        ReadWeaponLine(file, line, unit, DefinitionFile::Unit);
        // Tested after the line has been handled and before another is read, so a file may end
        // right after its last weapon without a blank line.
        if (file.AtEnd()) return;
        line = file.GetLine();
    }
    // Only "===" leads on to abilities; a blank line ends the record here.
    if (line != u"===" || file.AtEnd()) return;
    line = file.GetLine();
    while (!line.empty()) {
        ReadAbilityLine(file, line, unit, DefinitionFile::Unit);
        if (file.AtEnd()) return;
        line = file.GetLine();
    }
}

void ReadUnitRecord(UnitDataList& list, DataFile& file, TextView firstLine) {
    UnitData& unit = ReadNameLine(list, file, firstLine);
    ReadNicknameLine(file, file.GetLine(), unit);
    ReadMovementLine(file, file.GetLine(), unit);
    // Feature lines have no fixed number, so ReadFeatureLines is given the first candidate and
    // returns the line that follows them, which is the strength line.
    const Text strengthLine = ReadFeatureLines(file, file.GetLine(), unit);
    ReadStrengthLine(file, strengthLine, unit);
    ReadLooksLine(file, file.GetLine(), unit);
    ReadArmament(file, unit);
}

void ReadUnits(UnitDataList& list, DataFile& file) {
    while (!file.AtEnd()) {
        const Text line = file.GetLine();
        if (line.empty()) continue;
        file.SetRecordName({});
        ReadUnitRecord(list, file, line);
    }
}

}  // namespace

void UnitDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { ReadUnits(*this, file); });
}

void UnitDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { ReadUnits(*this, file); });
}

namespace Qel {
UnitDataList& UnitDefList() {
    static UnitDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
