// The desktop's message box, opened without blocking and waited for in `WaitUntil`.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel {

enum class MessageButtons : std::uint8_t { Ok, OkCancel, YesNo, YesNoCancel };
/// A critical message also goes to standard error before the box waits.
enum class MessageIcon : std::uint8_t { None, Information, Question, Warning, Critical };
/// Closing the box with its close box or Escape answers Cancel (No for a box of Yes and No).
enum class MessageAnswer : std::uint8_t { Ok, Cancel, Yes, No };

MessageAnswer ShowMessageBox(TextView text, TextView caption, MessageButtons buttons,
                             MessageIcon icon = MessageIcon::None);

/// A question answered with OK or Cancel; true for OK.
inline bool AskOkCancel(TextView question, TextView caption) {
    return ShowMessageBox(question, caption, MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok;
}

}  // namespace qel
