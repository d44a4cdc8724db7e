// What the map shows during a battle: who fights stands out of the darkened map, and the message
// window carries the panels of both sides.
#include "battle/sequence/sequence_state.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

void Unmask(const Unit& unit) { Map::MarkOwnSquare(unit.X, unit.Y); }

void UnmaskPartners(const BattleState& s) {
    for (const Unit* partner : s.partners) {
        if (partner) Unmask(*partner);
    }
}

}  // namespace

// All deployed units are masked first and the fighters unmasked afterwards; the other order would
// hide the fighters too. With battle animation on, the marks are still set but the screen is not
// darkened.
void ShowPlayerBattleScreen(BattleState& s) {
    for (Unit* unit : Units::Snapshot()) {
        if (IsDeployed(*unit) && Map::IsInside(unit->X, unit->Y)) Map::MaskData(unit->X, unit->Y) = Map::kOutOfArea;
    }
    UnmaskPartners(s);
    Unmask(s.Attacker());
    Unmask(s.Target());
    if (!Qel::BattleAnimation) GUI::MaskScreen();
}

// The view is centred on the actor in either mode, but the weapon's range is marked only without
// battle animation.
void ShowComputerAttackRange(BattleState& s) {
    Unit& actor = s.Attacker();
    GUI::Center(actor.X, actor.Y);
    if (Qel::BattleAnimation) return;
    Map::AreaInRange(actor.X, actor.Y, actor.WeaponMaxRange(s.w), actor.Weapon(s.w).MinRange, u"空間");
}

// Adds the squares of the fighters and partners to the range that ShowComputerAttackRange has
// marked, then darkens the rest. It therefore has to run after that method and after the partners
// are chosen.
void ShowComputerBattleScreen(BattleState& s) {
    if (Qel::BattleAnimation) {
        GUI::RefreshScreen();
        return;
    }
    UnmaskPartners(s);
    Unmask(s.Attacker());
    Unmask(s.Target());
    GUI::MaskScreen();
}

void OpenBattleWindow(BattleState& s) {
    if (s.policy.attackerFirstInWindow)
        GUI::OpenMessageForm(&s.Attacker(), &s.Target());
    else
        GUI::OpenMessageForm(&s.Target(), &s.Attacker());
}

}  // namespace qel
