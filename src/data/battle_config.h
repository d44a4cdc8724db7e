// Author formulas that replace single steps of the battle rules, and the values handed to them.
#pragma once

#include "base/text.h"
#include "data/definition_list.h"
#include "script/ports.h"

namespace qel {

class Unit;

/// One formula of battle.txt, named by the step of the rules that it replaces.
struct BattleConfigData {
    Text Name;
    Text ConfigCalc;

    /// The value of the formula; 0 for an empty one. The formula words resolve only meanwhile.
    double Calculate() const;
};

class DataFile;
class DataReporter;

/// The formulas by step name.
class BattleConfigDataList : public DefinitionList<BattleConfigData> {
public:
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    void Parse(DataFile& file);
};

namespace Qel {
BattleConfigDataList& BattleConfigList();
}

/// The values that the battle code hands to a formula. The words of a formula read them only while
/// IsConfig is set.
namespace BCVariable {

inline bool IsConfig = false;
inline Unit* MeUnit = nullptr;
inline Unit* AttackerUnit = nullptr;
inline Unit* DefenderUnit = nullptr;
inline int WeaponNumber = 0;
inline int AttackValue = 0;
inline int AttackerModifier = 0;
inline int DefenderModifier = 0;
inline double TerrainAdaption = 1;
inline double SizeModifier = 1;
inline int LastValue = 0;
inline int WeaponPowerValue = 0;
/// Only the defence step sets and reads it, so InitBCVariable leaves it alone.
inline int ArmorValue = 0;
inline int MinorEnemyModifier = 0;

void InitBCVariable();

/// The words of a formula that need the units: the two identifiers, and the values of MeUnit's main
/// pilot and of MeUnit itself. The code that knows units installs the port; without it they are no
/// variables.
void SetUnitWords(Script::FormulaVariablePort* port);

}  // namespace BCVariable

}  // namespace qel
