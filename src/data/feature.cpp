/*
 * Parses written features into records and answers questions about them by key or position.
 * AddFeature reads a definition, looks its name up among the aliases and passes one record, or one
 * per alias entry, to Append, which chooses the key. Aliases are expanded at that moment, so they
 * must be loaded before the definitions that use them. The list exists only once a feature has
 * been added, and the lookups treat a null list as an empty one.
 */
#include "data/feature.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/name_level_data.h"
#include "data/retired.h"

namespace qel {

namespace {

// Returned by reference when a feature is absent, so it has to outlive every call.
const Text kNoText;

FeatureData ReadDefinition(TextView definition) {
    const Requirements requirements = SplitRequirements(definition);
    const NameLevelData parts = SplitNameLevelData(requirements.rest);
    FeatureData feature;
    feature.Name = Text{parts.name};
    feature.Level = parts.level ? ReadLevel(*parts.level) : kDefaultLevel;
    if (parts.data) feature.StrData = Text{Unquoted(*parts.data)};
    feature.NecessarySkill = Text{requirements.skills};
    feature.NecessaryCondition = Text{requirements.condition};
    return feature;
}

}  // namespace

Text LevelText(double level) { return FormatGeneral(level); }

void FeatureList::AddFeature(TextView definition) {
    if (!features_) features_ = std::make_unique<KeyedList<struct FeatureData>>();
    struct FeatureData written = ReadDefinition(definition);
    // With 解説 as the first word of its data, a feature stays as written even if its name is an
    // alias.
    const AliasData* alias = Qel::AliasList().Item(TextView{written.Name});
    // An alias cut off by the end of its file has no entries, and then the feature adds nothing.
    if (!alias || LIndex(written.StrData, 1) == u"解説") {
        Append(std::move(written));
    } else {
        ExpandAlias(*alias, written);
    }
}

void FeatureList::ExpandAlias(const AliasData& alias, const struct FeatureData& written) {
    // A missing level taken as 1 by a "Lv+" or "Lv*" entry stays 1 for the entries after it.
    double writtenLevel = written.Level;
    // Changes writtenLevel for the rest of the loop, so the order of entries matters. With no
    // level written, a "Lv+2" entry gets 1 + 2 = 3, and a plain entry of level 5 after it gets 1,
    // where before it would have got 5.
    const auto writtenOrOne = [&writtenLevel] {
        if (writtenLevel == kDefaultLevel) writtenLevel = 1;
        return writtenLevel;
    };
    for (int n = 1; n <= alias.Count(); ++n) {
        const AliasEntry& entry = alias.Entry(n);
        struct FeatureData feature;
        feature.Name = entry.Type;
        if (entry.Type != written.Name) {
            if (entry.IsPlusMod) {
                feature.Level = writtenOrOne() + (entry.Level == kDefaultLevel ? 1 : entry.Level);
            } else if (entry.IsMultMod) {
                feature.Level = writtenOrOne() * (entry.Level == kDefaultLevel ? 1 : entry.Level);
            } else {
                feature.Level = writtenLevel != kDefaultLevel ? writtenLevel : entry.Level;
            }
            // Written words replace the entry's leading words one for one: "A B" over "x y z"
            // gives "A B z". An entry whose data starts with 非表示 keeps its own data.
            if (!written.StrData.empty() && !entry.Data.starts_with(u"非表示")) {
                const int replaced = LLength(written.StrData);
                feature.StrData = Concat(written.StrData, u" ", ListTail(entry.Data, replaced + 1));
            } else {
                feature.StrData = entry.Data;
            }
            // The text takes the written level, not the product: written level 2 on a "Lv*3" entry
            // gives level 6, but "Lv1" in the data becomes "Lv2".
            const Text level = LevelText(writtenLevel);
            if (entry.IsMultMod && level != u"1")
                feature.StrData = Replaced(feature.StrData, u"Lv1", Concat(u"Lv", level));
        } else {
            // The entry that names the alias itself stands for the feature named by the written data.
            const TextView firstWord = LIndex(written.StrData, 1);
            if (!written.StrData.empty() && firstWord != u"非表示") feature.Name = Text{firstWord};
            feature.StrData = entry.Data;
        }
        feature.NecessarySkill = written.NecessarySkill.empty() ? entry.NecessarySkill : written.NecessarySkill;
        feature.NecessaryCondition =
            written.NecessaryCondition.empty() ? entry.NecessaryCondition : written.NecessaryCondition;
        Append(std::move(feature));
    }
}

// Only the key gets a number, never the name: with three records held, a second "X" is stored
// under "X3", and the plain key still finds the first. AddFeature must have created the list
// before this runs.
void FeatureList::Append(struct FeatureData feature) {
    const bool taken = IsFeatureAvailable(feature.Name);
    const Text key = taken ? Concat(feature.Name, features_->Count()) : feature.Name;
    // The name test may pass a key that the case-blind list holds already, or the count may form one.
    features_->AddNew(key, std::move(feature));
}

void FeatureList::ClearFeatures() { Definitions::Retire(std::move(features_)); }

const struct FeatureData* FeatureList::FindFeature(KeyOrPosition index) const {
    return features_ ? index.In(*features_) : nullptr;
}

// For the callers that need a record to answer at all; the level, data and skill getters return 0
// or empty text instead.
const struct FeatureData& FeatureList::Require(KeyOrPosition index) const {
    const auto* feature = FindFeature(index);
    if (!feature) throw RangeError{u"no such feature"};
    return *feature;
}

const Text& FeatureList::Feature(KeyOrPosition index) const { return Require(index).Name; }

Text FeatureList::FeatureName(KeyOrPosition index) const {
    const auto& feature = Require(index);
    if (!feature.StrData.empty()) return Text{ListIndex(feature.StrData, 1)};
    // A written level of 0 shows as "X" under LevelAboveZero but as "XLv0" under WrittenLevel.
    const bool showLevel =
        display_ == FeatureDisplay::LevelAboveZero ? feature.Level > 0 : feature.Level != kDefaultLevel;
    return showLevel ? Concat(feature.Name, u"Lv", LevelText(feature.Level)) : feature.Name;
}

double FeatureList::FeatureLevel(KeyOrPosition index) const {
    const auto* feature = FindFeature(index);
    if (!feature) return 0;
    return feature->Level == kDefaultLevel ? 1 : feature->Level;
}

const Text& FeatureList::FeatureData(KeyOrPosition index) const {
    const auto* feature = FindFeature(index);
    return feature ? feature->StrData : kNoText;
}

const Text& FeatureList::FeatureNecessarySkill(KeyOrPosition index) const {
    const auto* feature = FindFeature(index);
    return feature ? feature->NecessarySkill : kNoText;
}

// Append relies on this too, so a change here also changes the keys of later features. The key
// test accepts numbered keys such as "X3"; the exact test compares the names in the records,
// letter case included.
bool FeatureList::IsFeatureAvailable(TextView name) const {
    if (!features_) return false;
    if (test_ == FeatureNameTest::Key) return features_->Contains(name);
    for (int position = 1; position <= features_->Count(); ++position) {
        if (features_->At(position).Name == name) return true;
    }
    return false;
}

bool FeatureList::IsFeatureLevelSpecified(KeyOrPosition index) const {
    const auto* feature = FindFeature(index);
    return feature && feature->Level != kDefaultLevel;
}

const Text& FeatureList::FeatureKey(int position) const {
    if (!features_) throw RangeError{u"no such feature"};
    return features_->KeyAt(position);
}

}  // namespace qel
