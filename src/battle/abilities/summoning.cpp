// Summoning: units brought onto the map beside the user, crewed by the pilot their definition
// names, on the user's side and bound to it as its servants.
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/abilities/ability_use.h"
#include "battle_fx/pilot_messages.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/nearest_enemy.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Turns one summoning effect into servants set down near the user. Summon checks that the unit and
// its pilot are defined, picks two squares once, then for each servant takes a pilot and unit from
// FindOrMake, ties them to the user with BindToUser and puts the unit down with Place. Binding
// comes before placing, so a servant that finds no room has to be unbound and discarded again. All
// servants of one use share the two squares, and Place tests them afresh as they fill up.
struct Point {
    int x;
    int y;
};

bool IsFree(int x, int y) { return Map::UnitAtPoint(x, y) == nullptr; }

/// The first of the squares that is free, else the last.
Point FirstFree(std::initializer_list<Point> choices) {
    for (const Point& p : choices) {
        if (IsFree(p.x, p.y)) return p;
    }
    // Returned untested, so the callers below put the user's own square last. The list must not be
    // empty.
    return *(choices.end() - 1);
}

/// The square beside the user that leans toward its nearest enemy, and one across from it.
std::pair<Point, Point> PlacementSquares(Unit& user) {
    const int x = user.X;
    const int y = user.Y;
    const Unit* enemy = COM::SearchNearestEnemy(user);
    // Without an enemy there is no direction to lean in: both squares are the user's own, and
    // Place ends in its fallback.
    if (!enemy) return {{x, y}, {x, y}};
    const int dx = enemy->X - x;
    const int dy = enemy->Y - y;
    // The longer axis gives the first square, the shorter one the second; a tie counts as
    // vertical. A user at (5,5) with its enemy at (8,6) has dx 3 and dy 1, which gives (6,5) and
    // then (5,6).
    if (std::abs(dy) < std::abs(dx)) {
        const Point first{dx > 0 ? x + 1 : x - 1, y};
        if (dy > 0) return {first, {x, y + 1}};
        if (dy < 0) return {first, {x, y - 1}};
        // The enemy is in the same row, so either side would do. On an edge row one neighbour lies
        // off the map and must not be offered.
        if (y == 1) return {first, FirstFree({{x, 2}, {x, 1}})};
        if (y == Map::MapHeight) return {first, FirstFree({{x, y - 1}, {x, y}})};
        return {first, FirstFree({{x, y - 1}, {x, y + 1}, {x, y}})};
    }
    const Point first{x, dy > 0 ? y + 1 : y - 1};
    if (dx > 0) return {first, {x + 1, y}};
    if (dx < 0) return {first, {x - 1, y}};
    if (x == 1) return {first, FirstFree({{2, y}, {1, y}})};
    if (x == Map::MapWidth) return {first, FirstFree({{x - 1, y}, {x, y}})};
    return {first, FirstFree({{x - 1, y}, {x + 1, y}, {x, y}})};
}

// Generic pilots are recognised by a mark in their name. They may exist many times over, so
// FindOrMake creates a new one on each call.
bool IsGeneric(TextView pilotName) {
    return pilotName.find(u"(ザコ)") != TextView::npos || pilotName.find(u"(汎用)") != TextView::npos;
}

struct Crewed {
    Pilot* pilot = nullptr;
    Unit* unit = nullptr;
};

/// A named pilot who is already in play comes back with the unit it has; anyone else is new.
Crewed FindOrMake(Unit& user, TextView unitName, TextView pilotName) {
    // Used without a null check: Summon has already made sure that the pilot is defined.
    const PilotData* definition = Qel::PilotDefList().Item(pilotName);
    if (!IsGeneric(definition->Name) && Pilots::IsDefined(pilotName)) {
        Pilot* pilot = Pilots::Item(pilotName);
        // The pilot's present unit wins, even if it is not the one that unitName asks for.
        if (pilot->Unit) return {pilot, pilot->Unit};
        if (Unit* unit = Units::Item(unitName)) return {pilot, unit};
        return {pilot, Units::Add(unitName, user.Rank(), user.Party())};
    }
    // A new pilot starts at the level of the user's main pilot, or at 1 if the user has no crew.
    const int level = user.CountPilot() > 0 ? user.MainPilot()->Level() : 1;
    Pilot* pilot = Pilots::Add(pilotName, level, user.Party());
    if (pilot) pilot->FullRecover();
    return {pilot, Units::Add(unitName, user.Rank(), user.Party())};
}

void Place(Unit& servant, Unit& user, Point first, Point second) {
    for (const Point& p : {first, second}) {
        if (IsFree(p.x, p.y) && servant.IsAbleToEnter(p.x, p.y)) {
            servant.StandBy(p.x, p.y, u"出撃");
            return;
        }
    }
    // Neither square would do, so the servant is sent to the user's own position; Summon reads its
    // status afterwards to see whether that worked.
    servant.StandBy(user.X, user.Y, u"出撃");
}

void BindToUser(Unit& servant, Pilot& pilot, Unit& user) {
    if (pilot.Unit != &servant) pilot.Ride(servant);
    user.AddServant(servant);
    // The second word of the feature's data decides: an ally's servant marked ＮＰＣ changes sides,
    // while servants of other parties stay as they are.
    if (user.Party() == Side::Ally && LIndex(servant.FeatureData(u"召喚ユニット"), 2) == u"ＮＰＣ") {
        servant.ChangeParty(Side::Npc);
    }
    servant.Summoner = &user.CurrentForm();
    servant.FullRecover();
    // The mode holds the ID of the user's main pilot, or nothing if the user is uncrewed.
    servant.SetMode(user.CountPilot() > 0 ? TextView{user.MainPilot()->ID} : TextView{});
    servant.UsedAction = 0;
    if (servant.IsFeatureAvailable(u"制限時間")) {
        servant.AddCondition(u"残り時間", StrToLng(servant.FeatureData(u"制限時間")));
    }
}

}  // namespace

AfterEffect Summon(AbilityUse& use, const ScaledEffect& effect) {
    Unit& user = use.User().CurrentForm();
    GUI::UpdateMessageForm(&user);
    const Text& unitName = effect.effect.Data;
    const UnitData* definition = Qel::UnitDefList().Item(unitName);
    // Both definitions are checked before anything is created, so an abort here leaves no pilot or
    // unit behind.
    if (!definition) {
        GUI::ErrorMessage(Concat(unitName, u"のデータが定義されていません"));
        return AfterEffect::Abort;
    }
    const Text pilotName{definition->FeatureData(u"追加パイロット")};
    if (!Qel::PilotDefList().IsDefined(pilotName)) {
        GUI::ErrorMessage(Concat(u"追加パイロット「", pilotName, u"」のデータがありません"));
        return AfterEffect::Abort;
    }
    const auto [first, second] = PlacementSquares(user);
    // At least one servant is tried for: an amount of 0 still gives 1.
    const int count = std::max(RoundToInt(effect.amount), 1);
    for (int i = 0; i < count; ++i) {
        // With a named pilot, a later round meets the unit placed by an earlier one and skips it,
        // so a count of 3 still brings one; a generic pilot can bring three.
        const Crewed crewed = FindOrMake(user, unitName, pilotName);
        if (!crewed.pilot || !crewed.unit) continue;
        Unit& servant = *crewed.unit;
        // A unit that is in play already is not summoned a second time.
        if (IsOnMapOrStored(servant.CurrentForm())) continue;
        BindToUser(servant, *crewed.pilot, user);
        if (IsMessageDefined(servant, u"発進")) {
            if (!GUI::IsMessageFormVisible()) GUI::OpenMessageForm(&user);
            PilotMessage(servant, u"発進");
        }
        Place(servant, user, first, second);
        // Still waiting after Place means that the servant never reached the map, so the tie made
        // by BindToUser is undone and the unit discarded.
        if (servant.Status != UnitStatus::Waiting) continue;
        GUI::DisplaySysMessage(Concat(user.Nickname(), u"は", servant.Nickname(), u"の召喚に失敗した。"));
        user.DeleteServant(servant.ID);
        servant.Status = UnitStatus::Discarded;
    }
    return AfterEffect::Next;
}

}  // namespace qel
