// The music of a battle: a boss's own tune is held until another boss or the attacker's tune takes
// over; the computer's battles also let the allied side's tunes play against it.
#include "base/lists.h"
#include "battle/sequence/sequence_state.h"
#include "data/weapon_data.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool HasBossPilot(Unit& unit) {
    if (unit.CountPilot() == 0) return false;
    return unit.MainPilot()->Name().find(u"(ザコ)") == Text::npos;
}

Text OwnMusic(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"ＢＧＭ")) return {};
    return Sound::SearchMidiFile(unit.FeatureData(u"ＢＧＭ"));
}

Text PilotMusic(Unit& unit) {
    if (unit.CountPilot() == 0) return {};
    return Sound::SearchMidiFile(unit.MainPilot()->BGM());
}

Text UnitOrPilotMusic(Unit& unit) {
    Text music = OwnMusic(unit);
    if (music.empty()) music = PilotMusic(unit);
    return music;
}

}  // namespace

Text WeaponMusic(Unit& unit, TextView weaponName) {
    for (int i = unit.NextFeatureNamed(u"武器ＢＧＭ", 0); i; i = unit.NextFeatureNamed(u"武器ＢＧＭ", i)) {
        const Text& data = unit.FeatureData(i);
        if (ListIndex(data, 1) != weaponName) continue;
        const std::size_t blank = data.find(u' ');
        if (blank == Text::npos) return {};
        return Sound::SearchMidiFile(TextView{data}.substr(blank + 1));
    }
    return {};
}

Text AttackerMusic(Unit& attacker, TextView weaponName, bool withWeaponMusic) {
    Text music = withWeaponMusic ? WeaponMusic(attacker, weaponName) : Text{};
    if (music.empty()) music = UnitOrPilotMusic(attacker);
    if (music.empty()) music = Sound::BGMName(u"default");
    return music;
}

void PlayPlayerBattleMusic(Unit& attacker, Unit& target, TextView weaponName) {
    if (target.IsFeatureAvailable(u"ＢＧＭ") && HasBossPilot(target)) {
        const Text boss = OwnMusic(target);
        if (!boss.empty()) {
            Sound::BossBGM = false;
            Sound::ChangeBGM(boss);
            Sound::BossBGM = true;
            return;
        }
    }
    // The weapon list already plays the attacker's tune unless a boss's tune is held.
    if (!Sound::BossBGM) return;
    Sound::BossBGM = false;
    Sound::ChangeBGM(AttackerMusic(attacker, weaponName, true));
}

void PlayComputerBattleMusic(Unit& actor, Unit& target) {
    if (Qel::KeepEnemyBGM) return;
    const Text boss = HasBossPilot(actor) ? OwnMusic(actor) : Text{};
    Sound::BossBGM = false;
    if (!boss.empty()) {
        Sound::ChangeBGM(boss);
        Sound::BossBGM = true;
        return;
    }
    // Against the allied side the defender's tune plays, as in the player's own attacks.
    const bool defendersTune =
        target.Party() == Side::Ally || (target.Party() == Side::Npc && actor.Party() != Side::Npc);
    Text music = UnitOrPilotMusic(defendersTune ? target : actor);
    if (music.empty()) music = Sound::BGMName(u"default");
    Sound::ChangeBGM(music);
}

void PlayCounterWeaponMusic(Unit& target, int tw) {
    if (Qel::KeepEnemyBGM || target.Party() != Side::Ally || tw < 1) return;
    const Text music = WeaponMusic(target, target.Weapon(tw).Name);
    if (music.empty()) return;
    Sound::BossBGM = false;
    Sound::ChangeBGM(music);
}

}  // namespace qel
