// Unit definitions and the program-wide list that the unit files fill.
#pragma once

#include "base/text.h"
#include "data/definition_list.h"
#include "data/feature.h"
#include "data/weapon_data.h"

namespace qel {

class DataReporter;

class UnitData : public FeatureList, public Armament {
public:
    UnitData() : FeatureList(FeatureNameTest::Key, FeatureDisplay::LevelAboveZero) {}

    Text Name;
    /// 1 for the first unit defined, kept by a redefinition; 0 for the built-in dummy.
    int ID = 0;
    Text Class;
    /// Negative when the seats were written in parentheses: "(2)" is -2.
    int PilotNum = 0;
    int ItemNum = 0;
    Text Adaption;
    int HP = 0;
    int EN = 0;
    Text Transportation;
    int Speed = 0;
    Text Size;
    int Armor = 0;
    int Mobility = 0;
    int Value = 0;
    int ExpValue = 0;
    bool IsBitmapMissing = false;

    /// May run script (see ExpandNickname).
    Text Nickname() const;
    void SetNickname(TextView nickname) { nickname_ = Text{nickname}; }
    Text KanaName() const;
    void SetKanaName(TextView kanaName) { kanaName_ = Text{kanaName}; }
    /// "-.bmp" when the picture is known to be unusable.
    Text Bitmap() const { return IsBitmapMissing ? Text{u"-.bmp"} : bitmap_; }
    const Text& Bitmap0() const { return bitmap_; }
    void SetBitmap(TextView bitmap) { bitmap_ = Text{bitmap}; }

    /// Empties the features, weapons and abilities; everything else stays.
    void Clear();

private:
    Text nickname_;
    Text kanaName_;
    Text bitmap_;
};

inline constexpr TextView kDummyUnitName = u"ステータス表示用ダミーユニット";

class UnitDataList : public DefinitionList<UnitData> {
public:
    /// Holds the built-in dummy unit from the start.
    UnitDataList();
    /// Also numbers the record.
    UnitData& Add(TextView name);
    /// Reads one unit file; a malformed record ends the program.
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    int lastID_ = 0;
};

namespace Qel {
UnitDataList& UnitDefList();
}  // namespace Qel

}  // namespace qel
