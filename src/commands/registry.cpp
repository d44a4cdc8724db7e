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
    RegisterScreenEffectCommands();
    RegisterMapChangeCommands();
    RegisterWindowStylingCommands();
    RegisterTalkCommands();
    RegisterQuestionCommands();
    Script::RegisterLibraryFunctions();
}

}  // namespace qel::Commands
