// Pilot definitions: skills by pilot level, special powers, and their own features and weapons.
#pragma once

#include <memory>
#include <vector>

#include "base/keyed_list.h"
#include "base/text.h"
#include "data/feature.h"
#include "data/weapon_data.h"

namespace qel {

struct SkillData {
    Text Name;
    /// kDefaultLevel when none was written.
    double Level = 0;
    Text StrData;
    /// The pilot level at which the skill is acquired.
    int NecessaryLevel = 0;
};

class PilotData : public FeatureList, public Armament {
public:
    PilotData() : FeatureList(FeatureNameTest::ExactName, FeatureDisplay::WrittenLevel) {}

    Text Name;
    Text Sex;
    Text Class;
    Text Adaption;
    int ExpValue = 0;
    int Infight = 0;
    int Shooting = 0;
    int Hit = 0;
    int Dodge = 0;
    int Technique = 0;
    int Intuition = 0;
    Text Personality;
    int SP = 0;
    Text BGM;
    bool IsBitmapMissing = false;

    Text Nickname() const;
    void SetNickname(TextView nickname);
    const Text& Nickname0() const { return nickname_; }
    Text KanaName() const;
    void SetKanaName(TextView kanaName) { kanaName_ = Text{kanaName}; }
    Text Bitmap() const { return IsBitmapMissing ? Text{u"-.bmp"} : bitmap_; }
    const Text& Bitmap0() const { return bitmap_; }
    void SetBitmap(TextView bitmap) { bitmap_ = Text{bitmap}; }

    // Skills. A skill entry counts at pilot level `lv` when it is acquired at `lv` or below.
    /// Adds the entries of one written skill, expanding an alias. RangeError when an entry's key
    /// (the written name and the count before it) is taken.
    void AddSkill(TextView name, double level, TextView data, int lv);
    /// The distinct names that count at `lv`, each followed by a blank.
    Text Skill(int lv) const;
    bool IsSkillAvailable(int lv, TextView name) const;
    /// 1 for a skill written without a level, 0 when there is no current entry.
    double SkillLevel(int lv, TextView name) const;
    /// The same rounded; entries whose data is `name` count too.
    int SkillLevel2(int lv, TextView name) const;
    Text SkillData(int lv, TextView name) const;
    Text SkillName(int lv, TextView name) const;
    /// The skill that a name or the text of a skill's data stands for; the name itself when none.
    Text SkillType(TextView name) const;
    int CountSkillEntries() const { return skills_->Count(); }
    const struct SkillData& SkillEntry(int position) const { return skills_->At(position); }
    const Text& SkillKey(int position) const { return skills_->KeyAt(position); }

    // Special powers.
    void AddSpecialPower(TextView name, int lv, int cost);
    int CountSpecialPower(int lv) const;
    /// Empty when there is no such row.
    Text SpecialPower(int lv, int index) const;
    bool IsSpecialPowerAvailable(int lv, TextView name) const;
    /// The pilot's own cost, else the power's.
    int SpecialPowerCost(TextView name) const;

    /// Empties the skills, special powers, features, weapons and abilities; everything else stays.
    void Clear();

private:
    struct PowerRow {
        Text name;
        int level = 0;
        int cost = 0;
    };
    /// The entry that decides a skill at `lv`, or null.
    const struct SkillData* CurrentEntry(int lv, TextView name, bool matchData) const;
    void AppendSkill(TextView writtenName, struct SkillData skill);

    Text nickname_;
    Text kanaName_;
    Text bitmap_;
    /// Replaced, not emptied, so that a runtime pilot may hold on to an entry while script runs.
    std::unique_ptr<KeyedList<struct SkillData>> skills_ = std::make_unique<KeyedList<struct SkillData>>();
    std::vector<PowerRow> powers_;
    Text lastSkillName_;
    Text lastSkillData_;
};

}  // namespace qel
