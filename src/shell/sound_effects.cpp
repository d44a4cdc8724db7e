// Sound effects: wave files on a channel of their own, MP3 files through the MP3 player.
#include "platform/audio.h"
#include "platform/files.h"
#include "shell/music_files.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/transcript.h"

namespace qel::Sound {
namespace {

struct SoundFolders {
    bool isChecked = false;
    bool scenario = false;
    bool extra = false;
    bool extra2 = false;
};
SoundFolders soundFolders;

// Probes once until ResetSoundFolderCache clears isChecked. The reset leaves the three flags
// alone, so a folder once found stays marked and only the others are looked for again; a stale
// mark costs no more than a failed file check in FindSoundFile.
void CheckSoundFolders() {
    if (soundFolders.isChecked) return;
    soundFolders.isChecked = true;
    const auto exists = [](const Text& root) { return !root.empty() && IsFolder(Concat(root, u"Sound")); };
    soundFolders.scenario = soundFolders.scenario || exists(Qel::ScenarioPath);
    soundFolders.extra = soundFolders.extra || exists(Qel::ExtDataPath);
    soundFolders.extra2 = soundFolders.extra2 || exists(Qel::ExtDataPath2);
}

// The first root that has the file wins, in the order of the table; the program's folder is tried
// without a probe. After the roots the name is tried as a path of its own. An empty result means
// no file.
Text FindSoundFile(TextView name) {
    CheckSoundFolders();
    const auto inRoot = [&](const Text& root) { return Concat(root, u"Sound\\", name); };
    const std::pair<bool, const Text*> roots[] = {
        {soundFolders.scenario, &Qel::ScenarioPath},
        {soundFolders.extra, &Qel::ExtDataPath},
        {soundFolders.extra2, &Qel::ExtDataPath2},
        {true, &Qel::AppPath},
    };
    for (const auto& [exists, root] : roots) {
        if (exists && !root->empty() && IsFile(inRoot(*root))) return inRoot(*root);
    }
    return IsFile(name) ? Text{name} : Text{};
}

bool IsMusicMp3() { return EndsWithIgnoringCase(BGMFileName, u".mp3"); }

// One MP3 plays at a time, so an MP3 effect ends the MP3 music.
void FreeMp3Player() {
    if (IsMusicMp3()) {
        // Forced, because a script may be holding the music and an unforced stop would then leave
        // the player in use.
        StopBGM(true);
    } else {
        Audio::Stream::Close();
    }
}

}  // namespace

void ResetSoundFolderCache() { soundFolders.isChecked = false; }

// An MP3 effect gives 0 even when it plays, so 0 does not mean silence. The four special names
// return before the search and are not entered in the transcript.
int PlayWave(TextView name) {
    CheckSoundFolders();
    const Text lower = ToLower(name);
    if (lower == u"-.wav" || lower == u"-.mp3") return 0;
    if (lower == u"null.wav") {
        StopWave();
        return 0;
    }
    if (lower == u"null.mp3") {
        FreeMp3Player();
        return 0;
    }
    const Text path = FindSoundFile(name);
    if (path.empty()) return 0;
    Transcript::Record(Transcript::Channel::Played, u"", path);
    if (!EndsWithIgnoringCase(path, u".mp3")) {
        IsWavePlayed = true;
        return Audio::Effect::Play(path) ? 1 : 0;
    }
    InitVBMP3();
    // The player has to be free before Open, whether music or an earlier effect was using it.
    FreeMp3Player();
    if (Audio::Stream::Open(path)) Audio::Stream::Play();
    IsWavePlayed = true;
    return 0;
}

void StopWave() { Audio::Effect::Stop(); }

}  // namespace qel::Sound
