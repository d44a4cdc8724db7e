// The terrain table: what each terrain number of a map square means.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/keyed_list.h"
#include "base/text.h"
#include "data/feature.h"
#include "data/key_or_position.h"

namespace qel {

class DataFile;
class DataReporter;

struct TerrainData {
    /// -1 while the number is not defined.
    int ID = -1;
    Text Name;
    Text Bitmap;
    /// "陸", "水", "深水", "空", "宇宙", "月面" and the like.
    Text Class;
    /// In half steps; 1000 is impassable.
    int MoveCost = 0;
    int HitMod = 0;
    int DamageMod = 0;

    /// Reads "nameLvlevel=data". Terrain features are never expanded through aliases. RecordError
    /// for a level that is not a number.
    void AddFeature(TextView definition);
    int CountFeature() const { return features.Count(); }
    /// The record at a position or under a key; null when there is none.
    const struct FeatureData* FindFeature(KeyOrPosition index) const { return index.In(features); }
    /// RangeError when the index names no feature.
    const Text& Feature(KeyOrPosition index) const;
    /// The first element of the data, else the name, with "Lv" and the level when one was written.
    Text FeatureName(KeyOrPosition index) const;
    /// 1 for a feature written without a level, 0 for one that is absent.
    double FeatureLevel(KeyOrPosition index) const;
    /// Empty when absent.
    TextView FeatureData(KeyOrPosition index) const;
    /// A feature of exactly that name, letter case counting.
    bool IsFeatureAvailable(TextView name) const;
    bool IsFeatureLevelSpecified(KeyOrPosition index) const;
    /// Undefines the number and drops the features; the other fields keep their values.
    void Clear();

    KeyedList<struct FeatureData> features;
};

/// Every terrain number, 0 to 2000, with a slot of its own at a fixed address.
class TerrainDataList {
public:
    static constexpr int kMaxID = 2000;
    /// Files may define numbers up to this one; the last slot stays for the engine.
    static constexpr int kMaxDefinableID = 1999;

    TerrainDataList();

    bool IsDefined(int id) const { return IsInTable(id) && slots_[static_cast<std::size_t>(id)]->ID >= 0; }
    /// Also for an undefined number. RangeError outside 0..kMaxID.
    TerrainData& Item(int id) const;
    const Text& Name(int id) const { return Item(id).Name; }
    const Text& Bitmap(int id) const { return Item(id).Bitmap; }
    const Text& Class(int id) const { return Item(id).Class; }
    int MoveCost(int id) const { return Item(id).MoveCost; }
    int HitMod(int id) const { return Item(id).HitMod; }
    int DamageMod(int id) const { return Item(id).DamageMod; }
    bool IsFeatureAvailable(int id, TextView name) const { return Item(id).IsFeatureAvailable(name); }
    double FeatureLevel(int id, TextView name) const { return Item(id).FeatureLevel(name); }
    TextView FeatureData(int id, TextView name) const { return Item(id).FeatureData(name); }

    /// The number of terrains defined.
    int Count() const { return static_cast<int>(order_.size()); }
    /// The n-th number defined, n from 1 to Count(); RangeError otherwise.
    int OrderedID(int n) const;

    /// Records of numbers already defined replace them but keep their place in the order.
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);
    void Clear();

private:
    void Parse(DataFile& file);
    static bool IsInTable(int id) { return id >= 0 && id <= kMaxID; }
    void ParseRecord(DataFile& file, TextView numberLine);

    std::array<std::unique_ptr<TerrainData>, kMaxID + 1> slots_;
    std::vector<int> order_;
};

namespace Qel {
TerrainDataList& TerrainList();
}

}  // namespace qel
