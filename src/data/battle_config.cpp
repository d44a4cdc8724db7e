#include "data/battle_config.h"

#include "base/scope.h"
#include "data/data_file.h"
#include "script/expression.h"

namespace qel {
namespace {

Script::FormulaVariablePort* unitWords = nullptr;

struct NumberWord {
    TextView name;
    double (*read)();
};

constexpr NumberWord kNumberWords[] = {
    {u"武器番号", [] { return static_cast<double>(BCVariable::WeaponNumber); }},
    {u"攻撃値", [] { return static_cast<double>(BCVariable::AttackValue); }},
    {u"攻撃側補正", [] { return static_cast<double>(BCVariable::AttackerModifier); }},
    {u"防御側補正", [] { return static_cast<double>(BCVariable::DefenderModifier); }},
    {u"地形適応", [] { return BCVariable::TerrainAdaption; }},
    {u"サイズ補正", [] { return BCVariable::SizeModifier; }},
    {u"最終値", [] { return static_cast<double>(BCVariable::LastValue); }},
    {u"武器威力", [] { return static_cast<double>(BCVariable::WeaponPowerValue); }},
    {u"装甲値", [] { return static_cast<double>(BCVariable::ArmorValue); }},
    {u"ザコ補正", [] { return static_cast<double>(BCVariable::MinorEnemyModifier); }},
};

/// What the script's variable look-up asks once the script's own variables have not answered.
class FormulaWords final : public Script::FormulaVariablePort {
public:
    Value Read(TextView name) override {
        for (const NumberWord& word : kNumberWords) {
            if (word.name == name) return Value::Number(word.read());
        }
        return unitWords ? unitWords->Read(name) : Value{};
    }
};

}  // namespace

double BattleConfigData::Calculate() const {
    if (ConfigCalc.empty()) return 0;
    // Put back rather than cleared: a formula may call a function whose own formula ends first,
    // and a failing formula must not leave the words visible to the script.
    const ScopedValue inFormula{BCVariable::IsConfig, true};
    static FormulaWords words;
    Script::FormulaVariablePort* const outer = Script::FormulaVariables();
    Script::SetFormulaVariables(&words);
    const ScopeExit restore{[outer] { Script::SetFormulaVariables(outer); }};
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

void SetUnitWords(Script::FormulaVariablePort* port) { unitWords = port; }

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
