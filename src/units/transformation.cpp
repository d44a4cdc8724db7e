// Changing a unit from one of its forms to another: the state of play moves from one record to the
// other, and the forms that the unit no longer names are dropped at the end of a stage.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/feature.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/unit_shares.h"

namespace qel {
namespace {

bool IsMapLoaded() { return !Map::MapFileName.empty(); }

void DeleteIfPresent(Unit& unit, Symbol condition) {
    if (unit.IsConditionSatisfied(condition)) unit.DeleteCondition(condition);
}

/// Leaving a hyper form for its normal form tires the unit, as its data says.
void ReturnToNormalMode(Unit& old) {
    const Text data = old.FeatureData(u"ノーマルモード");
    const int words = LLength(data);
    // The condition decides the default. With it, the unit tires only if the data says 消耗あり;
    // without it, the unit tires unless the data says 消耗なし. Word 1 is the form to return to, so
    // both loops start at word 2.
    if (old.IsConditionSatisfied(u"ノーマルモード付加")) {
        if (IsMapLoaded()) {
            for (int i = 2; i <= words; ++i) {
                if (LIndex(data, i) == u"消耗あり") old.AddCondition(u"消耗", 1);
                if (LIndex(data, i) == u"気力低下") old.IncreaseMorale(-10);
            }
        }
        old.DeleteCondition(u"ノーマルモード付加");
        if (old.IsConditionSatisfied(u"能力コピー")) {
            DeleteIfPresent(old, u"能力コピー");
            DeleteIfPresent(old, u"パイロット画像");
            DeleteIfPresent(old, u"メッセージ");
        }
    } else if (IsMapLoaded()) {
        old.AddCondition(u"消耗", 1);
        for (int i = 2; i <= words; ++i) {
            if (LIndex(data, i) == u"消耗なし") DeleteIfPresent(old, u"消耗");
            if (LIndex(data, i) == u"気力低下") old.IncreaseMorale(-10);
        }
    }
    // The countdown ends here, before HandOverConditions could carry it across. StartTimeLimit
    // then finds none and gives the normal form a fresh one if that form has a limit of its own.
    DeleteIfPresent(old, u"残り時間");
}

void DropPictureConditions(Unit& old) {
    for (const Symbol condition : {Symbol{u"ユニット画像"}, Symbol{u"非表示付加"}}) {
        if (!old.IsConditionSatisfied(condition)) continue;
        // Deleted before the picture is made again, so that the new picture no longer reflects the
        // condition.
        old.DeleteCondition(condition);
        old.BitmapID = View().MakeUnitBitmap(old);
    }
}

void HandOverStanding(Unit& old, Unit& now) {
    now.SetBossRank(old.BossRank());
    now.SetRank(old.Rank());
    now.SetMode(old.Mode());
    now.Area = old.Area;
    now.UsedSupportAttack = old.UsedSupportAttack;
    now.UsedSupportGuard = old.UsedSupportGuard;
    now.UsedSyncAttack = old.UsedSyncAttack;
    now.UsedCounterAttack = old.UsedCounterAttack;
    now.Master = std::exchange(old.Master, nullptr);
    now.Summoner = std::exchange(old.Summoner, nullptr);
}

/// Conditions pass across except those that have run out and the pilots' borrowed skills.
void HandOverConditions(Unit& old, Unit& now) {
    while (now.CountCondition() > 0) now.DeleteCondition0(1);
    for (const UnitCondition& condition : old.Conditions().Snapshot()) {
        if (condition.Lifetime == 0) continue;
        if (condition.StrData.find(u"パイロット能力付加") != Text::npos ||
            condition.StrData.find(u"パイロット能力強化") != Text::npos)
            continue;
        now.AddCondition(condition.Name, condition.Lifetime, condition.Level, condition.StrData);
    }
    while (old.CountCondition() > 0) old.DeleteCondition0(1);
}

/// Forms piloted each by another crew member put that member in seat 1: the seat order becomes the
/// form's own main pilot, then those of the forms its 変形 data lists. Empty when the plain seat
/// order holds.
std::vector<Pilot*> RotatedSeats(Unit& old, const Unit& now) {
    const Text list = old.FeatureData(u"変形");
    const int n = LLength(list);
    // Word 1 of the data names no form, so n words stand for this form plus n - 1 others: one seat
    // each. Rotation applies only when the definition's PilotNum is exactly -n and all n seats are
    // filled.
    if (n < 1 || !old.Data || old.Data->PilotNum != -n || old.CountPilot() != n) return {};
    int k = 0;
    for (int i = 2; i <= n && k == 0; ++i) {
        if (LIndex(list, i) == now.Name()) k = i;
    }
    if (k == 0) return {};
    const Text& newList = now.FeatureData(u"変形");
    // One past the last seat means "old form not listed"; no j then equals l, and the old main
    // pilot is picked up by the last loop.
    int l = n + 1;
    for (int i = 2; i <= LLength(newList); ++i) {
        if (LIndex(newList, i) == old.Name()) {
            l = i;
            break;
        }
    }
    // Example with n = 3: form A seats a, b, c and lists B, C; it changes into C, which lists A,
    // B. Then k = 3 and l = 2, so seat 1 gets c, seat 2 gets a, and seat 3 gets b, the next pilot
    // not yet placed.
    std::vector<Pilot*> seats;
    int next = 2;
    for (int j = 1; j <= n; ++j) {
        if (j == 1) {
            seats.push_back(&old.Pilot(k));
        } else if (j == l) {
            seats.push_back(&old.Pilot(1));
        } else {
            if (next == k) ++next;
            // When the new form's list misses the old one, the seats run out; nobody is lost.
            if (next > n) break;
            seats.push_back(&old.Pilot(next++));
        }
    }
    // Whoever the lists left out still rides along, in seat order.
    for (int j = 1; j <= n; ++j) {
        Pilot* pilot = &old.Pilot(j);
        if (std::ranges::find(seats, pilot) == seats.end()) seats.push_back(pilot);
    }
    return seats;
}

void HandOverCompanions(Unit& old, Unit& now) {
    std::vector<Pilot*> seats = RotatedSeats(old, now);
    if (seats.empty()) seats = old.Seats().Snapshot();
    // Everyone joins the new form before the old one lets go. RenumberSupports must follow, since
    // it points the crew's Unit at the new form once the removals are done.
    for (Pilot* pilot : seats) now.AddPilot(*pilot);
    for (Pilot* support : old.Supports().Snapshot()) now.AddSupport(*support);
    for (Unit* carried : old.UnitsOnBoard()) now.LoadUnit(*carried);
    for (Unit* servant : old.Servants()) now.AddServant(*servant);
    for (Unit* slave : old.Slaves()) now.AddSlave(*slave);
    while (old.CountPilot() > 0) old.DeletePilot(1);
    while (old.CountSupport() > 0) old.DeleteSupport(1);
    old.MutableUnitsOnBoard().Clear();
    old.MutableServants().Clear();
    old.MutableSlaves().Clear();
}

/// A support from one part of a combination keeps pointing at that part in the new list of parts.
void RenumberSupports(const Unit& old, Unit& now) {
    const bool bothSplit = old.IsFeatureAvailable(u"分離") && now.IsFeatureAvailable(u"分離");
    const Text& oldParts = old.FeatureData(u"分離");
    const Text newParts = now.FeatureData(u"分離");
    for (Pilot* pilot : now.Seats().Snapshot()) pilot->Unit = &now;
    for (Pilot* support : now.Supports().Snapshot()) {
        support->Unit = &now;
        if (support->SupportIndex <= 0 || !bothSplit) continue;
        // SupportIndex counts parts from 1, but parts start at word 2, hence the + 1 here and the
        // - 1 below. A support with index 2 belongs to word 3; if the new list has that part at
        // word 2, the index becomes 1. A part the new list lacks leaves the index unchanged.
        const TextView part = LIndex(oldParts, support->SupportIndex + 1);
        for (int i = 2; i <= LLength(newParts); ++i) {
            if (LIndex(newParts, i) == part) {
                support->SupportIndex = i - 1;
                break;
            }
        }
    }
}

void StartTimeLimit(Unit& now) {
    const bool hyper = now.IsFeatureAvailable(u"ノーマルモード");
    const bool limited = now.IsFeatureAvailable(u"制限時間");
    // A countdown carried over by HandOverConditions goes on from where it was, so changing
    // between limited forms does not restart it. It is dropped when the new form has neither
    // feature.
    if (now.IsConditionSatisfied(u"残り時間")) {
        if (!hyper && !limited) now.DeleteCondition(u"残り時間");
        return;
    }
    // A number in word 2 of ノーマルモード takes precedence; 制限時間 counts only when that word is not a
    // number or the feature is absent.
    const TextView turns = LIndex(now.FeatureData(u"ノーマルモード"), 2);
    if (hyper && IsNumber(turns)) {
        now.AddCondition(u"残り時間", StrToLng(turns));
    } else if (limited) {
        now.AddCondition(u"残り時間", StrToLng(now.FeatureData(u"制限時間")));
    }
}

void PutInPlace(Unit& old, Unit& now) {
    if (now.Status == UnitStatus::Deployed) {
        // The old form must leave the square first, or StandBy would find it occupied and look for
        // another.
        Map::ClearUnitAtPoint(old.X, old.Y, old);
        now.UsedAction = old.UsedAction;
        now.StandBy(old.X, old.Y);
        // StandBy may settle on a nearby square if this one does not suit the new form; the old
        // picture would then be left behind.
        if (now.X != old.X || now.Y != old.Y) View().EraseUnitBitmap(old.X, old.Y, false);
    } else if (now.Status == UnitStatus::Stored) {
        if (Unit* carrier = FindCarrier(old)) {
            carrier->UnloadUnit(old.ID);
            carrier->LoadUnit(now);
        }
    }
}

/// The names that the features in force still link to.
std::vector<Text> KeptFormNames(const Unit& unit) {
    // The unit's own name comes first, so that the links its other forms hold back to it survive
    // the pruning.
    std::vector<Text> kept{unit.Name()};
    const auto keep = [&kept](TextView name) { kept.emplace_back(name); };
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        const Text name = unit.Feature(position);
        const Text& data = unit.FeatureData(name);
        if (name == u"変形") {
            for (int i = 2; i <= LLength(data); ++i) keep(LIndex(data, i));
        } else if (name == u"換装" || name == u"他形態") {
            for (const TextView word : LSplit(data)) keep(word);
        } else if (name == u"ハイパーモード" || name == u"パーツ分離" || name == u"変形技") {
            keep(LIndex(data, 2));
        } else if (name == u"ノーマルモード" || name == u"パーツ合体") {
            keep(LIndex(data, 1));
        }
    }
    return kept;
}

bool IsKept(const std::vector<Text>& kept, TextView name) { return std::ranges::find(kept, name) != kept.end(); }

}  // namespace

void UnitForms::Transform(TextView newForm) {
    Unit& old = AsUnit();
    // Read before anything moves: items, conditions and crew leave the old form below, and its
    // maxima may change with them.
    const int oldMaxHP = old.MaxHP();
    const int oldHP = old.HP();
    const int oldMaxEN = old.MaxEN();
    const int oldEN = old.EN();

    Unit* target = OtherForm(newForm);
    if (!target) return;
    Unit& now = *target;
    now.Status = old.Status;
    if (old.Status != UnitStatus::Discarded) old.Status = UnitStatus::OtherForm;

    // Loss of control that belongs to the old form is removed before the conditions pass across.
    if (old.IsFeatureAvailable(u"制御不可") && old.IsConditionSatisfied(u"暴走")) old.DeleteCondition(u"暴走");
    const bool toNormal = LIndex(old.FeatureData(u"ノーマルモード"), 1) == newForm;
    if (toNormal) ReturnToNormalMode(old);
    DropPictureConditions(old);

    HandOverStanding(old, now);
    const std::vector<class Item*> items = old.Items();
    for (class Item* item : items) now.AddItem0(*item);
    old.CopySpecialPowerInEffect(now);
    old.RemoveAllSpecialPowerInEffect();
    HandOverConditions(old, now);
    HandOverCompanions(old, now);
    RenumberSupports(old, now);
    now.Update();

    // Taken while the old form still has its items, and applied after Update has built the new
    // form's weapons.
    const AmmunitionRecord ammunition = AmmunitionRecord::Of(old);
    ammunition.CarryOverByName(now);
    now.SyncBullet();

    while (old.CountItem() > 0) old.DeleteItem(1, false);
    // Taking the items off the old form must not leave them pointing at it.
    for (class Item* item : items) item->Unit = &now;
    // Recomputed now that the items have settled, because the HP and EN below are measured against
    // the new maxima.
    now.Update();

    // Shedding parts gives full HP; every other change keeps the old proportion. EN is carried by
    // proportion in both cases.
    if (newForm == LIndex(old.FeatureData(u"パーツ分離"), 2)) {
        now.SetHP(now.MaxHP());
    } else {
        now.SetHP(ShareOf(oldHP, oldMaxHP, now.MaxHP()));
    }
    now.SetEN(ShareOf(oldEN, oldMaxEN, now.MaxEN()));
    StartTimeLimit(now);
    PutInPlace(old, now);

    if (IsMapLoaded() && toNormal) {
        const Text data = old.FeatureData(u"ノーマルモード");
        for (int i = 2; i <= LLength(data); ++i) {
            // Set only now, after HandOverConditions has emptied the old form: added earlier, the
            // condition would have passed to the normal form. It stays on the form left behind.
            if (LIndex(data, i) == u"回数制限") old.AddCondition(u"行動不能", UnitCondition::kPermanent);
        }
    }
}

void UnitForms::DeleteTemporaryOtherForm() {
    const std::vector<Text> kept = KeptFormNames(AsUnit());
    // First the links that the inactive forms hold to one another are pruned, then this unit's own
    // list. With A keeping only B, form B loses its link to C, and C is then discarded.
    for (Unit* form : otherForms_) {
        if (form->Status != UnitStatus::OtherForm) continue;
        UnitList& links = form->MutableOtherForms();
        // Positions count from 1. A removal moves the next link into position i, so i advances
        // only past a link that is kept.
        for (int i = 1; i <= links.Count();) {
            if (IsKept(kept, links.At(i).Name())) {
                ++i;
            } else {
                links.Remove(i);
            }
        }
    }
    for (int i = 1; i <= otherForms_.Count();) {
        Unit& form = otherForms_.At(i);
        if (IsKept(kept, form.Name())) {
            ++i;
        } else {
            form.Status = UnitStatus::Discarded;
            otherForms_.Remove(i);
        }
    }
}

}  // namespace qel
