// What the message text's own files share: the face cleared, and the waits for the reader.
#pragma once

#include "platform/clock.h"

namespace qel::GUI {

/// Fills the face with white and forgets which face it showed.
void ClearSpeakerFace();

/// The message window's caption tells whether paging is automatic.
void ShowPagingCaption();

/// Waits for the reader to page a speaker's message: a click, the right button, or the select
/// button held over the message or main window (or automatic paging) once `time` has passed.
void WaitForReader(Millis time);

/// Waits `time` after narration, ended early by a click or the right button.
void WaitAfterNarration(Millis time);

}  // namespace qel::GUI
