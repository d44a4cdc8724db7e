// The map ability: the opening event, the area of the units it would change, one presentation,
// the failure by difficulty, a use per target, experience, the partners' share and the user's
// after-effects.
#include "base/dice.h"
#include "battle/abilities/ability.h"
#include "battle/abilities/narration.h"
#include "battle/map_attack.h"
#include "battle/map_attacks/map_area.h"
#include "battle/map_attacks/map_common.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "rules/ability_targeting.h"
#include "rules/availability.h"
#include "rules/combination.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

struct MapAbilityState {
    Unit* user;
    const AbilityData* ability;
    int a;
    int tx;
    int ty;
    bool isEvent;
    Text name;
    std::vector<Unit*> partners;
    std::vector<Unit*> targets;

    Unit& User() const { return *user; }
    /// Goes on with the user's current form and finds the ability there again by its definition;
    /// false when that form no longer has it.
    bool Refind() {
        user = &user->CurrentForm();
        const int found = user->AbilityNumberOf(ability, a);
        if (found == 0) return false;
        a = found;
        return true;
    }
    bool Has(TextView attribute) const { return user->IsAbilityClassifiedAs(a, attribute); }
};

template <class Visit>
void ForEachOccupiedSquareInside(Visit visit) {
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            if (Unit* unit = Map::UnitGrid(x, y)) visit(x, y, *unit);
        }
    }
}

void PrepareArea(MapAbilityState& s) {
    Unit& user = s.User();
    LayMapArea(user, MapTool::Ability, s.a, s.tx, s.ty, {user.AbilityMinRange(s.a), user.AbilityMaxRange(s.a)});
    // Only the units that the ability would change stay lit.
    ForEachOccupiedSquareInside([&](int x, int y, Unit& unit) {
        if (!IsAbilityEffective(user, s.a, unit)) Map::MaskData(x, y) = Map::kOutOfArea;
    });
    if (s.Has(u"援") && Map::IsInside(user.X, user.Y)) Map::MaskData(user.X, user.Y) = Map::kOutOfArea;
    ForEachOccupiedSquareInside([&](int x, int y, Unit& unit) {
        if (IsAbilityApplicable(user, s.a, unit)) {
            s.targets.push_back(&unit);
        } else {
            Map::MaskData(x, y) = Map::kOutOfArea;
        }
    });
    OrderMapTargets(s.targets, MapBasePoint(user, MapTool::Ability, s.a, s.tx, s.ty));
    if (s.Has(u"合")) {
        s.partners = CombinationPartner(user, u"アビリティ", s.a, 0, 0, false);
        std::erase(s.partners, nullptr);
        ShowAreaWithPartners(s.partners);
        return;
    }
    s.partners.clear();
    Commands::SelectedPartners.assign(1, nullptr);
    GUI::MaskScreen();
}

/// The one presentation and the price; false when the ability is gone from the user's form.
bool Present(MapAbilityState& s) {
    GUI::OpenMessageForm(&s.User());
    const Commands::SelectionsSaved saved;
    Unit& user = s.User();
    Commands::SelectedUnit = &user;
    Event::SelectedUnitForEvent = &user;
    Commands::SelectedAbility = s.a;
    Commands::SelectedAbilityName = s.name;
    Commands::SelectedX = s.tx;
    Commands::SelectedY = s.ty;
    Commands::SelectedTarget = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    const Text preparation = Concat(s.name, u"(準備)");
    if (IsAnimationDefined(user, preparation)) PlayAnimation(user, preparation);
    const Text cry = Concat(u"かけ声(", s.name, u")");
    if (IsMessageDefined(user, cry)) PilotMessage(user, cry);
    PilotMessage(user, s.name, u"アビリティ");
    const Text use = Concat(s.name, u"(使用)");
    if (IsAnimationDefined(user, use)) {
        PlayAnimation(user, use, {}, true);
    } else {
        SpecialEffect(user, s.name, {}, true);
    }
    // What was said and shown may have run script.
    if (!s.Refind()) return false;
    UseAbility(s.User(), s.a);
    GUI::UpdateMessageForm(&s.User());
    const Text sentence = AbilityUseSentence(s.User(), s.a, nullptr, s.partners);
    if (IsSysMessageDefined(s.User(), s.name)) {
        SysMessage(s.User(), s.name);
    } else if (IsSysMessageDefined(s.User(), u"アビリティ")) {
        SysMessage(s.User(), u"アビリティ");
    } else {
        GUI::DisplaySysMessage(sentence);
    }
    return s.Refind();
}

/// False when the ability fails outright. The die is drawn for every ability.
bool SurvivesDifficulty(MapAbilityState& s) {
    const double difficulty = s.User().AbilityLevel(s.a, u"難");
    if (difficulty < Dice(10)) return true;
    GUI::DisplaySysMessage(u"しかし何もおきなかった…");
    return false;
}

int PilotLevel(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot()->Level() : 0; }

/// A use per target; the unit whose pilot has the highest level among those it changed, or null.
Unit* ApplyToTargets(MapAbilityState& s) {
    Unit* best = nullptr;
    Commands::SelectedTarget = &s.User();
    for (Unit* each : s.targets) {
        Unit* target = &each->CurrentForm();
        if (target->Status != UnitStatus::Deployed) continue;
        if (!s.Refind()) break;
        Unit& user = s.User();
        if (target == &user) {
            GUI::UpdateMessageForm(&user);
        } else {
            GUI::UpdateMessageForm(target, &user);
        }
        if (!ExecuteAbility(user, s.a, target, true, false)) continue;
        Unit& changed = target->CurrentForm();
        if (!best || PilotLevel(changed) > PilotLevel(*best)) best = &changed;
    }
    return best;
}

void PlayClosing(MapAbilityState& s) {
    Unit& user = s.User().CurrentForm();
    const Text closing = Concat(s.name, u"(終了)");
    if (IsAnimationDefined(user, closing)) {
        PlayAnimation(user, closing);
    } else if (IsAnimationDefined(user, u"終了")) {
        PlayAnimation(user, u"終了");
    }
    DropPictureConditions(user);
    for (Unit* partner : s.partners) DropPictureConditions(partner->CurrentForm());
}

void GiveExperience(MapAbilityState& s, Unit* best) {
    if (!best || s.isEvent || Expression::IsOptionDefined(u"アビリティ経験値無効")) return;
    s.User().CurrentForm().GetExp(best, u"アビリティ");
    if (Expression::IsOptionDefined(u"合体技パートナー経験値無効")) return;
    for (Unit* partner : s.partners) partner->CurrentForm().GetExp(nullptr, u"アビリティ", u"パートナー");
}

/// The effects of the use on the targets and what follows them; false when an event ended the
/// stage.
bool Settle(MapAbilityState& s, bool armed) {
    if (armed && SurvivesDifficulty(s)) {
        Unit* best = ApplyToTargets(s);
        PlayClosing(s);
        GiveExperience(s, best);
        armed = s.Refind();
        if (armed) ChargeAbilityPartners(s.User(), s.a, s.name, s.partners);
        if (armed && s.Has(u"Ｍ移")) s.User().Jump(s.tx, s.ty, true);
    }
    if (!armed || !s.Refind()) return true;
    const Text pilotID = PilotIDOf(s.User());
    if (!ApplyAbilityAfterEffects(s.User(), s.a, s.name) || s.isEvent) return true;
    Event::HandleEvent(u"破壊", {pilotID});
    return !Qel::IsScenarioFinished;
}

}  // namespace

void ExecuteMapAbility(Unit& unit, int a, int tx, int ty, bool isEvent) {
    MapAbilityState s{&unit, &unit.Ability(a), a, tx, ty, isEvent, unit.Ability(a).Name};
    if (!isEvent && RaiseAndCheck(u"使用", {PilotIDOf(unit), s.name})) {
        if (!Qel::IsScenarioFinished) Qel::IsCanceled = false;
        return;
    }
    if (!s.Refind()) return;
    PrepareArea(s);
    const bool armed = Present(s);
    if (!Settle(s, armed)) return;
    if (!isEvent && RaiseAndCheck(u"使用後", {PilotIDOf(s.User().CurrentForm()), s.name})) return;
    GUI::CloseMessageForm();
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
}

}  // namespace qel
