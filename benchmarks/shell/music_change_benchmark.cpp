// How long a change of music holds up play, on the real mixer writing to a null file.
#include <chrono>
#include <cstdlib>

#include "harness/target.h"
#include "harness/temp_folder.h"
#include "platform/audio.h"
#include "platform/sample_sounds.h"
#include "shell/sound.h"
#include "support/folders.h"

namespace qel {
namespace {

// A tune of a realistic size: sixteen channels of notes, a few thousand events.
std::string BusyMidi() {
    std::string track;
    for (int channel = 0; channel < 16; ++channel) track += {'\x00', static_cast<char>(0xC0 | channel), '\x10'};
    for (int beat = 0; beat < 400; ++beat) {
        for (int channel = 0; channel < 16; ++channel) {
            track += {'\x00', static_cast<char>(0x90 | channel), static_cast<char>(40 + (beat + channel) % 40), '\x50'};
        }
        track += {'\x30', '\x80', '\x40', '\x40'};
        for (int channel = 1; channel < 16; ++channel) {
            track += {'\x00', static_cast<char>(0x80 | channel), static_cast<char>(40 + (beat + channel) % 40), '\x40'};
        }
    }
    track += {'\x00', '\xFF', '\x2F', '\x00'};
    std::string midi{"MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk", 18};
    for (int shift = 24; shift >= 0; shift -= 8) midi.push_back(static_cast<char>((track.size() >> shift) & 0xFF));
    return midi + track;
}

struct MusicFolder {
    TempFolder folder;
    MusicFolder() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        Qel::ScenarioPath = folder.path();
        Qel::AppPath = folder.path();
        for (const TextView name : {u"Midi\\map1.mid", u"Midi\\map2.mid"}) folder.WriteBytes(name, BusyMidi());
        for (const TextView name : {u"Midi\\song1.mp3", u"Midi\\song2.mp3"}) folder.WriteBytes(name, samples::kToneMp3);
        Sound::ResetMidiFolderCache();
        Sound::UseDirectMusic = true;
    }
};

const MusicFolder& Folder() {
    static const MusicFolder folder;
    return folder;
}

void ChangeMusic(benchmark::State& state, TextView first, TextView second) {
    SetTarget(state, 20ms);
    Folder();
    if (!Audio::OpenDevice()) state.SkipWithError("no audio device");
    // The sound font is loaded by the first tune of the run, not by every change.
    Sound::StartBGM(u"map1.mid");
    bool flip = false;
    for (auto _ : state) {
        Sound::StartBGM(flip ? first : second);
        flip = !flip;
    }
    if (Sound::BGMFileName.empty()) state.SkipWithError("no music plays");
    Sound::StopBGM(true);
}

void ChangeMidiTune(benchmark::State& state) { ChangeMusic(state, u"map1.mid", u"map2.mid"); }
void ChangeMp3Tune(benchmark::State& state) { ChangeMusic(state, u"song1.mp3", u"song2.mp3"); }
void ChangeBetweenMidiAndMp3(benchmark::State& state) { ChangeMusic(state, u"map1.mid", u"song1.mp3"); }
BENCHMARK(ChangeMidiTune)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeMp3Tune)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeBetweenMidiAndMp3)->Unit(benchmark::kMillisecond);

// The first MIDI tune of a run also has the General MIDI sound font loaded, on a thread of its own;
// this measures it only in a process of its own.
void FirstMidiTune(benchmark::State& state) {
    SetTarget(state, 20ms);
    Folder();
    if (!Audio::OpenDevice()) state.SkipWithError("no audio device");
    for (auto _ : state) Sound::StartBGM(u"map1.mid");
}
BENCHMARK(FirstMidiTune)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qel
