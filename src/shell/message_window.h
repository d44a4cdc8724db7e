#pragma once

namespace qel::GUI {

/// Closes the message window when it is open.
void CloseMessageForm();

}  // namespace qel::GUI
