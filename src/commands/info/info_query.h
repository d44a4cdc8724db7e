// The shared parts of the Info queries: the objects a query found, where its attribute word and
// the arguments after it stand, and how answers are written.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
class UnitData;
class Pilot;
class PilotData;
class NonPilotData;
class Item;
class ItemData;
struct SpecialPowerData;
}  // namespace qel

namespace qel::Commands::Info {

/// Whatever the first arguments named. A kind word finds at most one; a bare name may find several.
struct Objects {
    Unit* unit = nullptr;
    const UnitData* unitData = nullptr;
    Pilot* pilot = nullptr;
    const PilotData* pilotData = nullptr;
    const NonPilotData* nonPilot = nullptr;
    Item* item = nullptr;
    const ItemData* itemData = nullptr;
    const SpecialPowerData* power = nullptr;
};

class Query {
public:
    Query(const std::vector<Text>& arguments, int wordAt, Objects objects)
        : arguments_(arguments), wordAt_(wordAt), objects(objects) {}

    /// The argument `offset` places after the attribute word; empty beyond the last.
    const Text& After(int offset) const;

private:
    const std::vector<Text>& arguments_;
    int wordAt_;

public:
    const Objects objects;
};

/// An attribute's answer; the empty text when none of its objects is there.
using Answer = Text (*)(const Query& query);

struct Attribute {
    TextView word;
    Answer answer;
};

// The attribute families, each a table.
std::span<const Attribute> NameAttributes();
std::span<const Attribute> FeatureAttributes();
std::span<const Attribute> UnitValueAttributes();
std::span<const Attribute> WeaponAttributes();
std::span<const Attribute> ItemAndPowerAttributes();
std::span<const Attribute> MapAndOptionAttributes();

// How answers are written.

Text Whole(long long value);
/// With its fraction when it has one: 1.5, 2.
Text Decimal(double value);
Text Truth(bool value);

/// A numeric argument as a 16-bit index; nothing for other text. RangeError beyond 16 bits.
std::optional<int> IndexOf(TextView argument);

}  // namespace qel::Commands::Info
