// Fills the interpreter's table of executors. Start-up calls RegisterScriptCommands once.
#pragma once

namespace qel::Commands {

void RegisterMembershipCommands();
void RegisterUpgradeCommands();
void RegisterBattleCommands();
void RegisterUnitDataCommands();
void RegisterFlagCommands();
void RegisterItemCommands();
void RegisterFlowCommands();
void RegisterVariableCommands();
void RegisterFileCommands();
void RegisterScriptManagementCommands();
void RegisterStageFlowCommands();
void RegisterDrawingCommands();
void RegisterTextAndPictureCommands();
void RegisterTalkCommands();
void RegisterQuestionCommands();
void RegisterMusicCommands();
void RegisterScreenEffectCommands();
void RegisterMapChangeCommands();
void RegisterWindowStylingCommands();
void RegisterUnitCreationCommands();
void RegisterUnitMoveCommands();
void RegisterEscapeCommand();
void RegisterBoardingCommands();
void RegisterSelectionCommands();
void RegisterOrganizeCommand();
void RegisterUnitChangeCommands();
void RegisterIntermissionCommands();

/// Every executor above, and the script library's built-in functions.
void RegisterScriptCommands();

}  // namespace qel::Commands
