/*
 * Item records are read with one line of look-ahead. Parse hands a name line to ParseRecord, which
 * reads names, features, modifiers, weapons, abilities and help lines in that order and gives back
 * the line it read too far, so that Parse can begin the next record with it. The getters for
 * nickname and reading expand the stored texts on each call, so their answers can change with the
 * script's variables.
 */
#include "data/item_data.h"

#include <utility>

#include "base/kana.h"
#include "base/numbers.h"
#include "data/data_file.h"
#include "data/feature_lines.h"
#include "data/fields.h"
#include "data/names.h"
#include "data/weapon_line.h"

namespace qel {
namespace {

struct Modifier {
    int ItemData::*field;
    FieldWidth width;
    /// Without a comma after the field. Empty for the last field.
    TextView missingNext;
    TextView notANumber;
};

// Rows follow the order of the fields on the line. A missing comma after one field means that the
// next is absent, so missingNext names the field of the row below.
constexpr Modifier kModifiers[] = {
    {&ItemData::HP, FieldWidth::Int32, u"最大ＥＮ修正値の設定が抜けています。",
     u"最大ＨＰ修正値の設定が間違っています。"},
    {&ItemData::EN, FieldWidth::Int16, u"装甲修正値の設定が抜けています。", u"最大ＥＮ修正値の設定が間違っています。"},
    {&ItemData::Armor, FieldWidth::Int32, u"運動性修正値の設定が抜けています。", u"装甲修正値の設定が間違っています。"},
    {&ItemData::Mobility, FieldWidth::Int16, u"移動力修正値の設定が抜けています。",
     u"運動性修正値の設定が間違っています。"},
    {&ItemData::Speed, FieldWidth::Int16, u"", u"移動力修正値の設定が間違っています。"},
};

void ReadModifiers(const DataFile& file, TextView line, ItemData& item) {
    TextView rest = line;
    for (const Modifier& modifier : kModifiers) {
        TextView field = rest;
        if (!modifier.missingNext.empty()) {
            const auto split = SplitAtComma(rest);
            // Fail must not return here: split is dereferenced on the next line.
            if (!split) file.Fail(modifier.missingNext);
            field = split->head;
            rest = split->rest;
        } else if (TrimBlanks(field).empty()) {
            file.Fail(u"移動力修正値の設定が抜けています。");
        }
        field = TrimBlanks(field);
        if (IsNumber(field)) {
            item.*modifier.field = WholeValue(field, modifier.width);
        } else {
            // The member keeps its value, and the fields after it are still read.
            file.Warn(modifier.notANumber);
        }
    }
}

}  // namespace

Text ItemData::Nickname() const { return ExpandNickname(nickname_); }

Text ItemData::KanaName() const { return ExpandKanaName(kanaName_); }

int ItemData::Size() const { return RoundToInt(1 + FeatureLevel(u"大型アイテム")); }

void ItemDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { Parse(file); });
}

void ItemDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { Parse(file); });
}

void ItemDataList::Parse(DataFile& file) {
    Text pending;
    // ParseRecord may have read the file's last line ahead, so the end of the file does not end
    // the loop while a line is pending.
    while (!file.AtEnd() || !pending.empty()) {
        const Text line = pending.empty() ? file.GetLine() : std::exchange(pending, {});
        if (!line.empty()) pending = ParseRecord(file, line);
    }
}

Text ItemDataList::ParseRecord(DataFile& file, TextView nameLine) {
    const Text name{nameLine};
    file.SetRecordName(name);
    CheckDefinitionName(file, name);
    if (IsDefined(name)) Delete(name);
    ItemData& item = Add(name);

    const Text names = file.GetLine();
    // Two commas give nickname, class and part; three put a reading second, as B in "A,B,C,D".
    const int commas = CountChar(names, u',');
    if (commas < 2) file.Fail(u"設定に抜けがあります。");
    if (commas > 3) file.Fail(u"余分な「,」があります。");
    const std::vector<TextView> fields = Split(names, u",");
    item.SetNickname(TrimBlanks(fields[0]));
    const bool hasReading = commas == 3;
    // The nickname must be set first: without a written reading, its expanded form is turned into
    // hiragana here, once, at load time.
    item.SetKanaName(hasReading ? Text{TrimBlanks(fields[1])} : StrToHiragana(item.Nickname()));
    item.Class = Text{TrimBlanks(fields[hasReading ? 2 : 1])};
    item.Part = Text{TrimBlanks(fields[hasReading ? 3 : 2])};
    if (item.Part.empty()) file.Fail(u"装備個所の設定が抜けています。");

    ReadModifiers(file, ReadFeatureLines(file, file.GetLine(), item, FeatureBlockEnd::LeadingNumberBeforeComma), item);

    if (file.AtEnd()) return {};
    Text line = file.GetLine();
    // Any line that is not blank, "*…" or "===" counts as a weapon, so a record that ends with
    // weapons needs a blank line after it.
    while (!line.empty() && !line.starts_with(u'*') && line != u"===") {
        ReadWeaponLine(file, line, item, DefinitionFile::Item);
        if (file.AtEnd()) return {};
        line = file.GetLine();
    }
    if (line == u"===") {
        if (file.AtEnd()) return {};
        line = file.GetLine();
        while (!line.empty() && !line.starts_with(u'*')) {
            ReadAbilityLine(file, line, item, DefinitionFile::Item);
            if (file.AtEnd()) return {};
            line = file.GetLine();
        }
    }
    // The first line without "*" ends the record. If it is not blank, it is the next record's
    // name.
    while (line.starts_with(u'*')) {
        if (!item.Comment.empty()) item.Comment += kNewLine;
        item.Comment += TextView{line}.substr(1);
        if (file.AtEnd()) return {};
        line = file.GetLine();
    }
    return line;
}

namespace Qel {
ItemDataList& ItemDefList() {
    static ItemDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
