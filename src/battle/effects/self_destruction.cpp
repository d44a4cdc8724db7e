// Self-destruction: the unit blows itself up and every unit beside it loses as many HP as it had
// left. No weapon, roll, armour or defence takes part.
#include <algorithm>
#include <vector>

#include "base/lists.h"
#include "base/scope.h"
#include "base/square.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/unit_images.h"
#include "shell/view_text.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The squares beside the unit, in the order the blast reaches them (column by column). They are
/// fixed before any event runs, so that a script working with the area cannot move the blast.
std::vector<Square> BlastSquares(const Unit& unit) {
    std::vector<Square> squares;
    if (!Map::IsInside(unit.X, unit.Y)) return squares;
    Map::AreaInRange(unit.X, unit.Y, 1, 1, u"");
    Map::MaskData(unit.X, unit.Y) = Map::kOutOfArea;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) == Map::kInArea) squares.push_back({x, y});
        }
    }
    return squares;
}

/// The form that a "パーツ分離" feature sheds into when the unit is destroyed, when it may stand
/// where the unit is; null otherwise.
Unit* SeparatedForm(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"パーツ分離")) return nullptr;
    Unit* form = DefinedOtherForm(unit, LIndex(unit.FeatureData(u"パーツ分離"), 2));
    return form && form->IsAbleToEnter(unit.X, unit.Y) ? form : nullptr;
}

/// Becomes the separated form with full HP; the form now in use.
Unit& Separate(Unit& unit, Unit& form) {
    unit.Transform(form.Name());
    Unit& now = unit.CurrentForm();
    now.SetHP(now.MaxHP());
    return now;
}

/// The narration of the unit that blew itself up is its own: asked of the form that exploded, keyed
/// by that form's definition name, even though another form now stands in its place.
void NarrateOwnSeparation(Unit& exploded, TextView definitionName, TextView featureName, TextView nickname) {
    for (const TextView situation : {u"破壊時分離", u"分離"}) {
        for (const Text& key : {Concat(situation, u"(", definitionName, u")"),
                                Concat(situation, u"(", featureName, u")"), Text{situation}}) {
            if (!IsSysMessageDefined(exploded, key)) continue;
            SysMessage(exploded, key);
            return;
        }
    }
    GUI::DisplaySysMessage(Concat(nickname, u"は破壊されたパーツを分離させた。"));
}

/// The exploding unit itself; false when an event has ended the stage.
bool DestroySelf(Unit& unit, bool isEvent) {
    if (Unit* form = SeparatedForm(unit)) {
        const Text definitionName = unit.Name();
        const Text featureName = unit.FeatureName(u"パーツ分離");
        const Text nickname = unit.Nickname();
        Separate(unit, *form);
        NarrateOwnSeparation(unit, definitionName, featureName, nickname);
        return true;
    }
    unit.SetHP(0);
    GUI::UpdateMessageForm(&unit, nullptr);
    // The blast was the destruction: Die plays no second one.
    unit.AddCondition(u"破壊キャンセル", 1);
    Map::ClearUnitAtPoint(unit.X, unit.Y, unit);
    const Text pilotID = MainPilotID(unit);
    unit.Die();
    if (isEvent) return true;
    {
        const ScopedValue selected{Commands::SelectedUnit, &unit};
        Event::HandleEvent(u"破壊", {pilotID});
    }
    return !Qel::IsScenarioFinished;
}

void ShowPanels(Unit& bomber, Unit& hit) {
    Unit& exploding = bomber.CurrentForm();
    if (IsAllySide(exploding.Party())) {
        GUI::UpdateMessageForm(&hit, &exploding);
    } else {
        GUI::UpdateMessageForm(&exploding, &hit);
    }
}

/// Takes the blast off the unit's HP; the damage as shown.
int TakeBlast(Unit& unit, int damage) {
    if (unit.IsConditionSatisfied(u"無敵")) return 0;
    const int before = unit.HP();
    int after = before - damage;
    // 不死身 holds a unit at 10 HP, but never heals one that had less.
    if (unit.IsConditionSatisfied(u"不死身")) after = std::max(after, std::min(before, 10));
    unit.SetHP(after);
    return before - unit.HP();
}

void AfterBlast(Unit& unit) {
    if (unit.IsFeatureAvailable(u"不安定") && unit.HP() <= unit.MaxHP() / 4 && !unit.IsConditionSatisfied(u"暴走")) {
        unit.AddCondition(u"暴走", UnitCondition::kPermanent);
        unit.Update();
    }
    if (unit.IsConditionSatisfied(u"睡眠")) unit.DeleteCondition(u"睡眠");
}

enum class Fate { Damaged, Survived, Destroyed };

/// What became of a unit that the blast left without HP.
Fate Collapse(Unit& unit) {
    if (unit.IsUnderSpecialPowerEffect(u"復活")) {
        unit.SetHP(unit.MaxHP());
        unit.RemoveSpecialPowerInEffect(u"破壊");
        GUI::DisplaySysMessage(Concat(unit.Nickname(), u"は復活した！"));
        return Fate::Survived;
    }
    if (Unit* form = SeparatedForm(unit)) {
        const Text oldNickname = unit.Nickname();
        Unit& now = Separate(unit, *form);
        now.UsedAction = now.MaxAction();
        GUI::DisplaySysMessage(Concat(oldNickname, u"は破壊されたパーツを分離させた。"));
        return Fate::Survived;
    }
    unit.Die();
    return Fate::Destroyed;
}

/// The narration and event of a unit hit; false when the event has ended the stage.
bool ReportBlast(Unit& bomber, Unit& unit, int shown) {
    Unit& hit = unit.CurrentForm();
    const Text pilotID = MainPilotID(hit);
    Commands::SelectedTarget = &bomber.CurrentForm();
    const ScopedValue selected{Commands::SelectedUnit, &hit};
    if (hit.Status != UnitStatus::Destroyed) {
        const int hp = hit.HP();
        const int maxHP = hit.MaxHP();
        GUI::DisplaySysMessage(Concat(hit.Nickname(), u"は", shown, u"のダメージを受けた。;", u"残りＨＰは", hp,
                                      u"（損傷率 = ", (maxHP - hp) * 100 / maxHP, u"％）"));
        Event::HandleEvent(u"損傷率", {pilotID, ToText(100 - hp * 100 / maxHP)});
    } else {
        GUI::DisplaySysMessage(Concat(hit.Nickname(), u"は破壊された"));
        Event::HandleEvent(u"破壊", {pilotID});
    }
    return !Qel::IsScenarioFinished;
}

/// One unit beside the blast; false when an event has ended the stage.
bool HitNeighbour(Unit& bomber, Unit& unit, int damage, bool isEvent) {
    GUI::ClearMessageForm();
    ShowPanels(bomber, unit);
    const int shown = TakeBlast(unit, damage);
    AfterBlast(unit);
    ShowPanels(bomber, unit);
    if (unit.HP() > 0) {
        GUI::DrawSysString(unit.X, unit.Y, ToText(shown), false);
    } else if (Collapse(unit) == Fate::Survived) {
        return true;
    }
    return isEvent || ReportBlast(bomber, unit, shown);
}

}  // namespace

void SuicidalExplosion(Unit& unit, bool isEvent) {
    PilotMessage(unit, u"自爆");
    GUI::DisplaySysMessage(Concat(unit.Nickname(), u"は自爆した。"));

    const int damage = unit.HP();
    const std::vector<Square> squares = BlastSquares(unit);
    GUI::EraseUnitBitmap(unit.X, unit.Y, true);
    Effect::ExplodeAnimation(unit.Size(), unit.X, unit.Y);

    // An event that ends the stage stops the blast, and the flag stays up for the caller.
    if (!DestroySelf(unit, isEvent)) return;
    for (const Square& square : squares) {
        Unit* hit = Map::UnitAtPoint(square.x, square.y);
        if (!hit) continue;
        if (!HitNeighbour(unit, *hit, damage, isEvent)) return;
    }
}

}  // namespace qel
