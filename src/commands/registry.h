// Fills the interpreter's table of executors. Start-up calls RegisterScriptCommands once.
#pragma once

namespace qel::Commands {

void RegisterFlowCommands();
void RegisterVariableCommands();
void RegisterFileCommands();
void RegisterScriptManagementCommands();
void RegisterStageFlowCommands();
void RegisterDrawingCommands();
void RegisterTextAndPictureCommands();
void RegisterScreenEffectCommands();
void RegisterMapChangeCommands();
void RegisterWindowStylingCommands();
void RegisterTalkCommands();
void RegisterQuestionCommands();

/// Every executor above, and the script library's built-in functions.
void RegisterScriptCommands();

}  // namespace qel::Commands
