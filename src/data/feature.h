// Features: named properties of unit, pilot and item definitions, with their shared notation
// "nameLvlevel=data <condition> (skills)" and their expansion through aliases.
#pragma once

#include <memory>
#include <optional>

#include "base/keyed_list.h"
#include "base/lists.h"
#include "base/text.h"
#include "data/key_or_position.h"
#include "data/vocabulary.h"

namespace qel {

struct FeatureData {
    Text Name;
    /// kDefaultLevel when none was written.
    double Level = 0;
    Text StrData;
    Text NecessarySkill;
    Text NecessaryCondition;

    /// The data as a grouped list, read on first use and kept while the data stays as it is: the
    /// rules read the words of defensive features for every estimate.
    const ListReader& DataWords() const {
        if (!words_ || wordsOf_ != StrData.data() || wordsSize_ != StrData.size()) {
            words_.emplace(StrData);
            wordsOf_ = StrData.data();
            wordsSize_ = StrData.size();
        }
        return *words_;
    }

private:
    // Keyed by where the text lies, so that a copied or changed record reads its own data again.
    mutable std::optional<ListReader> words_;
    mutable const char16_t* wordsOf_ = nullptr;
    mutable std::size_t wordsSize_ = 0;
};

/// How a definition decides that a feature's name is taken, which shapes the keys of later ones.
enum class FeatureNameTest {
    Key,        // units: the key exists
    ExactName,  // pilots and items: a record carries exactly that name
};
/// How a feature is shown when it has no data.
enum class FeatureDisplay {
    LevelAboveZero,  // units: "Lv" and the level only for a level above 0
    WrittenLevel,    // pilots and items: whenever a level was written
};

/// The features of one definition, in the order written, alias expansions in place.
/// A record keeps its address until the definition is cleared, and longer (see Retire).
class FeatureList {
public:
    FeatureList(FeatureNameTest test, FeatureDisplay display) : test_(test), display_(display) {}
    FeatureList(FeatureList&&) = default;
    FeatureList& operator=(FeatureList&&) = default;

    /// Reads one feature definition; an alias adds one record per entry. RecordError for a level
    /// that is not a number, RangeError when a record's key is taken.
    void AddFeature(TextView definition);
    /// Empties the list; the old records stay alive until the definitions are tidied.
    void ClearFeatures();

    int CountFeature() const { return features_ ? features_->Count() : 0; }
    /// The record at a position or under a key; null when there is none.
    const struct FeatureData* FindFeature(KeyOrPosition index) const;
    /// The name; RangeError when the index names no record.
    const Text& Feature(KeyOrPosition index) const;
    /// The display name; RangeError when the index names no record.
    Text FeatureName(KeyOrPosition index) const;
    /// 1 for a feature written without a level, 0 for one that is absent.
    double FeatureLevel(KeyOrPosition index) const;
    const Text& FeatureData(KeyOrPosition index) const;
    const Text& FeatureNecessarySkill(KeyOrPosition index) const;
    bool IsFeatureAvailable(TextView name) const;
    bool IsFeatureLevelSpecified(KeyOrPosition index) const;
    /// The key under which the record at a position is found.
    const Text& FeatureKey(int position) const;

private:
    void Append(struct FeatureData feature);
    void ExpandAlias(const class AliasData& alias, const struct FeatureData& written);
    const struct FeatureData& Require(KeyOrPosition index) const;

    FeatureNameTest test_;
    FeatureDisplay display_;
    std::unique_ptr<KeyedList<struct FeatureData>> features_;
};

/// The level in the shortest plain form: 2 as "2", 1.5 as "1.5".
Text LevelText(double level);

}  // namespace qel
