#include "data/battle_config.h"

#include "base/scope.h"
#include "data/data_file.h"
#include "script/expression.h"

namespace qel {

double BattleConfigData::Calculate() const {
    if (ConfigCalc.empty()) return 0;
    // Put back rather than cleared: a formula may call a function whose own formula ends first,
    // and a failing formula must not leave the words visible to the script.
    const ScopedValue inFormula{BCVariable::IsConfig, true};
    const Text expression = ConfigCalc;  // the formula may reload the list that holds this record
    return Expression::GetValueAsDouble(expression, false);
}

void BattleConfigDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { Parse(file); });
}

void BattleConfigDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { Parse(file); });
}

void BattleConfigDataList::Parse(DataFile& file) {
    while (!file.AtEnd()) {
        const Text name = file.GetLine();
        if (name.empty()) continue;
        file.SetRecordName(name);
        if (IsDefined(name)) Delete(name);
        BattleConfigData& formula = Add(name);
        // Every line of the record is a formula; the last one counts.
        while (!file.AtEnd()) {
            const Text& line = file.GetLine();
            if (line.empty()) break;
            formula.ConfigCalc = line;
        }
    }
}

namespace BCVariable {

void InitBCVariable() {
    AttackValue = 0;
    AttackerModifier = 0;
    DefenderModifier = 0;
    LastValue = 0;
    WeaponPowerValue = 0;
    MinorEnemyModifier = 0;
    TerrainAdaption = 1;
    SizeModifier = 1;
}

}  // namespace BCVariable
namespace Qel {
BattleConfigDataList& BattleConfigList() {
    static BattleConfigDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
