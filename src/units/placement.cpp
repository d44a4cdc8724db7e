// Putting a unit on the map, moving it, taking it off and stowing it in a carrier. These keep the
// unit's square, area and status, the unit grid, its forms' and cargo's squares and the carriers'
// lists in step.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/lists.h"
#include "base/square.h"
#include "map/map_grid.h"
#include "map/movement_rules.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using Map::TerrainKind;

/// The rings of squares around a centre, nearest first, each ring column by column.
template <class Accept>
std::optional<Square> SearchRings(int cx, int cy, int maxDistance, bool evenOnly, Accept accept) {
    // Ring d holds the squares whose column and row distances add up to d. Around (5,5), ring 1 is
    // visited as (4,5), (5,4), (5,6), (6,5). The centre itself is ring 0 and may lie off the map.
    for (int d = 0; d <= maxDistance; ++d) {
        // Squares at even distances from one centre do not share an edge, so units placed around
        // the same point this way are not side by side.
        if (evenOnly && d % 2 == 1) continue;
        for (int x = cx - d; x <= cx + d; ++x) {
            const int dy = d - std::abs(x - cx);
            for (const int y : {cy - dy, cy + dy}) {
                // The map test comes first, so `accept` is not called for a square outside the
                // map.
                if (Map::IsInside(x, y) && accept(x, y)) return Square{x, y};
                // At the left and right tips of a ring both rows are the same square, which is
                // tested once.
                if (dy == 0) break;
            }
        }
    }
    return std::nullopt;
}

bool IsFree(int x, int y) { return Map::UnitAtPoint(x, y) == nullptr; }

// A tie between the two adaptions goes to the air, provided the unit can move there.
bool PrefersAir(const Unit& unit) { return unit.Adaption(1) >= unit.Adaption(2) && unit.IsTransAvailable(u"空"); }

Area GroundOrAir(const Unit& unit) {
    if (PrefersAir(unit)) return Area::Air;
    // Air is also the fallback for a unit that cannot use the ground, even when it has no air
    // movement either.
    return unit.IsTransAvailable(u"陸") ? Area::Ground : Area::Air;
}

Area AreaForStandBy(const Unit& unit, TerrainKind kind) {
    switch (kind) {
        case TerrainKind::Sky: return Area::Air;
        case TerrainKind::Land:
            // A unit that is already underground stays there if it can; otherwise its previous
            // area has no say in this function.
            if (unit.Area == Area::Underground && unit.IsTransAvailable(u"地中")) return Area::Underground;
            return GroundOrAir(unit);
        case TerrainKind::Indoor: return GroundOrAir(unit);
        case TerrainKind::Moon:
            // Over the moon, air movement counts as space movement, and either one puts the unit
            // in space without comparing adaptions. AreaAfterMove does compare them.
            if (unit.IsTransAvailable(u"空") || unit.IsTransAvailable(u"宇宙")) return Area::Space;
            return unit.IsTransAvailable(u"陸") ? Area::Ground : Area::Space;
        case TerrainKind::Water:
        case TerrainKind::DeepWater:
            if (PrefersAir(unit)) return Area::Air;
            // Underwater is the last resort and is given without asking whether the unit can move
            // there.
            return unit.IsTransAvailable(u"水上") ? Area::WaterSurface : Area::Underwater;
        case TerrainKind::Space: return Area::Space;
        case TerrainKind::Other: return Area::Ground;
    }
    return Area::Ground;
}

/// After a move or a jump the area the unit had decides.
UnitArea AreaAfterMove(const Unit& unit, TerrainKind kind) {
    const UnitArea& from = unit.Area;
    switch (kind) {
        case TerrainKind::Sky: return Area::Air;
        case TerrainKind::Land:
        case TerrainKind::Indoor:
            // Coming ashore puts the unit on the ground. A unit from space chooses between ground
            // and air, while one in the air, on the ground or underground keeps its area.
            if (from == Area::Underwater || from == Area::WaterSurface) return Area::Ground;
            if (from == Area::Space) return GroundOrAir(unit);
            return from;
        case TerrainKind::Moon:
            // A unit that was on or under the ground stays so. Others go to space only if the
            // fourth adaption is at least the second and they can move in air or space.
            if (from == Area::Ground || from == Area::Underground) return from;
            if (unit.Adaption(4) >= unit.Adaption(2) &&
                (unit.IsTransAvailable(u"空") || unit.IsTransAvailable(u"宇宙")))
                return Area::Space;
            return unit.IsTransAvailable(u"陸") ? Area::Ground : Area::Space;
        case TerrainKind::Water:
        case TerrainKind::DeepWater:
            // Only a unit from the ground or from space changes area on entering water. One in the
            // air stays there.
            if (from == Area::Ground) return unit.IsTransAvailable(u"水上") ? Area::WaterSurface : Area::Underwater;
            if (from == Area::Space) return Area::Underwater;
            return from;
        case TerrainKind::Space: return Area::Space;
        case TerrainKind::Other: return from;
    }
    return from;
}

bool SuitsForStandBy(const Unit& unit, int x, int y) {
    // A square costing exactly 100 is still accepted.
    if (Map::TerrainMoveCost(x, y) > 100) return false;
    switch (Map::TerrainKindAt(x, y)) {
        case TerrainKind::Sky: return unit.IsTransAvailable(u"空");
        case TerrainKind::Water:
            // In shallow water a nonzero adaption is enough, but deep water below requires a
            // movement type.
            return unit.Adaption(3) != 0 || unit.IsTransAvailable(u"水上") || unit.IsTransAvailable(u"空");
        case TerrainKind::DeepWater:
            return unit.IsTransAvailable(u"水上") || unit.IsTransAvailable(u"空") || unit.IsTransAvailable(u"水");
        default: return true;
    }
}

bool SuitsForJump(const Unit& unit, int x, int y) {
    if (Map::TerrainMoveCost(x, y) > 100) return false;
    switch (Map::TerrainKindAt(x, y)) {
        case TerrainKind::Sky: return unit.IsTransAvailable(u"空");
        case TerrainKind::Water:
        case TerrainKind::DeepWater:
            // Jumps treat both depths alike, so a nonzero adaption is enough in deep water too,
            // unlike in SuitsForStandBy.
            return unit.Adaption(3) != 0 || unit.IsTransAvailable(u"水上") || unit.IsTransAvailable(u"空");
        default: return true;
    }
}

/// The forms and the cargo stand where the unit stands.
void MoveCompanionsTo(Unit& unit) {
    // Only coordinates are copied. The unit's own X and Y must be final before this runs, and the
    // grid is left to the caller.
    for (Unit* form : unit.OtherForms()) {
        form->X = unit.X;
        form->Y = unit.Y;
    }
    for (Unit* carried : unit.UnitsOnBoard()) {
        carried->X = unit.X;
        carried->Y = unit.Y;
    }
}

TextView AppearanceFrames(Side side) {
    switch (side) {
        case Side::Ally:
        case Side::Npc: return u"Bitmap\\Event\\AUnitOn0";
        case Side::Enemy: return u"Bitmap\\Event\\EUnitOn0";
        case Side::Neutral: return u"Bitmap\\Event\\NUnitOn0";
    }
    return {};
}

void GainBerserkFromControl(Unit& unit) {
    if (unit.IsFeatureAvailable(u"制御不可")) unit.AddCondition(u"暴走", UnitCondition::kPermanent);
}

/// Landing tires the crew, machines excepted.
void LowerMoraleOnLanding(Pilot& pilot) {
    if (pilot.Personality() == u"機械") return;
    const int morale = pilot.Morale();
    if (Expression::IsOptionDefined(u"母艦収納時気力低下小")) {
        // The milder rule stops at 100 and does not raise morale that is already lower: 120
        // becomes 115, 103 becomes 100, and 90 stays 90 because the smaller of 90 and 100 is
        // taken.
        pilot.SetMorale(std::min(morale, std::max(morale - 5, 100)));
    } else {
        pilot.SetMorale(morale - 5);
    }
}

void LowerCrewMoraleOnLanding(Unit& unit) {
    // The supports tire too when nobody is seated; only the main pilot needs a crew to be asked for.
    const bool crewed = unit.CountPilot() > 0 || unit.IsFeatureAvailable(u"追加パイロット");
    Pilot* main = crewed ? unit.MainPilot() : nullptr;
    // The main pilot may not be among the seats, so it is handled on its own and skipped in the
    // loop below; otherwise a seated main pilot would tire twice.
    if (main) LowerMoraleOnLanding(*main);
    for (Pilot* pilot : unit.Seats().Snapshot()) {
        if (pilot != main) LowerMoraleOnLanding(*pilot);
    }
    for (Pilot* pilot : unit.Supports().Snapshot()) LowerMoraleOnLanding(*pilot);
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = unit.AdditionalSupport()) LowerMoraleOnLanding(*support);
    }
}

/// A unit that an event stows while it is off the map is made ready for play first.
UnitArea AreaForEventLanding(const Unit& unit, const Unit& carrier) {
    int x = carrier.X;
    int y = carrier.Y;
    // The carrier's square counts only while it is deployed inside the map. Otherwise the middle
    // stands in, column 7 on a map 15 wide.
    if (carrier.Status != UnitStatus::Deployed || !Map::IsInside(x, y)) {
        x = Map::MapWidth / 2;
        y = Map::MapHeight / 2;
    }
    // A map of one row or column has no middle square; the unit keeps the area it had.
    if (!Map::IsInside(x, y)) return unit.Area;
    const TextView letters = unit.strAdaption;
    // A string too short for the index reads as a blank, which fails the test for u'A' instead of
    // reading past the end.
    const auto letter = [&](std::size_t i) { return letters.size() > i ? letters[i] : u' '; };
    switch (Map::TerrainKindAt(x, y)) {
        case TerrainKind::Sky: return Area::Air;
        case TerrainKind::Land:
        case TerrainKind::Indoor:
            // This goes by the letter in the unit's own adaption string, not by comparing adaption
            // values as PrefersAir does.
            if (letter(0) == u'A' && unit.IsTransAvailable(u"空")) return Area::Air;
            return unit.IsTransAvailable(u"陸") ? Area::Ground : Area::Air;
        case TerrainKind::Moon:
            if ((unit.IsTransAvailable(u"空") || unit.IsTransAvailable(u"宇宙")) && letter(3) == u'A')
                return Area::Space;
            return unit.IsTransAvailable(u"陸") ? Area::Ground : Area::Space;
        case TerrainKind::Water:
        case TerrainKind::DeepWater:
            // Over water, air movement alone decides and no letter is consulted.
            if (unit.IsTransAvailable(u"空")) return Area::Air;
            return unit.IsTransAvailable(u"水上") ? Area::WaterSurface : Area::Underwater;
        case TerrainKind::Space: return Area::Space;
        case TerrainKind::Other: return unit.Area;
    }
    return unit.Area;
}

void PrepareForPlay(Unit& unit, const Unit& carrier) {
    unit.Area = AreaForEventLanding(unit, carrier);
    // The counters of used actions start from zero, as the unit enters play here without passing
    // through StandBy.
    unit.UsedAction = 0;
    unit.UsedSupportAttack = 0;
    unit.UsedSupportGuard = 0;
    unit.UsedSyncAttack = 0;
    unit.UsedCounterAttack = 0;
    // Zero means that no picture has been made yet.
    if (unit.BitmapID == 0) {
        // Units of the same name and look share one picture.
        const Unit* twin = Units::Item(unit.Name());
        // The lookup by name may return this very unit, hence the comparison of addresses. Only
        // the one unit found is considered; if its side or look differs, a new picture is made.
        if (twin && twin != &unit && twin->Party0() == unit.Party0() && twin->BitmapID != 0 &&
            twin->Bitmap() == unit.Bitmap()) {
            unit.BitmapID = twin->BitmapID;
        } else {
            unit.BitmapID = View().MakeUnitBitmap(unit);
        }
    }
    GainBerserkFromControl(unit);
}

/// The combination partner test of a move onto an occupied square.
bool CombinesWith(const Unit& mover, const Unit& occupant) {
    for (int position = 1; position <= occupant.CountFeature(); ++position) {
        if (occupant.Feature(position) != u"合体") continue;
        const Text& data = occupant.FeatureData(position);
        // Only combinations listed with exactly three items qualify, and the third is looked up as
        // the partner.
        if (LLength(data) != 3) continue;
        Unit* partner = Units::Item(LIndex(data, 3));
        // The partner may be in another form at the moment, so its current form is compared with
        // the mover.
        if (partner && &partner->CurrentForm() == &mover) return true;
    }
    return false;
}

}  // namespace

Unit* FindCarrier(const Unit& unit) {
    // Asks each unit's cargo list in turn, since a stored unit is looked up by its ID and not
    // through a link to its carrier.
    for (Unit* carrier : Units::Snapshot()) {
        if (carrier->UnitsOnBoard().FindByID(unit.ID)) return carrier;
    }
    return nullptr;
}

// `mode` is searched for words and not compared as a whole, so one string can carry several of
// them.
void Unit::StandBy(int x, int y, TextView mode) {
    // A unit placed again gives up the square it holds first: otherwise that square would keep it
    // wherever it goes, or while it waits off the map for want of room.
    if (Map::UnitAtPoint(X, Y) == this) {
        Map::SetUnitAtPoint(X, Y, nullptr);
        View().EraseUnitBitmap(X, Y, false);
    }
    const bool deployment = mode.find(u"部隊配置") != TextView::npos;
    // The nearest free square is kept as a fallback. A suitable one within 20 replaces it, even
    // when farther away, so a unit with no suitable square still gets a place.
    auto found = SearchRings(x, y, 20, false, IsFree);
    if (auto suitable = SearchRings(x, y, 20, deployment, [this](int sx, int sy) {
            return IsFree(sx, sy) && SuitsForStandBy(*this, sx, sy);
        })) {
        found = suitable;
    }
    // Not even a free square was found, so the unit waits and its coordinates stay as they were.
    if (!found) {
        Status = UnitStatus::Waiting;
        return;
    }
    X = found->x;
    Y = found->y;
    MoveCompanionsTo(*this);
    // The status must be tested before it becomes Deployed below, or the carrier would go on
    // listing the unit as cargo.
    if (Status == UnitStatus::Stored) {
        if (Unit* carrier = FindCarrier(*this)) carrier->UnloadUnit(ID);
    }
    Status = UnitStatus::Deployed;
    for (Unit* form : OtherForms()) form->Status = UnitStatus::OtherForm;
    // Needs the new square for the terrain, and reads the old area before overwriting it.
    Area = AreaForStandBy(*this, Map::TerrainKindAt(X, Y));
    Map::SetUnitAtPoint(X, Y, this);

    UnitView& view = View();
    if (BitmapID == 0) BitmapID = view.MakeUnitBitmap(*this);
    const bool withAppearance = deployment || mode.find(u"出撃") != TextView::npos;
    // The appearance is played only for a deployment or a sortie, and not over a picture being
    // shown.
    if (withAppearance && BitmapID >= 1 && !view.IsPictureDrawn()) {
        view.AppearanceAnimation(*this, AppearanceFrames(Party0()));
    }
    if (!Map::MapFileName.empty() && !view.IsPictureDrawn()) {
        view.PaintUnitBitmap(*this, mode.find(u"非同期") != TextView::npos ? u"リフレッシュ無し" : u"");
    }
    GainBerserkFromControl(*this);
    // Runs after the unit is on the grid with its new area and status; the support modifiers of
    // the surrounding crews follow.
    Update();
    Pilots::UpdateSupportMod(this);
}

void Unit::Move(int x, int y, bool withoutENConsumption, bool byCancel, bool byTeleportOrJump) {
    const int fromX = X;
    const int fromY = Y;
    // Remembered so that a refused move puts the unit back on the grid only if it was there
    // before.
    const bool wasOnGrid = Map::UnitAtPoint(X, Y) == this;
    if (wasOnGrid) {
        Map::SetUnitAtPoint(X, Y, nullptr);
        View().EraseUnitBitmap(X, Y, false);
        // Done while X and Y still name the old square, so the crews around it are updated without
        // this unit.
        Pilots::UpdateSupportMod(this);
    }
    X = x;
    Y = y;
    MoveCompanionsTo(*this);

    // The unit's own square was cleared above, so moving to the square it already holds does not
    // find itself as occupant.
    if (Unit* occupant = Map::UnitAtPoint(X, Y)) {
        // Combination is tested before the carrier feature, so a partner that is also a carrier
        // combines and does not take the unit aboard.
        if (CombinesWith(*this, *occupant)) {
            Combine({}, false);
        } else if (occupant->IsFeatureAvailable(u"母艦")) {
            Land(*occupant, byCancel, false);
        } else {
            View().ErrorMessage(Concat(u"合体元ユニット「", Name(), u"」が複数あるため合体処理が出来ません"));
            // Nowhere to go: the unit stays where it was.
            X = fromX;
            Y = fromY;
            MoveCompanionsTo(*this);
            if (wasOnGrid) {
                Map::SetUnitAtPoint(X, Y, this);
                View().PaintUnitBitmap(*this);
            }
        }
        // All three outcomes on an occupied square end here, so the area change, the animation and
        // the energy cost below belong to moves onto an empty one.
        return;
    }

    Area = AreaAfterMove(*this, Map::TerrainKindAt(X, Y));
    Map::SetUnitAtPoint(X, Y, this);
    UnitView& view = View();
    if (!view.IsPictureDrawn()) {
        // The unit slides across the map only in an ordinary move; a cancelled move, a teleport or
        // a jump just paints it at its new square.
        if (Qel::MoveAnimation && !byCancel && !byTeleportOrJump) {
            view.MoveUnitBitmap(*this, fromX, fromY);
        } else {
            view.PaintUnitBitmap(*this);
        }
    }
    // The cost follows the area after the move: 5 in air or space, 5 for hovering on ground or
    // water surface, 10 underground, and nothing underwater.
    if (!withoutENConsumption) {
        if ((Area == qel::Area::Ground || Area == qel::Area::WaterSurface) && IsFeatureAvailable(u"ホバー移動"))
            SetEN(EN() - 5);
        if (Area == qel::Area::Air || Area == qel::Area::Space) SetEN(EN() - 5);
        if (Area == qel::Area::Underground) SetEN(EN() - 10);
    }
    Update();
    Pilots::UpdateSupportMod(this);
}

void Unit::Jump(int x, int y, bool doRefresh) {
    Map::ClearUnitAtPoint(X, Y, *this);
    View().EraseUnitBitmap(X, Y, doRefresh);
    Pilots::UpdateSupportMod(this);
    // With no suitable square within 10, X and Y keep their old values and the unit is put back
    // where it was. Unlike StandBy, it does not settle for an unsuitable square.
    if (const auto found = SearchRings(
            x, y, 10, false, [this](int sx, int sy) { return IsFree(sx, sy) && SuitsForJump(*this, sx, sy); })) {
        X = found->x;
        Y = found->y;
    }
    MoveCompanionsTo(*this);
    // The old square may be off the map if the search failed, so terrain is asked for only inside
    // it.
    if (Map::IsInside(X, Y)) Area = AreaAfterMove(*this, Map::TerrainKindAt(X, Y));
    Map::SetUnitAtPoint(X, Y, this);
    Update();
    Pilots::UpdateSupportMod(this);
    if (doRefresh) View().PaintUnitBitmap(*this);
}

void Unit::Escape(TextView mode) {
    UnitView& view = View();
    // The unit leaves its carrier's list while its status still says it is stored; the status is
    // changed further down.
    if (Status == UnitStatus::Stored) {
        if (Unit* carrier = FindCarrier(*this)) carrier->UnloadUnit(ID);
    }
    // The grid is cleared only where it really holds this unit, so another unit on the same
    // coordinates is left alone.
    if ((Status == UnitStatus::Deployed || Status == UnitStatus::Destroyed) && Map::UnitAtPoint(X, Y) == this) {
        Map::SetUnitAtPoint(X, Y, nullptr);
        const bool repaint = !view.IsPictureDrawn() && mode != u"非同期" && !Map::MapFileName.empty();
        view.EraseUnitBitmap(X, Y, repaint);
        Pilots::UpdateSupportMod(this);
    }
    // Other statuses are kept as they are, so leaving the map does not turn such a unit into a
    // waiting one.
    if (IsOnMapOrStored(*this)) Status = UnitStatus::Waiting;
    if (IsConditionSatisfied(u"破壊キャンセル")) DeleteCondition(u"破壊キャンセル");
    // The cargo is set waiting before the list is emptied, because afterwards there would be no
    // way to reach it from here.
    for (Unit* carried : UnitsOnBoard().Snapshot()) carried->Status = UnitStatus::Waiting;
    MutableUnitsOnBoard().Clear();
    DismissServant();
    DismissSlave();
    if (view.DisplayedUnit() == this) view.ClearUnitStatus();
}

// Outside an event the caller must have taken the unit off the grid already, as Move does.
void Unit::Land(Unit& carrier, bool byCancel, bool isEvent) {
    if (isEvent) {
        if (IsOnMapOrStored(*this)) {
            // Frees the unit's square or its place in another carrier, and sends its own cargo to
            // wait, before it is loaded.
            Escape();
        } else {
            PrepareForPlay(*this, carrier);
        }
    }
    carrier.LoadUnit(*this);
    X = carrier.X;
    Y = carrier.Y;
    Status = UnitStatus::Stored;
    // Air and space are kept aboard. Underground, water surface and underwater all become ground.
    if (Area != qel::Area::Space && Area != qel::Area::Air) Area = qel::Area::Ground;
    // A landing that comes from taking back a move costs the crew no morale.
    if (!byCancel) LowerCrewMoraleOnLanding(*this);
}

bool Unit::IsAbleToEnter(int x, int y) const {
    Unit& self = const_cast<Unit&>(*this);
    if (!self.IsAvailable()) return false;
    // With no map loaded there is no terrain to object, so any coordinates are accepted.
    if (Map::MapFileName.empty()) return true;
    if (!Map::IsInside(x, y)) return false;
    // Movement types and adaption are this form's own; the movement features are the form in use's.
    const Unit& form = self.CurrentForm();
    const auto trans = [this](TextView area) { return IsTransAvailable(area); };
    const auto has = [&form](Symbol feature) { return form.IsFeatureAvailable(feature); };
    // The limit is 1000 here, against 100 for placing and jumping: a square costing 500 can be
    // entered but is not chosen by those searches.
    const bool passable = Map::TerrainMoveCost(x, y) < 1000;
    switch (Map::TerrainKindAt(x, y)) {
        case TerrainKind::Sky: return (trans(u"空") || has(u"空中移動")) && passable;
        case TerrainKind::Water:
            // Flying or surface movement enters water whatever it costs, while the sky case above
            // still applies the cost limit to fliers.
            if (trans(u"空") || has(u"空中移動") || trans(u"水上")) return true;
            return (Adaption(3) != 0 || has(u"水中移動")) && passable;
        case TerrainKind::DeepWater:
            if (trans(u"空") || has(u"空中移動") || trans(u"水上")) return true;
            // Deep water requires movement in water or the matching feature; the adaption that is
            // enough in shallow water does not count.
            return (trans(u"水") || has(u"水中移動")) && passable;
        case TerrainKind::Space: return (Adaption(4) != 0 || has(u"宇宙移動")) && passable;
        case TerrainKind::Moon:
            if (trans(u"空") || has(u"空中移動") || trans(u"宇") || has(u"宇宙移動")) return true;
            // A unit without air or space movement is held back on the moon only by cost; no
            // ground movement is asked for.
            return passable;
        default:
            if (trans(u"空") || has(u"空中移動")) return true;
            return (trans(u"陸") || has(u"陸上移動")) && passable;
    }
}

}  // namespace qel
