// The background music: one tune at a time, chosen by name, repeated by a timer when its player
// does not repeat it by itself.
#include <algorithm>
#include <memory>

#include "base/dice.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "shell/music_files.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel::Sound {
namespace {

constexpr Millis kRepeatInterval = 1000;
// Enough for any tune's variants; the search stops at the first missing one long before.
constexpr int kMaxVariants = 999;

enum class Route { Wave, Mp3, Midi, None };

// Goes by the extension alone. An empty path counts as MIDI, so a forced StopBGM with no tune
// named still stops the MIDI player.
Route RouteOf(TextView path) {
    if (EndsWithIgnoringCase(path, u".wav")) return Route::Wave;
    if (EndsWithIgnoringCase(path, u".mp3")) return Route::Mp3;
    if (path.empty() || EndsWithIgnoringCase(path, u".mid")) return Route::Midi;
    return Route::None;
}

// The timer also runs for tunes that are not to repeat, so the mode is tested here on each tick.
void OnRepeatTick() {
    if (!BGMFileName.empty() && RepeatMode) RepeatBGM();
}

Timer& RepeatTimer() {
    static Timer timer{kRepeatInterval, &OnRepeatTick};
    return timer;
}

// The name without its extension and without any folder part.
Text BaseName(TextView name) {
    // Takes the last four characters for the extension: "field\map1.mid" becomes "field\map1" and
    // then "map1". A name of fewer than four characters gives an empty text.
    TextView base = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    if (const std::size_t slash = base.rfind(u'\\'); slash != TextView::npos) base.remove_prefix(slash + 1);
    return Text{base};
}

bool IsSameTune(TextView base) {
    // The backslash before and the dot after anchor the name, so "map1" does not match
    // "map10.mid". Nor does it match the variant "map1(2).mid", which ChangeBGM handles by itself.
    return Contains(BGMFileName, u'\\') && Contains(ToLower(BGMFileName), ToLower(Concat(u"\\", base, u".")));
}

// The numbered variants name(2), name(3)… beside the file found; the draw is the live one, so that
// music never changes the game's dice.
Text ChooseVariant(const Text& path, const Text& base) {
    const TextView extension = TextView{path}.substr(path.size() - 4);
    const bool inScenario = !Qel::ScenarioPath.empty() && Contains(ToLower(path), ToLower(Qel::ScenarioPath));
    std::vector<Text> variants{path};
    for (int i = 2; i <= kMaxVariants; ++i) {
        Text found = SearchMusicFile(ToLower(Concat(base, u"(", i, u")", extension)));
        // The numbers must run without a gap: with (2) and (4) present, (4) is never found.
        if (found.empty()) break;
        // A tune found in the scenario's folder takes its variants from there too; the first one
        // from elsewhere ends the search.
        if (inScenario && !Contains(ToLower(found), ToLower(Qel::ScenarioPath))) break;
        variants.push_back(std::move(found));
    }
    const int count = static_cast<int>(variants.size());
    // With 3 variants a draw of 0.5 gives 1.5, cut to 1, plus 1: the second entry, name(2). The
    // min keeps the index in range should the product reach the count.
    const int chosen = std::min(count, static_cast<int>(static_cast<float>(count) * Rnd()) + 1);
    return variants[static_cast<std::size_t>(chosen - 1)];
}

// Called once a player has accepted the file, so a tune that fails to open is neither named as
// current nor recorded.
void Started(TextView path) {
    BGMFileName = Text{path};
    Transcript::Record(Transcript::Channel::Played, u"", path);
}

void PlayMp3(TextView path) {
    InitVBMP3();
    Audio::Stream::Close();
    if (!Audio::Stream::Open(path)) return;
    Audio::Stream::Play();
    Started(path);
}

void PlayWaveMusic(TextView path) {
    if (!Audio::WaveMusic::Open(path)) return;
    Audio::WaveMusic::Play();
    Started(path);
}

void PlayMidi(TextView path) {
    // DirectMusic is set up here on first need, when neither way of playing MIDI has been selected
    // yet.
    if (!UseDirectMusic && !MidiByMCI) InitDirectMusic();
    ResetMidi();
    // Through the synthesizer's own repeat a tune loops without a gap; the other way the timer
    // starts it again.
    if (Audio::Midi::Play(path, UseDirectMusic && RepeatMode)) Started(path);
}

}  // namespace

void InitVBMP3() {
    Audio::Stream::SetVolume(MP3Volume);
    IsVBMP3Ready = true;
}

// A tune already playing goes on undisturbed, and so does the current one when no file is found
// for the new name. The same tune starts afresh if it has stopped.
void StartBGM(TextView name, bool repeat) {
    if (KeepBGM || name.size() < 5) return;
    const Text base = BaseName(name);
    if (IsSameTune(base) && BGMStatus() == u"playing") return;
    Text path = SearchMidiFile(Concat(u"(", name, u")"));
    if (path.empty()) return;
    StopBGM(false);
    path = ChooseVariant(path, base);
    // Must stand between the two calls: StopBGM resets the mode, and PlayMidi reads it to choose
    // the synthesizer's own loop.
    RepeatMode = repeat;
    PlayBGM(path);
    RepeatTimer().Start();
}

// Unlike StartBGM, leaves the current tune alone even if it has stopped, and also when a numbered
// variant of it was drawn.
void ChangeBGM(TextView name) {
    if (KeepBGM || BossBGM || name.size() < 5) return;
    const Text base = BaseName(name);
    if (IsSameTune(base)) return;
    if (BGMFileName.size() > 5) {
        Text playing = BaseName(BGMFileName);
        if (playing.size() > 4) {
            // Strips a variant number from 2 to 9: "map1(3)" ends in "(3)" and becomes "map1",
            // which then equals the requested base.
            const TextView tail = TextView{playing}.substr(playing.size() - 3);
            if (tail[0] == u'(' && tail[2] == u')' && tail[1] >= u'2' && tail[1] <= u'9')
                playing.resize(playing.size() - 3);
        }
        if (EqualsIgnoringCase(playing, base)) return;
    }
    RepeatMode = true;
    StartBGM(name, true);
}

void StopBGM(bool force) {
    if (!force && (KeepBGM || BGMFileName.empty())) return;
    // The player is found from the file name, so the name may be cleared only after this switch.
    switch (RouteOf(BGMFileName)) {
        case Route::Wave: Audio::WaveMusic::Close(); break;
        case Route::Mp3: Audio::Stream::Close(); break;
        case Route::Midi: Audio::Midi::Stop(); break;
        case Route::None: break;
    }
    BGMFileName.clear();
    RepeatMode = false;
    RepeatTimer().Stop();
}

void PlayBGM(TextView path) {
    switch (RouteOf(path)) {
        case Route::Mp3: PlayMp3(path); break;
        case Route::Wave: PlayWaveMusic(path); break;
        case Route::Midi:
            if (!path.empty()) PlayMidi(path);
            break;
        case Route::None: break;
    }
}

void RepeatBGM() {
    if (BGMStatus() != u"stopped") return;
    switch (RouteOf(BGMFileName)) {
        case Route::Mp3:
            // BGMStatus reports a paused stream as stopped, so it gets here too and is restarted
            // rather than played.
            if (Audio::Stream::State() == Audio::PlayerState::Paused) {
                Audio::Stream::Restart();
            } else {
                Audio::Stream::Play();
            }
            break;
        case Route::Wave: Audio::WaveMusic::Replay(); break;
        case Route::Midi:
            if (MidiByMCI) Audio::Midi::Replay();
            break;
        case Route::None: break;
    }
}

// Three answers: "playing", "stopped", or an empty text when no tune is set or its extension has
// no player.
Text BGMStatus() {
    if (BGMFileName.empty()) return {};
    const auto word = [](bool playing) { return Text{playing ? u"playing" : u"stopped"}; };
    switch (RouteOf(BGMFileName)) {
        case Route::Wave: return word(Audio::WaveMusic::IsPlaying());
        case Route::Mp3: return word(Audio::Stream::State() == Audio::PlayerState::Playing);
        case Route::Midi: return word(Audio::Midi::IsPlaying());
        case Route::None: break;
    }
    return {};
}

// The device is closed after the music, the MIDI player and the sound effects have been stopped.
// Forcing the stop also clears the tune's name and halts the repeat timer.
void FinalizeSound() {
    KeepBGM = false;
    BossBGM = false;
    StopBGM(true);
    ResetMidi();
    StopWave();
    Audio::CloseDevice();
    IsVBMP3Ready = false;
}

}  // namespace qel::Sound
