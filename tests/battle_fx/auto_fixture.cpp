/*
 * Builds a scenario folder in which each listed wave is a copy of one short tone, points the
 * engine's global paths at it and records what battle effects do. Waves reach the global
 * Transcript, while animation requests come in through Show, which notes how many transcript
 * entries preceded them. Timeline merges the two records by that number. Armed and Hold feed
 * definition text through the engine's own loaders, so units and items in the tests are real ones.
 * Forget must drop both records together.
 */
#include "auto_fixture.h"

#include <cstdlib>

#include "battle_fx/effect.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/unit_data.h"
#include "platform/paths.h"
#include "platform/sample_sounds.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/music_files.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::auto_effects_tests {
namespace {

constexpr TextView kWaves[] = {
    u"AntiShipMissile.wav",
    u"Bazooka.wav",
    u"Beam.wav",
    u"BeamCoat.wav",
    u"BeamSaber.wav",
    u"Bomb.wav",
    u"Bow.wav",
    u"BreakOff.wav",
    u"Breath.wav",
    u"Bubble.wav",
    u"Cannon.wav",
    u"Charge.wav",
    u"Combo.wav",
    u"Crash.wav",
    u"Drill.wav",
    u"Explode(Far).wav",
    u"Explode(Nuclear).wav",
    u"Explode(Small).wav",
    u"Explode.wav",
    u"FastGun.wav",
    u"Fire.wav",
    u"Gun.wav",
    u"GunPod.wav",
    u"Hide.wav",
    u"Inori.wav",
    u"LaserGun.wav",
    u"MachineCannon.wav",
    u"MachineGun.wav",
    u"MicroMissile.wav",
    u"Missile.wav",
    u"MultipleRocketLauncher(Light).wav",
    u"Punch.wav",
    u"Rifle.wav",
    u"Saber.wav",
    u"Shock(Low).wav",
    u"Shower.wav",
    u"Slap.wav",
    u"Slash.wav",
    u"Splash.wav",
    u"Stab.wav",
    u"Storm.wav",
    u"Swing.wav",
    u"Sword.wav",
    u"Thunder.wav",
    u"Whip.wav",
    u"Whiz.wav",
};

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Never reset, so units get distinct names across tests too: 試験機1, then 試験機2.
int definitions = 0;

}  // namespace

AutoEffectsTest::AutoEffectsTest() {
    // SDL has no driver of this name, so no audio device opens and the transcript alone tells what
    // was played.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string tone = samples::ToneWave(0.05);
    for (const TextView wave : kWaves) folder_.WriteBytes(Concat(u"Sound\\", wave), tone);
    Qel::ScenarioPath = folder_.path();
    Qel::AppPath = folder_.path();
    // Comes after both paths are set, so that sound folders found under an earlier path are not
    // used again.
    Sound::ResetSoundFolderCache();
    GUI::MessageWait = 700;
    Qel::BattleAnimation = false;
    Transcript::Clear();
    Transcript::Watch(true);
    Effect::SetAnimationRequests(this);
    Effect::HeldWeaponType.clear();
    Effect::AttackType.clear();
    start_ = Now();
}

AutoEffectsTest::~AutoEffectsTest() {
    // The hook points at this object, so it is taken out before the vectors that Show fills are
    // destroyed.
    Effect::SetAnimationRequests(nullptr);
    Transcript::Watch(false);
    Sound::FinalizeSound();
}

Unit& AutoEffectsTest::Armed(TextView weapon, TextView classes, Build build) {
    const Text name = Concat(u"試験機", ++definitions);
    // The weapon name goes in as it is, so a comma or line break in it would shift the fields
    // after it. Empty letters are written as "-".
    const Text text = Concat(
        name, u"\n", name, u", しけんき, ", build.hero ? u"(人間)" : u"汎用", u", 1, 2\n", build.flies ? u"空" : u"陸",
        u", 3, M, 1000, 100\n特殊能力なし\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n", weapon, u", ", build.power,
        u", 1, ", build.maxRange, u", +0, -, -, -, AAAA, +0, ", classes.empty() ? u"-" : classes, u"\n");
    Quiet quiet;
    Qel::UnitDefList().LoadText(u"unit.txt", text, quiet);
    Unit* unit = Units::Add(name, 0, Side::Ally);
    if (unit == nullptr) throw RangeError{Concat(u"no unit ", name)};
    return *unit;
}

Item& AutoEffectsTest::Hold(Unit& unit, TextView name, TextView itemClass, TextView part) {
    Quiet quiet;
    Qel::ItemDefList().LoadText(
        u"item.txt", Concat(name, u"\n", name, u", ", itemClass, u", ", part, u"\n特殊能力なし\n0, 0, 0, 0, 0\n"),
        quiet);
    Item* item = Items::Add(name);
    if (item == nullptr) throw RangeError{Concat(u"no item ", name)};
    unit.AddItem0(*item);
    item->Activated = true;
    return *item;
}

void AutoEffectsTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

void AutoEffectsTest::Show(TextView request) {
    requests_.emplace_back(request);
    // The entry count is the request's place among the waves: 2 puts it after entries 0 and 1 and
    // before entry 2.
    shown_.push_back({Transcript::Entries().size(), Now(), Text{request}});
}

std::vector<Text> AutoEffectsTest::Timeline() const {
    std::vector<Text> timeline;
    const auto& heard = Transcript::Entries();
    std::size_t next = 0;
    const auto request = [&](const Shown& shown) {
        timeline.push_back(Concat(shown.at - start_, u" @", shown.request));
    };
    // Requests due at or before entry i go out first, so one with heardBefore 1 follows entry 0.
    // Those made after the last entry are added once the loop ends.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        while (next < shown_.size() && shown_[next].heardBefore <= i) request(shown_[next++]);
        // Entries of other channels are not listed but still hold an index, so they are skipped
        // only after the requests due there.
        if (heard[i].channel != Transcript::Channel::Played) continue;
        timeline.push_back(Concat(heard[i].at - start_, u" ", FileNameOf(heard[i].text)));
    }
    while (next < shown_.size()) request(shown_[next++]);
    return timeline;
}

// The effects' HeldWeaponType and AttackType stay as they are, which lets a test set them before a
// table of cases.
void AutoEffectsTest::Forget() {
    requests_.clear();
    shown_.clear();
    Transcript::Clear();
    start_ = Now();
}

}  // namespace qel::auto_effects_tests
