// A speaker's line in battles and in AutoTalk: text mixed with pictures on the view or in the
// face, picture runs, sound effects, battle animations and timed pauses, played part by part.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::GUI {

/// The battle animations live above the screen; their owner installs this at start-up.
class BattleAnimationPort {
public:
    virtual ~BattleAnimationPort() = default;
    /// Plays the animation that the words after "@" name.
    virtual void ShowAnimation(TextView animation) = 0;
};
/// Null for none: animation parts then show nothing.
void SetBattleAnimationPort(BattleAnimationPort* port);

/// Plays the line for the speaker: a pilot or character name, "システム" (no name, no face),
/// "-" (the main pilot of the selected unit) or empty (no name, the face untouched). The options
/// go to the face's drawing; exactly "高速" also halves the text pauses.
void DisplayBattleMessage(TextView speaker, TextView line, TextView options = {});

/// What a part of such a line is.
enum class BattlePartKind { Picture, Sound, Animation, Clear, Keep, Pause, Empty, Text };
BattlePartKind KindOfBattlePart(TextView part);

/// The size and place a picture part asks for; -1000 stands for the picture's own size or the
/// centre of the view.
struct PicturePlace {
    int width = -1000;
    int height = -1000;
    int x = -1000;
    int y = -1000;
};
PicturePlace PlaceOfPicturePart(TextView part);

/// The pieces of a line: ";" ends a part, ":" ends one whose text the next part continues.
std::vector<Text> BattleMessageParts(TextView line);

}  // namespace qel::GUI
