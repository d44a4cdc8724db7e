// The MIDI output. Whatever the settings choose, port or route, MIDI plays through the one
// General MIDI synthesizer; the choice only decides whether a tune repeats by itself or by the timer.
// Kept so: no MIDIPortID is checked against the ports, since no port of the system is ever used.
#include "base/errors.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::Sound {

bool InitDirectMusic() {
    UseDirectMusic = true;
    MidiByMCI = false;
    WriteMidiPortList();
    if (Audio::Midi::IsAvailable()) return true;
    UseDirectMusic = false;
    MidiByMCI = true;
    return false;
}

void WriteMidiPortList() {
    const Text list = Concat(u";DirectMusicで利用可能なMIDI音源のリストです。\r\n",
                             u";Qel.iniのMIDIPortIDに使用したい音源の番号を指定して下さい。\r\n\r\n", u"1:",
                             Audio::Midi::OutputName(), u"\r\n");
    try {
        if (IsFolder(Concat(Qel::AppPath, u"Midi")))
            WriteTextFile(Concat(Qel::AppPath, u"Midi\\MIDI音源リスト.txt"), list);
    } catch (const FileError&) {
        // A read-only installation simply keeps no list.
    }
}

void ResetMidi() {
    const Text kind = ToUpper(Qel::MidiReset);
    if (kind == u"GM") {
        Audio::Midi::Reset(Audio::Midi::ResetKind::GM);
    } else if (kind == u"GS") {
        Audio::Midi::Reset(Audio::Midi::ResetKind::GS);
    } else if (kind == u"XG") {
        Audio::Midi::Reset(Audio::Midi::ResetKind::XG);
    }
}

}  // namespace qel::Sound
