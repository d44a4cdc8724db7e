// Text in the message window: the inline tags of one printed line, the width of a text, the
// speaker's message laid out in windows and pages with Japanese line breaking, and narration.
//
// ";" ends a line, ":" ends a page of a speaker's message, a word in angle brackets is a tag
// (<b>, <i>, <big>, <small>, <size=n>, <color=…>, <lt>, <gt> and their closings) and, in narration,
// "[" and "]" hold words together on one line.
#pragma once

#include "base/text.h"

namespace qel {

class PilotData;
class NonPilotData;

namespace GUI {

/// The width in pixels that lines of the text area break against.
constexpr int kMessageTextWidth = 417;

/// Prints one line at the text area's print position, with its tags, and moves to the next line.
/// In `bracketMode` square brackets group words and are not printed.
void PrintMessage(TextView text, bool bracketMode);
/// The width in pixels of the text without its tags, in the text area's current font.
int MessageLen(TextView text);
/// Back to "ＭＳ Ｐ明朝" 12 pt, plain, black.
void SetBaseMessageStyle();

/// Shows a speaker's message (or narration, with no speaker) and waits for the reader.
/// An empty text only sets the face.
void DisplayMessage(TextView speaker, TextView text, TextView faceOptions = {});
/// Prints a narration text and waits a time that grows with its lines; `shortWait` halves it.
void DisplaySysMessage(TextView text, bool shortWait = false);

/// A speaker's text as the window shows it: bracketed after the nickname; without a speaker, a
/// name written before brackets makes it a named speech too.
struct Speech {
    Text text;
    bool named = false;
};
Speech SpeechOf(TextView speaker, TextView nickname, Text text);

/// The break ratios of a line, by the option 改行時余白短縮.
struct BreakRatios {
    double a;
    double b;
    double c;
};
BreakRatios CurrentBreakRatios();

/// Who a speaker is on screen: the nickname and face file of the pilot in play of that name,
/// else of the pilot definition, else of the character definition.
struct SpeakerLook {
    bool found = false;
    Text nickname;
    Text face = u"-.bmp";
    /// Whose face it is, so that a face that cannot be drawn is not tried again.
    PilotData* pilotDefinition = nullptr;
    NonPilotData* characterDefinition = nullptr;
};
SpeakerLook LookUpSpeaker(TextView speaker);
/// Draws the speaker's face in the message window unless it shows already with these options.
/// A face that cannot be drawn is forgotten and its definition marked.
void ShowSpeakerFace(const SpeakerLook& look, TextView options);

}  // namespace GUI
}  // namespace qel
