// The units' side of the script language: the system variables that name the event's units and
// the selection, the assignments hp(…), en(…), action(…), sp(…) and plana(…), the pilot tests of
// If and iif, the pilot positions of event labels, and the events whose texts depend on units.
#pragma once

#include <optional>
#include <vector>

#include "script/ports.h"

namespace qel {

class UnitScriptWorld : public Script::WorldPort {
public:
    std::optional<bool> IsPilotInPlay(TextView name) override;
    Unit* UnitOfArgument(TextView name, bool quiet) override;
    Pilot* PilotOfArgument(TextView name) override;
    bool IsLiteralLabelName(TextView name) override;
    bool IsDataName(TextView name) override;
    std::uint64_t DataNamesVersion() override;
    void AssignUnitValue(TextView head, TextView target, const Value& value) override;
    std::optional<Text> UnitTerm(const Unit& unit, TextView word) override;
    Unit* UnitOfPilot(TextView pilot) override;
    Unit* SelectedUnit() override;
    Unit* SelectedTarget() override;
    std::vector<Text> EventTexts(TextView kind, const std::vector<Text>& parameters) override;
    bool HasUnitInPlay(TextView side) override;
    void ResolvePilotPosition(Text& labelValue, Text& eventValue) override;

private:
    /// The names' version at which a pilot's nickname was last seen to run script, or not.
    std::uint64_t namesCheckedAt_ = 0;
    bool scriptedNicknames_ = false;
};

/// Installs UnitScriptWorld as the script's world. Called once at start-up.
void InstallUnitScriptWorld();
/// 対象ユニット, 相手ユニットＩＤ, 対象ユニット使用武器, 味方数 and the other names of the units.
void RegisterUnitSystemVariables();

}  // namespace qel
