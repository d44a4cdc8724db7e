// The special powers that pilots spend SP on: their definitions and the effect list of each.
#pragma once

#include <vector>

#include "base/symbol.h"
#include "base/text.h"
#include "data/definition_list.h"

namespace qel {

class DataFile;
class DataReporter;

struct SpecialPowerEffect {
    Symbol type;
    /// 0 when none was written.
    double level = 0;
    Text data;
};

struct SpecialPowerData {
    Text Name;
    Text KanaName;
    /// Shown while the power is in effect; "非表示" hides it.
    Text ShortName;
    int SPConsumption = 0;
    Text TargetType;
    /// "即効" for an instant power; any other word is the timing that ends a lasting one.
    Text Duration;
    /// A word list of usage conditions.
    Text NecessaryCondition;
    /// The name when the file gives none; "-" for none at all.
    Text Animation;
    Text Comment;

    /// Replaces the effects by those of the line, which is trimmed. EngineError when the line does
    /// not balance or a level is not a number.
    void SetEffect(Text& line);
    int CountEffect() const { return static_cast<int>(effects.size()); }
    // 1-based; RangeError outside 1..CountEffect().
    TextView EffectType(int i) const { return Effect(i).type.text(); }
    double EffectLevel(int i) const { return Effect(i).level; }
    const Text& EffectData(int i) const { return Effect(i).data; }
    const SpecialPowerEffect& Effect(int i) const;
    /// True when an effect has this type, directly or through the powers that its "スペシャルパワー"
    /// effects name. A chain that comes back to a power already asked answers false for that branch.
    bool IsEffectAvailable(Symbol type) const;

    std::vector<SpecialPowerEffect> effects;
};

/// The powers by name. A replaced power is retired, not freed: a unit may still have it in effect.
class SpecialPowerDataList : public DefinitionList<SpecialPowerData> {
public:
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    void Parse(DataFile& file);
    void ParseRecord(DataFile& file, TextView firstLine);
};

namespace Qel {
SpecialPowerDataList& SpecialPowerDefList();
}

}  // namespace qel
