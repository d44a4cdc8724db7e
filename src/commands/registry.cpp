/*
 * Makes the script language known to the interpreter by calling one registration function after
 * another: first the command groups, then the unit functions, then the library functions. Groups
 * such as music and questions keep their own command table and pass it to RegisterCommands. A new
 * group needs its declaration in the header and a call here, or its commands stay unregistered.
 */
#include "commands/registry.h"

#include "commands/unit_functions.h"
#include "script/functions/library.h"

namespace qel::Commands {

void RegisterScriptCommands() {
    RegisterMembershipCommands();
    RegisterUpgradeCommands();
    RegisterBattleCommands();
    RegisterUnitDataCommands();
    RegisterFlagCommands();
    RegisterItemCommands();
    RegisterFlowCommands();
    RegisterVariableCommands();
    RegisterFileCommands();
    RegisterScriptManagementCommands();
    RegisterStageFlowCommands();
    RegisterDrawingCommands();
    RegisterTextAndPictureCommands();
    RegisterTalkCommands();
    RegisterQuestionCommands();
    RegisterMusicCommands();
    RegisterScreenEffectCommands();
    RegisterMapChangeCommands();
    RegisterWindowStylingCommands();
    RegisterUnitCreationCommands();
    RegisterUnitMoveCommands();
    RegisterEscapeCommand();
    RegisterBoardingCommands();
    RegisterSelectionCommands();
    RegisterOrganizeCommand();
    RegisterUnitChangeCommands();
    RegisterIntermissionCommands();
    RegisterUnitFunctions();
    Script::RegisterLibraryFunctions();
}

}  // namespace qel::Commands
