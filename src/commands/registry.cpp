#include "commands/registry.h"

#include "script/functions/library.h"

namespace qel::Commands {

void RegisterScriptCommands() {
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
    Script::RegisterLibraryFunctions();
}

}  // namespace qel::Commands
