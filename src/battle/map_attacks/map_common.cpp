/*
 * Raises script events for map attacks and abilities, reports whether these must stop, and brings
 * unit pictures, separation messages and the area display up to date.
 */
#include "battle/map_attacks/map_common.h"

#include "battle_fx/system_messages.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/unit_images.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

Text PilotIDOf(Unit& unit) {
    // A unit without a crew yields an empty ID, so events can still be raised for it.
    if (unit.CountPilot() == 0) return {};
    Pilot* pilot = unit.MainPilot();
    return pilot ? pilot->ID : Text{};
}

bool IsInterrupted() { return Qel::IsScenarioFinished || Qel::IsCanceled; }

bool RaiseAndCheck(TextView kind, const std::vector<Text>& parameters) {
    Event::HandleEvent(kind, parameters);
    // Both flags are left as they stand; a caller that wants to go on after a cancel clears
    // IsCanceled itself.
    return IsInterrupted();
}

void DropPictureConditions(Unit& unit, TextView paintOption) {
    for (const TextView condition : {TextView{u"ユニット画像"}, TextView{u"非表示付加"}}) {
        if (!unit.IsConditionSatisfied(condition)) continue;
        unit.DeleteCondition(condition);
        unit.BitmapID = GUI::MakeUnitBitmap(unit);
        GUI::PaintUnitBitmap(unit, paintOption);
    }
}

void TellOfSeparation(Unit& now, TextView definitionName, TextView featureName, TextView oldNickname) {
    // Keys run from the most specific to the plainest, and the first one defined ends the search.
    const Text keys[] = {
        Concat(u"破壊時分離(", definitionName, u")"), Concat(u"破壊時分離(", featureName, u")"), Text{u"破壊時分離"},
        Concat(u"分離(", definitionName, u")"),       Concat(u"分離(", featureName, u")"),       Text{u"分離"},
    };
    for (const Text& key : keys) {
        if (!IsSysMessageDefined(now, key)) continue;
        SysMessage(now, key);
        return;
    }
    // The unit has already changed form here, hence the nickname saved beforehand.
    GUI::DisplaySysMessage(Concat(oldNickname, u"は破壊されたパーツを分離させた。"));
}

void ShowAreaWithPartners(const std::vector<Unit*>& partners) {
    const Map::Table<int> area = Map::MaskData;
    Map::Table<int> shown = area;
    for (Unit* partner : partners) {
        if (!Map::IsInside(partner->X, partner->Y)) continue;
        shown(partner->X, partner->Y) = Map::kInArea;
    }
    // Partners are lit only while the screen is masked; the real area is then put back.
    Map::MaskData = shown;
    GUI::MaskScreen();
    Map::MaskData = area;
    for (Unit* partner : partners) {
        // Partners' squares leave the area even if the shape covered them, so a later scan of the
        // mask does not collect them as targets.
        if (Map::IsInside(partner->X, partner->Y)) Map::MaskData(partner->X, partner->Y) = Map::kOutOfArea;
    }
}

}  // namespace qel
