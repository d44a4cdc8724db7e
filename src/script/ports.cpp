/*
 * Holds the current world, screen, scenario and formula ports, and the base-class behaviour that
 * answers until a higher layer installs its own. The setters swap plain pointers and the getters
 * return what is installed at that moment. World, screen and scenario fall back to a default
 * object, so their getters can return references; the formula port has no default and may be null.
 */
#include "script/ports.h"

#include "base/errors.h"
#include "base/lists.h"
#include "support/error_report.h"
#include "support/folders.h"

namespace qel::Script {
namespace {

WorldPort g_noWorld;
ScenarioPort g_noScenario;
ScenarioPort* g_scenario = &g_noScenario;
ScreenPort g_noScreen;
WorldPort* g_world = &g_noWorld;
ScreenPort* g_screen = &g_noScreen;
FormulaVariablePort* g_formulas = nullptr;
// Shared by every screen that keeps the base versions of the lock methods, not held per object.
bool g_locked = false;

}  // namespace

// Without units, no name is a pilot, a unit or a definition.
std::optional<bool> WorldPort::IsPilotInPlay(TextView) { return std::nullopt; }
Unit* WorldPort::UnitOfArgument(TextView name, bool) {
    throw ScriptError{Concat(u"「", name, u"」というパイロットが見つかりません")};
}
Pilot* WorldPort::PilotOfArgument(TextView name) {
    throw ScriptError{Concat(u"「", name, u"」というパイロットが見つかりません")};
}
bool WorldPort::IsLiteralLabelName(TextView) { return false; }
bool WorldPort::IsDataName(TextView) { return false; }
// 0 keeps callers from storing the answers of IsDataName, which may change once a world is
// installed.
std::uint64_t WorldPort::DataNamesVersion() { return 0; }
void WorldPort::AssignUnitValue(TextView, TextView, const Value&) {}
std::optional<Text> WorldPort::UnitTerm(const Unit&, TextView) { return std::nullopt; }
Unit* WorldPort::UnitOfPilot(TextView) { return nullptr; }
Unit* WorldPort::SelectedUnit() { return nullptr; }
Unit* WorldPort::SelectedTarget() { return nullptr; }
std::vector<Text> WorldPort::EventTexts(TextView kind, const std::vector<Text>& parameters) {
    // Kind K with parameters 1 and 2 gives the single text K 1 2; without parameters it is the
    // kind alone.
    Text text{kind};
    for (const Text& parameter : parameters) text += Concat(u" ", parameter);
    return {text};
}
bool WorldPort::HasUnitInPlay(TextView) { return false; }
// Both texts stay as they are, so they are compared as written.
void WorldPort::ResolvePilotPosition(Text&, Text&) {}

bool ScreenPort::IsGUILocked() { return g_locked; }
void ScreenPort::LockGUI() { g_locked = true; }
void ScreenPort::UnlockGUI() { g_locked = false; }
void ScreenPort::ProcessPendingEvents() {}
void ScreenPort::PrepareForUnitEvent() {}
void ScreenPort::ResetDrawingDefaults() {}
void ScreenPort::ShowError(TextView message) { GUI::ErrorMessage(message); }
void ScreenPort::SetDrawingX(int) {}
void ScreenPort::SetDrawingY(int) {}
void ScreenPort::ForgetScenarioDrawing() {}

// The definition lists and the map are above the language: without them a load loads nothing more.
void ScenarioPort::LoadDataAndMap(const std::vector<Text>&, TextView, TextView) {}

// The port is not owned: it must outlive its use here, or be taken out with null before it is
// destroyed.
void SetScenarioPort(ScenarioPort* port) { g_scenario = port != nullptr ? port : &g_noScenario; }
ScenarioPort& Scenario() { return *g_scenario; }

void SetWorldPort(WorldPort* port) { g_world = port != nullptr ? port : &g_noWorld; }
void SetScreenPort(ScreenPort* port) { g_screen = port != nullptr ? port : &g_noScreen; }
WorldPort& World() { return *g_world; }
ScreenPort& Screen() { return *g_screen; }

void SetFormulaVariables(FormulaVariablePort* port) { g_formulas = port; }
FormulaVariablePort* FormulaVariables() { return g_formulas; }

}  // namespace qel::Script
