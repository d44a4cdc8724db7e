// The searches behind the music and the sound effects.
#pragma once

#include "base/text.h"

namespace qel::Sound {

/// The path of one candidate name in the Midi folders, its MP3 twin first; empty when none.
Text SearchMusicFile(TextView name);
/// Looks for the Sound folders again on the next effect.
void ResetSoundFolderCache();

}  // namespace qel::Sound
