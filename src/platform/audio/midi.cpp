// MIDI through a software synthesizer that the mixer drives: its samples are added to every block.
// The sound font is large, so it is loaded once, on a thread of its own when the first tune asks for
// it, and kept for the whole run.
#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/files.h"

namespace qel::Audio::Midi {
namespace {

struct Synthesizer {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
};

enum class SynthStatus { NotStarted, Loading, Ready, Failed };

// The mixing thread renders under this lock, the loader installs the synthesizer under it, and the
// game's thread takes it to change the tune. Everything below it is guarded by it.
std::mutex lock;
Synthesizer synthesizer;
SynthStatus status = SynthStatus::NotStarted;
std::string tune;
bool repeats = false;
// A tune asked for while the synthesizer loads.
bool isTuneWaiting = false;
// Without a device the tune only seems to play.
bool isPlayingSilently = false;

// Joined before the state above is destroyed at exit.
struct LoaderThread {
    std::thread thread;
    ~LoaderThread() {
        if (thread.joinable()) thread.join();
    }
};
LoaderThread loader;

void Render(std::int16_t* stereo, int frames) {
    const std::lock_guard guard{lock};
    if (synthesizer.synth == nullptr) return;
    fluid_synth_write_s16(synthesizer.synth, frames, stereo, 0, 2, stereo, 1, 2);
}

// Sent when the synthesizer starts, so that asking for a reset never loads the sound font.
std::optional<ResetKind> pendingReset;

// Under the lock.
void SendReset(ResetKind kind) {
    // The system-exclusive messages without their framing bytes.
    static const std::vector<char> kGM{0x7E, 0x7F, 0x09, 0x01};
    static const std::vector<char> kGS{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41};
    static const std::vector<char> kXG{0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00};
    const std::vector<char>& message = kind == ResetKind::GM ? kGM : kind == ResetKind::GS ? kGS : kXG;
    fluid_synth_sysex(synthesizer.synth, message.data(), static_cast<int>(message.size()), nullptr, nullptr, nullptr,
                      0);
}

bool IsSoundFont(const std::string& path) { return !path.empty() && fluid_is_soundfont(path.c_str()) != 0; }

// The synthesizer's own default first, then the sound-font folders of the shared data folders.
std::string SearchSoundFont() {
    fluid_settings_t* settings = new_fluid_settings();
    char* value = nullptr;
    std::string found;
    if (settings != nullptr && fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK &&
        value != nullptr) {
        found = value;
        fluid_free(value);
    }
    if (settings != nullptr) delete_fluid_settings(settings);
    if (IsSoundFont(found)) return found;

    // Without the variable, the shared data folders that the desktop conventions name.
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::filesystem::path base{list.substr(start, end - start)};
        start = end + 1;
        for (const char* folder : {"sounds/sf2", "soundfonts"}) {
            std::error_code error;
            std::vector<std::string> fonts;
            for (const auto& entry : std::filesystem::directory_iterator(base / folder, error)) {
                if (entry.path().extension() == ".sf2") fonts.push_back(entry.path().string());
            }
            std::sort(fonts.begin(), fonts.end());
            for (const std::string& font : fonts) {
                if (IsSoundFont(font)) return font;
            }
        }
    }
    return {};
}

const std::string& SoundFont() {
    static const std::string font = SearchSoundFont();
    return font;
}

void QuietLog() {
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

// Made on the loader thread, so that the first tune does not hold up play while the font is read.
Synthesizer MakeSynthesizer() {
    QuietLog();
    Synthesizer made;
    made.settings = new_fluid_settings();
    if (made.settings == nullptr) return {};
    fluid_settings_setnum(made.settings, "synth.sample-rate", Mixer::kSampleRate);
    fluid_settings_setstr(made.settings, "player.timing-source", "sample");
    // Only the instruments that a tune chooses are read.
    fluid_settings_setint(made.settings, "synth.dynamic-sample-loading", 1);
    made.synth = new_fluid_synth(made.settings);
    if (made.synth == nullptr || fluid_synth_sfload(made.synth, SoundFont().c_str(), 1) == FLUID_FAILED) {
        if (made.synth != nullptr) delete_fluid_synth(made.synth);
        delete_fluid_settings(made.settings);
        return {};
    }
    return made;
}

bool LooksLikeMidi(const std::string& bytes) { return bytes.size() >= 14 && bytes.compare(0, 4, "MThd") == 0; }

void EndPlayerLocked() {
    if (synthesizer.player == nullptr) return;
    fluid_player_stop(synthesizer.player);
    delete_fluid_player(synthesizer.player);
    synthesizer.player = nullptr;
    fluid_synth_all_sounds_off(synthesizer.synth, -1);
}

bool StartPlayerLocked() {
    EndPlayerLocked();
    fluid_player_t* player = new_fluid_player(synthesizer.synth);
    if (player == nullptr) return false;
    if (fluid_player_add_mem(player, tune.data(), tune.size()) != FLUID_OK) {
        delete_fluid_player(player);
        return false;
    }
    fluid_player_set_loop(player, repeats ? -1 : 1);
    if (fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return false;
    }
    synthesizer.player = player;
    return true;
}

void LoadSynthesizer() {
    const Synthesizer made = MakeSynthesizer();
    const std::lock_guard guard{lock};
    if (made.synth == nullptr) {
        status = SynthStatus::Failed;
        isTuneWaiting = false;
        return;
    }
    synthesizer = made;
    status = SynthStatus::Ready;
    if (pendingReset) SendReset(*pendingReset);
    pendingReset.reset();
    if (isTuneWaiting) StartPlayerLocked();
    isTuneWaiting = false;
    Mixer::SetRenderer(&Render);
}

// Under the lock.
void BeginLoadingLocked() {
    if (status != SynthStatus::NotStarted) return;
    status = SynthStatus::Loading;
    loader.thread = std::thread{&LoadSynthesizer};
}

}  // namespace

bool IsAvailable() { return !SoundFont().empty(); }

Text OutputName() { return u"General MIDI ソフトウェア音源"; }

bool Play(TextView path, bool repeat) {
    Stop();
    if (Mixer::PlayableHostPath(path).empty()) return false;
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes || !LooksLikeMidi(*bytes)) return false;
    const bool hasDevice = OpenDevice();
    const std::lock_guard guard{lock};
    tune = std::move(*bytes);
    repeats = repeat;
    if (!hasDevice) {
        isPlayingSilently = true;
        return true;
    }
    if (!IsAvailable()) return false;
    switch (status) {
        case SynthStatus::Ready: return StartPlayerLocked();
        case SynthStatus::Failed: return false;
        case SynthStatus::NotStarted:
        case SynthStatus::Loading: break;
    }
    // The tune starts as soon as the synthesizer is ready.
    isTuneWaiting = true;
    BeginLoadingLocked();
    return true;
}

void Replay() {
    const std::lock_guard guard{lock};
    if (tune.empty()) return;
    if (status == SynthStatus::Ready && IsDeviceOpen()) {
        StartPlayerLocked();
    } else if (status == SynthStatus::Loading) {
        isTuneWaiting = true;
    } else {
        isPlayingSilently = true;
    }
}

void Stop() {
    const std::lock_guard guard{lock};
    isPlayingSilently = false;
    isTuneWaiting = false;
    EndPlayerLocked();
}

bool IsPlaying() {
    const std::lock_guard guard{lock};
    if (isTuneWaiting) return true;
    if (synthesizer.player == nullptr) return isPlayingSilently;
    return fluid_player_get_status(synthesizer.player) == FLUID_PLAYER_PLAYING;
}

void Reset(ResetKind kind) {
    const std::lock_guard guard{lock};
    if (status == SynthStatus::Ready) {
        SendReset(kind);
    } else {
        pendingReset = kind;
    }
}

bool IsSoundFontLoaded() {
    const std::lock_guard guard{lock};
    return status == SynthStatus::Ready;
}

}  // namespace qel::Audio::Midi
