// What the script language needs of the world of units and of the screen, which live in higher
// layers. They install their implementations at start-up; until then a world without units and
// a screen that shows nothing answer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "script/value.h"

namespace qel {

class Unit;
class Pilot;

namespace Script {

class WorldPort {
public:
    virtual ~WorldPort() = default;

    /// For a bare word in If and iif: nullopt when no pilot has that name, else whether the
    /// pilot's unit is deployed or stored.
    virtual std::optional<bool> IsPilotInPlay(TextView name);
    /// CmdData::GetArgAsUnit and GetArgAsPilot, with their errors (ScriptError).
    virtual Unit* UnitOfArgument(TextView name, bool quiet);
    virtual Pilot* PilotOfArgument(TextView name);
    /// A label parameter that names a pilot, unit or item definition is literal.
    virtual bool IsLiteralLabelName(TextView name);
    /// A term starting with a non-ASCII character that is the name of a definition is no call.
    virtual bool IsDataName(TextView name);
    /// A number that stays the same for as long as IsDataName gives the same answer for every
    /// text without running script; 0 when its answers may not be kept.
    virtual std::uint64_t DataNamesVersion();
    /// hp(…), en(…), action(…), sp(…) and plana(…) on the left of an assignment; `head` is lower
    /// case. Nothing happens when the target is found nowhere.
    virtual void AssignUnitValue(TextView head, TextView target, const Value& value);
    /// The unit's own word for a game term (its feature 用語名), when it has one.
    virtual std::optional<Text> UnitTerm(const Unit& unit, TextView word);

    // Event dispatch.
    /// The unit of a pilot named so, for the subject of an event; null when none.
    virtual Unit* UnitOfPilot(TextView pilot);
    virtual Unit* SelectedUnit();
    virtual Unit* SelectedTarget();
    /// The texts that an event raised by the engine queues, from the kind and its parameters.
    /// Kinds that involve units (破壊, マップ攻撃破壊, 進入, ユニットコマンド) need the world;
    /// the others are the kind and the parameters joined by blanks.
    virtual std::vector<Text> EventTexts(TextView kind, const std::vector<Text>& parameters);
    /// A queued 全滅 text of a side is passed over while that side has a unit in play.
    virtual bool HasUnitInPlay(TextView side);
    /// The two texts to compare at a pilot position of an event label.
    virtual void ResolvePilotPosition(Text& labelValue, Text& eventValue);
};

class ScreenPort {
public:
    virtual ~ScreenPort() = default;
    virtual bool IsGUILocked();
    virtual void LockGUI();
    virtual void UnlockGUI();
    /// Lets pending window events run once.
    virtual void ProcessPendingEvents();
    /// Before a label without "*" runs for 破壊, 損傷率, 攻撃後 or 全滅.
    virtual void PrepareForUnitEvent();
    /// After each event: the map view's text settings and drawing state back to their defaults.
    virtual void ResetDrawingDefaults();
    /// Shows a script error and returns when the player has closed it.
    virtual void ShowError(TextView message);
    /// Assigning basex or basey also moves the map view's drawing position on that axis.
    virtual void SetDrawingX(int x);
    virtual void SetDrawingY(int y);
    /// When a stage's script is cleared: the view holds none of its pictures any more.
    virtual void ForgetScenarioDrawing();
};

/// What a scenario load asks of the definitions and the map, which are loaded after the scripts.
class ScenarioPort {
public:
    virtual ~ScenarioPort() = default;
    /// Loads the data folders new in this load, the scenario's own data files and the map of the
    /// event file's name, with the loading form. `mode` is that of the load.
    virtual void LoadDataAndMap(const std::vector<Text>& newFolders, TextView eventFile, TextView mode);
};

/// Null restores the default.
void SetWorldPort(WorldPort* port);
void SetScenarioPort(ScenarioPort* port);
ScenarioPort& Scenario();
void SetScreenPort(ScreenPort* port);
WorldPort& World();
ScreenPort& Screen();

/// While `BCVariable.IsConfig` holds, the battle formula variables (攻撃値, 武器威力 …) are read
/// through this; an empty Value means that the name is none of them.
class FormulaVariablePort {
public:
    virtual ~FormulaVariablePort() = default;
    virtual Value Read(TextView name) = 0;
};
/// Set while a formula is being computed, null otherwise.
void SetFormulaVariables(FormulaVariablePort* port);
FormulaVariablePort* FormulaVariables();

}  // namespace Script
}  // namespace qel
