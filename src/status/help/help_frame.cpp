#include "status/help/help_frame.h"

#include "base/scope.h"
#include "shell/list_box.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/settings.h"

namespace qel::Help {

void ShowHelp(TextView title, TextView text) {
    if (text.empty()) return;
    // The player must read a help text at leisure, whatever paging the battle left on.
    const ScopedValue paging{GUI::AutoMessageMode, false};
    GUI::OpenMessageForm();
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"メッセージウィンドウ");
    GUI::DisplayMessage(u"システム", Concat(u"<b>", title, u"</b>;", text));
    GUI::CloseMessageForm();
}

}  // namespace qel::Help
