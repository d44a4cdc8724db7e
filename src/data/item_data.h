// Item definitions: equipment that gives the unit carrying it values, features, weapons and abilities.
#pragma once

#include "base/text.h"
#include "data/definition_list.h"
#include "data/feature.h"
#include "data/weapon_data.h"

namespace qel {

class DataFile;
class DataReporter;

class ItemData : public FeatureList, public Armament {
public:
    ItemData() : FeatureList(FeatureNameTest::ExactName, FeatureDisplay::WrittenLevel) {}

    Text Name;
    /// Decides who may equip the item; may end in a qualifier "(…専用)".
    Text Class;
    /// Where it is worn: "武器", "片手", "両手", "盾", "肩", "両肩", "体", "頭" or another word.
    Text Part;
    int HP = 0;
    int EN = 0;
    int Armor = 0;
    int Mobility = 0;
    int Speed = 0;
    /// The help lines, joined by CR LF.
    Text Comment;

    /// May run script (see ExpandNickname).
    Text Nickname() const;
    const Text& Nickname0() const { return nickname_; }
    void SetNickname(TextView nickname) { nickname_ = Text{nickname}; }
    Text KanaName() const;
    void SetKanaName(TextView kanaName) { kanaName_ = Text{kanaName}; }
    /// The equipment slots the item takes: 1, and the level of "大型アイテム".
    int Size() const;

private:
    Text nickname_;
    Text kanaName_;
};

/// The items by name. A redefinition replaces the item whole and moves it to the end.
class ItemDataList : public DefinitionList<ItemData> {
public:
    /// Reads one item file; a malformed record ends the program.
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    void Parse(DataFile& file);
    /// Answers the line after the record when it is the name line of the next one, else empty.
    Text ParseRecord(DataFile& file, TextView nameLine);
};

namespace Qel {
/// The program-wide items, made on first use.
ItemDataList& ItemDefList();
}  // namespace Qel

}  // namespace qel
