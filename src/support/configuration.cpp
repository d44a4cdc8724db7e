/*
 * Carries the dialog's values between the program's globals, the settings file and a plain
 * Configuration. CurrentConfiguration takes the snapshot that the dialog opens with;
 * ApplyConfiguration stores a chosen one in the globals and the settings, while
 * CancelConfiguration needs the opening snapshot to put the volume back.
 */
#include "support/configuration.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/files.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::Qel {

TextView MessageSpeedName(int wait) {
    for (const MessageSpeed& speed : kMessageSpeeds) {
        if (speed.wait == wait) return speed.name;
    }
    return {};
}

Configuration CurrentConfiguration() {
    // A wait that is in no list entry gives an empty speed name, which ApplyConfiguration matches
    // with nothing, so opening the dialog and pressing OK keeps such a wait.
    return {
        .messageSpeed = Text{MessageSpeedName(GUI::MessageWait)},
        .battleAnimation = BattleAnimation,
        .extendedAnimation = ExtendedAnimation,
        .weaponAnimation = WeaponAnimation,
        .moveAnimation = MoveAnimation,
        .specialPowerAnimation = SpecialPowerAnimation,
        .autoMoveCursor = AutoMoveCursor,
        .showSquareLine = ShowSquareLine,
        .showTurn = IsSettingOn(u"Turn"),
        .keepEnemyBGM = KeepEnemyBGM,
        .useDirectMusic = IsSettingOn(u"UseDirectMusic"),
        .midiReset = MidiReset,
        .mp3Volume = Sound::MP3Volume,
    };
}

bool IsBattleAnimationInstalled() { return FileExists(Concat(AppPath, u"Lib\\汎用戦闘アニメ\\include.eve")); }

void ApplyConfiguration(const Configuration& chosen) {
    for (const MessageSpeed& speed : kMessageSpeeds) {
        if (speed.name != chosen.messageSpeed) continue;
        GUI::MessageWait = speed.wait;
        WriteIni(u"Option", u"MessageWait", ToText(speed.wait));
    }
    struct Choice {
        TextView key;
        bool on;
        // Null for a switch that has no global here: it is only written to the settings, where
        // CurrentConfiguration reads it back.
        bool* global;
    };
    const Choice choices[] = {
        {u"BattleAnimation", chosen.battleAnimation, &BattleAnimation},
        {u"ExtendedAnimation", chosen.extendedAnimation, &ExtendedAnimation},
        {u"WeaponAnimation", chosen.weaponAnimation, &WeaponAnimation},
        {u"MoveAnimation", chosen.moveAnimation, &MoveAnimation},
        {u"SpecialPowerAnimation", chosen.specialPowerAnimation, &SpecialPowerAnimation},
        {u"AutoMoveCursor", chosen.autoMoveCursor, &AutoMoveCursor},
        {u"Square", chosen.showSquareLine, &ShowSquareLine},
        {u"Turn", chosen.showTurn, nullptr},
        {u"KeepEnemyBGM", chosen.keepEnemyBGM, &KeepEnemyBGM},
        {u"UseDirectMusic", chosen.useDirectMusic, nullptr},
    };
    for (const Choice& choice : choices) {
        if (choice.global) *choice.global = choice.on;
        WriteSwitch(choice.key, choice.on);
    }
    MidiReset = chosen.midiReset;
    WriteIni(u"Option", u"MidiReset", MidiReset);
    // Held in range before it is written, so the global and the settings agree: 130 is stored as
    // 100 in both.
    Sound::MP3Volume = std::clamp(chosen.mp3Volume, 0, 100);
    WriteIni(u"Option", u"MP3Volume", ToText(Sound::MP3Volume));
}

void CancelConfiguration(const Configuration& opened) { Sound::MP3Volume = opened.mp3Volume; }

int TypedVolume(TextView text) {
    const auto volume = ParseNumber(text);
    // Rounded first, then clamped: "250" gives 100 and "-3" gives 0.
    return volume ? std::clamp(RoundToInt(*volume), 0, 100) : 0;
}

}  // namespace qel::Qel
