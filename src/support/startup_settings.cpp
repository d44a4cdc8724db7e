// The groups of settings read at start-up. Each missing key gets its default written back, so that
// after one start the file names every key that start-up reads.
#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "platform/paths.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::Qel {
namespace {

constexpr TextView kOption = u"Option";
constexpr std::int64_t kMegabyte = 1'048'576;

enum class WhenEmpty { Off, On };

struct Switch {
    TextView key;
    bool* value;
    WhenEmpty whenEmpty;
    /// A key of older versions, copied into the new one when that is empty.
    TextView oldKey = {};
};

void ReadSwitch(const Switch& setting) {
    Text value = ReadIni(kOption, setting.key);
    if (value.empty() && !setting.oldKey.empty()) {
        value = ReadIni(kOption, setting.oldKey);
        if (!value.empty()) WriteIni(kOption, setting.key, value);
    }
    if (!value.empty()) {
        *setting.value = EqualsIgnoringCase(value, u"on");
        return;
    }
    *setting.value = setting.whenEmpty == WhenEmpty::On;
    WriteSwitch(setting.key, *setting.value);
}

void ReadSwitches(std::initializer_list<Switch> settings) {
    for (const Switch& setting : settings) ReadSwitch(setting);
}

std::optional<double> ReadNumber(TextView key) { return ParseNumber(ReadIni(kOption, key)); }

void WriteDefaultWhenEmpty(TextView section, TextView key, TextView value) {
    if (ReadIni(section, key).empty()) WriteIni(section, key, value);
}

void ReadMessageWait() {
    if (const auto wait = ReadNumber(u"MessageWait")) {
        // Below zero a wait would never end.
        GUI::MessageWait = RoundToInt(std::clamp(*wait, 0.0, double{GUI::kManualMessageWait}));
        return;
    }
    GUI::MessageWait = 700;
    WriteIni(kOption, u"MessageWait", u"700");
}

void ReadMP3Volume() {
    const Text text = ReadIni(kOption, u"MP3Volume");
    if (text.empty()) {
        Sound::MP3Volume = 50;
        WriteIni(kOption, u"MP3Volume", u"50");
        return;
    }
    // Any other text reads as a number, 0 when it is none; only what lies out of range is rewritten.
    const int volume = StrToLng(text);
    Sound::MP3Volume = std::clamp(volume, 0, 100);
    if (Sound::MP3Volume != volume) WriteIni(kOption, u"MP3Volume", ToText(Sound::MP3Volume));
}

}  // namespace

void ReadSoundSettings() {
    WriteDefaultWhenEmpty(kOption, u"MIDIPortID", u"0");
    ReadMP3Volume();
    WriteDefaultWhenEmpty(kOption, u"MP3OutputBlock", u"20");
    WriteDefaultWhenEmpty(kOption, u"MP3InputSleep", u"5");
    for (const TextView key : {u"Opening", u"Map1", u"Map2", u"Map3", u"Map4", u"Map5", u"Map6", u"Briefing",
                               u"Intermission", u"Subtitle", u"End", u"default"}) {
        WriteDefaultWhenEmpty(u"BGM", key, Concat(key, u".mid"));
    }
}

bool ReadUseDirectMusic(bool (*startDirectMusic)()) {
    const Text value = ReadIni(kOption, u"UseDirectMusic");
    if (EqualsIgnoringCase(value, u"off")) return false;
    const bool started = startDirectMusic && startDirectMusic();
    if (!EqualsIgnoringCase(value, u"on")) WriteSwitch(u"UseDirectMusic", started);
    return started;
}

void ReadExtDataPaths() {
    ExtDataPath = AsFolder(ReadIni(kOption, u"ExtDataPath"));
    ExtDataPath2 = AsFolder(ReadIni(kOption, u"ExtDataPath2"));
}

void ReadPlaySettings() {
    ReadSwitches({
        {u"SpecialPowerAnimation", &SpecialPowerAnimation, WhenEmpty::Off, u"MindEffect"},
        {u"BattleAnimation", &BattleAnimation, WhenEmpty::Off},
        {u"ExtendedAnimation", &ExtendedAnimation, WhenEmpty::On},
        {u"WeaponAnimation", &WeaponAnimation, WhenEmpty::On},
        {u"MoveAnimation", &MoveAnimation, WhenEmpty::On},
    });
    ReadMessageWait();
    ReadSwitches({
        {u"Square", &ShowSquareLine, WhenEmpty::Off},
        {u"KeepEnemyBGM", &KeepEnemyBGM, WhenEmpty::Off},
    });
    MidiReset = ReadIni(kOption, u"MidiReset");
    ReadSwitches({
        {u"AutoDefense", &AutoDefense, WhenEmpty::Off, u"AutoDeffence"},
        {u"AutoMoveCursor", &AutoMoveCursor, WhenEmpty::On},
    });
}

void ReadPictureSettings(bool (*isStretchingSlow)()) {
    if (const auto count = ReadNumber(u"ImageBufferNum")) {
        // Each slot is made at once: a count in the billions would take all memory before play.
        constexpr int kMostSlots = 10'000;
        ImageBufferNum = std::clamp(RoundToInt(*count), 5, kMostSlots);
    } else {
        ImageBufferNum = 64;
        WriteIni(kOption, u"ImageBufferNum", u"64");
    }

    if (const auto megabytes = ReadNumber(u"MaxImageBufferSize")) {
        // In 64 bits: a few thousand megabytes are a plausible cache and overflow 32.
        constexpr double kMost = 1LL << 52;
        const double bytes = std::clamp(RoundHalfEven(*megabytes * double{kMegabyte}), double{kMegabyte}, kMost);
        MaxImageBufferSize = static_cast<std::int64_t>(bytes);
    } else {
        MaxImageBufferSize = 8 * kMegabyte;
        WriteIni(kOption, u"MaxImageBufferSize", u"8");
    }

    if (const Text keep = ReadIni(kOption, u"KeepStretchedImage"); !keep.empty()) {
        KeepStretchedImage = EqualsIgnoringCase(keep, u"on");
    } else {
        KeepStretchedImage = isStretchingSlow && isStretchingSlow();
        WriteSwitch(u"KeepStretchedImage", KeepStretchedImage);
    }

    ReadSwitch({u"UseTransparentBlt", &UseTransparentBlt, WhenEmpty::On});
}

}  // namespace qel::Qel
