// The unit record: identity, names, sides and the relations between them, and the action mode.
#include <algorithm>
#include <optional>
#include <vector>

#include "base/dice.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {

// Identity and names.

void Unit::SetName(TextView name) {
    // The definition is looked up before Update, so that the recomputation works from the new one
    // and not the old.
    name_ = Text{name};
    Data = Qel::UnitDefList().Item(name);
    Update();
}

void Unit::SetRank(int rank) {
    // An unchanged rank costs no recomputation. The comparison uses the rank as given, before the
    // cap: 1200 is stored as 999, and setting 1200 again recomputes.
    if (rank == rank_) return;
    rank_ = std::min(rank, 999);
    Update();
}

void Unit::SetBossRank(int rank) {
    if (rank == bossRank_) return;
    bossRank_ = rank;
    Update();
}

Text Unit::Class() const { return Data ? Data->Class : Text{}; }

namespace {

/// The class without a last group "(…専用)" that names who may use the unit.
TextView WithoutOwnerGroup(TextView text) {
    // Walks back from the closing 専用) to the bracket that opens the same group, counting nested
    // pairs. In 戦闘機(A(B)専用) the bracket before B only lowers the depth from 2 to 1, and the one
    // before A is the match, leaving 戦闘機. Without a matching bracket the text is returned whole.
    constexpr TextView kOwnerEnd = u"専用)";
    if (!text.ends_with(kOwnerEnd)) return text;
    int depth = 1;
    for (std::size_t i = text.size() - kOwnerEnd.size(); i-- > 0;) {
        if (text[i] == u')') {
            ++depth;
        } else if (text[i] == u'(') {
            if (depth == 1) return text.substr(0, i);
            --depth;
        }
    }
    return text;
}

}  // namespace

Text Unit::Class0() const {
    TextView text = Data ? TextView{Data->Class} : TextView{};
    // The outer pair goes first, as it would hide an owner group inside it: (戦士(A専用)) becomes
    // 戦士(A専用) and then 戦士. The last character is dropped without checking that it is a bracket.
    if (text.starts_with(u'(')) text = Mid(text, 2, Length(text) - 2);
    return Text{WithoutOwnerGroup(text)};
}

Text Unit::Nickname() {
    // Under this option a crewed unit goes by its main pilot's nickname, unless the pilot's name
    // carries one of the two marks; such units keep their own.
    if (Expression::IsOptionDefined(u"等身大基準") && CountPilot() > 0) {
        auto* main = MainPilot();
        if (!Contains(main->Name(), u"(ザコ)") && !Contains(main->Name(), u"(汎用)")) return main->Nickname();
    }
    return Nickname0();
}

namespace {

/// Replaces the first occurrence only, as the reading templates expect.
Text ReplaceFirst(TextView text, TextView searched, TextView replacement) {
    const std::size_t at = text.find(searched);
    if (at == TextView::npos) return Text{text};
    return Concat(text.substr(0, at), replacement, text.substr(at + searched.size()));
}

}  // namespace

Text Unit::KanaName() {
    const Text reading = Data ? Data->KanaName() : Text{};
    Text kana = reading;
    // Asked only when a template needs it: finding the main pilot may bring one aboard.
    const auto pilotText = [this](bool reading) -> Text {
        if (CountPilot() == 0) return u"○○";
        auto* main = MainPilot();
        return reading ? main->KanaName() : main->Nickname();
    };
    // A template for the reading wins over one for the nickname. The second is filled with
    // nicknames, not readings, which is why its result is turned into hiragana as a whole.
    if (IsFeatureAvailable(u"読み仮名変更")) {
        kana = ReplaceFirst(FeatureData(u"読み仮名変更"), u"$(読み仮名)", reading);
        if (Contains(kana, u"$(パイロット読み仮名)")) {
            kana = ReplaceFirst(kana, u"$(パイロット読み仮名)", pilotText(true));
        }
    } else if (IsFeatureAvailable(u"愛称変更")) {
        kana = ReplaceFirst(FeatureData(u"愛称変更"), u"$(愛称)", Data ? Data->Nickname() : Text{});
        if (Contains(kana, u"$(パイロット愛称)")) kana = ReplaceFirst(kana, u"$(パイロット愛称)", pilotText(false));
        kana = StrToHiragana(kana);
    }
    const ScopedValue subject{Event::SelectedUnitForEvent, this};
    Expression::ReplaceSubExpression(kana);
    return kana;
}

Text Unit::Bitmap(bool useOriginal) const {
    // A picture set by a condition wins over the feature's, and that over the definition's. The
    // condition's data is a list whose second element is the picture.
    if (IsConditionSatisfied(u"ユニット画像")) return Text{LIndex(ConditionData(u"ユニット画像"), 2)};
    if (IsFeatureAvailable(u"ユニット画像")) return FeatureData(u"ユニット画像");
    if (!Data) return {};
    return useOriginal ? Data->Bitmap0() : Data->Bitmap();
}

// The correction is floored at 0 before the ranks multiply it. A value of 3000 with boss rank 2
// and rank 4 gives 3000 * (1 + 1 + 0.2) = 6600. A boss rank of 0 or less adds nothing.
int Unit::Value() const {
    double value = Data ? Data->Value : 0;
    if (IsFeatureAvailable(u"修理費修正")) {
        value = std::max(RoundHalfEven(value + 1000 * FeatureLevel(u"修理費修正")), 0.0);
    }
    double factor = bossRank_ > 0 ? 1 + 0.5 * bossRank_ : 1;
    factor = factor + 0.05 * rank_;
    return RoundToInt(value * factor);
}

// The boss bonus comes after the floor, so it survives a large negative correction: 100 with a
// level of -15 falls to 0, and boss rank 2 then makes it 40.
int Unit::ExpValue() const {
    double value = Data ? Data->ExpValue : 0;
    if (IsFeatureAvailable(u"経験値修正")) {
        value = std::max(RoundHalfEven(value + 10 * FeatureLevel(u"経験値修正")), 0.0);
    }
    if (bossRank_ > 0) value += 20 * bossRank_;
    return RoundToInt(value);
}

// Sides.

namespace {

/// An ally that has lost control of itself acts on its own.
Side WithoutSelfControl(const Unit& unit, Side side) {
    if (side == Side::Ally && unit.HasAnyCondition({u"暴走", u"混乱", u"恐怖", u"踊り", u"狂戦士"})) return Side::Npc;
    return side;
}

/// A unit charmed or possessed acts for its master's side; a chain of masters that comes back to
/// a unit already asked stops there, at that unit's own side.
Side PartyOf(const Unit& unit, std::vector<const Unit*>& asked) {
    if (std::ranges::find(asked, &unit) != asked.end()) return unit.Party0();
    asked.push_back(&unit);
    Side side = unit.Party0();
    if (unit.Master) {
        // Charmed by an ally, a unit becomes an Npc, not an Ally; a possessed one takes the
        // master's side as it is. Possession is tested second and so decides when both hold.
        if (unit.IsConditionSatisfied(u"魅了")) {
            side = PartyOf(*unit.Master, asked);
            if (side == Side::Ally) side = Side::Npc;
        }
        if (unit.IsConditionSatisfied(u"憑依")) side = PartyOf(*unit.Master, asked);
    }
    return WithoutSelfControl(unit, side);
}

// Rolls afresh at each call. IsAlly and IsEnemy toss separately for a confused unit, so their
// answers about the same unit need not be opposites, and a caller that needs one steady answer
// must keep it.
bool CoinToss() { return Dice(2) == 1; }

// Empty when the mode is not the name of a side, which sends IsEnemy on to its next rule.
std::optional<Side> ModeSide(TextView mode) { return ParseSide(mode); }

}  // namespace

Side Unit::Party() const {
    // Asked many times in every estimate: only a chain of masters needs a list of those asked.
    if (!Master) return WithoutSelfControl(*this, Party0());
    std::vector<const Unit*> asked;
    return PartyOf(*this, asked);
}

bool Unit::IsAlly(const Unit& other) const {
    if (&other == this) return true;
    if (IsConditionSatisfied(u"暴走")) return false;
    if (IsConditionSatisfied(u"混乱")) return CoinToss();
    const Side mine = Party();
    if (!IsAllySide(mine)) return other.Party() == mine;
    return IsAllySide(other.Party());
}

bool Unit::IsEnemy(const Unit& other, bool forMove) const {
    if (&other == this) return false;
    if (IsConditionSatisfied(u"暴走")) return true;
    // For movement a confused unit counts all others as enemies, without a roll.
    if (IsConditionSatisfied(u"混乱")) return forMove || CoinToss();
    const Side mine = Party();
    const Side theirs = other.Party();
    if (mine == Side::Ally && theirs == Side::Npc && other.HasAnyCondition({u"暴走", u"憑依", u"魅了"})) return true;
    if (mine != Side::Ally) {
        // A unit sent after a side treats exactly that side as its enemy.
        if (const auto myMode = ModeSide(Mode())) {
            return IsAllySide(*myMode) ? IsAllySide(theirs) : theirs == *myMode;
        }
        // Makes the hostility mutual: the other unit, sent after a side, is an enemy to that side
        // and to no other. The unit's own target is tested first and settles the matter when both
        // have one.
        if (const auto theirMode = ModeSide(other.Mode())) {
            return IsAllySide(*theirMode) ? IsAllySide(mine) : mine == *theirMode;
        }
    }
    if (IsAllySide(mine)) return !IsAllySide(theirs);
    return mine != theirs;
}

bool Unit::IsDefense() const { return ToWord(Party()) != Qel::Phase; }

// The side is stored first, because the picture is made from the unit as it then stands. Crew,
// supports and other forms are brought along so that they do not stay on the old side.
void Unit::ChangeParty(Side side) {
    party_ = side;
    BitmapID = View().MakeUnitBitmap(*this);
    for (qel::Pilot* pilot : Seats().Snapshot()) pilot->Party = side;
    for (qel::Pilot* pilot : Supports().Snapshot()) pilot->Party = side;
    if (IsFeatureAvailable(u"追加サポート")) {
        if (qel::Pilot* support = AdditionalSupport()) support->Party = side;
    }
    for (Unit* form : OtherForms().Snapshot()) {
        form->SetParty(side);
        form->BitmapID = 0;
    }
    if (Status == UnitStatus::Deployed) {
        // Asks Party() and not the side given, since a condition may make the unit act for another
        // side.
        if (ToWord(Party()) == Qel::Phase) Rest();
        View().PaintUnitBitmap(*this);
    }
    Pilots::UpdateSupportMod(this);
    // Drops a target side left in the stored mode, which would otherwise go on deciding who is an
    // enemy.
    SetMode(u"通常");
}

// The action mode.

Text Unit::Mode() const {
    // Taunts come first, then the conditions in the order tested, then the stored mode. A unit
    // under both 暴走 and 恐怖 therefore gets 通常, not 逃亡.
    for (const UnitCondition& power : SpecialPowersInEffect().Entries()) {
        const struct SpecialPowerData* data = SpecialPower(power.Name);
        if (!data) continue;
        const auto taunts = [](const SpecialPowerEffect& effect) { return effect.type == Symbol{u"挑発"}; };
        // A taunted unit chases the pilot who taunted it.
        if (std::ranges::any_of(data->effects, taunts)) return power.StrData;
    }
    if (HasAnyCondition({u"暴走", u"混乱", u"憑依", u"狂戦士"})) return u"通常";
    if (IsConditionSatisfied(u"恐怖")) return u"逃亡";
    if (IsConditionSatisfied(u"踊り")) return u"固定";
    return mode_;
}

// Questions.

bool Unit::IsOperational() const {
    // A unit counts as operational while any of its forms is deployed, even if this one is not.
    if (Status == UnitStatus::Deployed) return true;
    return std::ranges::any_of(OtherForms(), [](const Unit* form) { return form->Status == UnitStatus::Deployed; });
}

bool Unit::IsEqual(TextView name) const {
    if (name_ == name) return true;
    return std::ranges::any_of(OtherForms(), [name](const Unit* form) { return form->Name() == name; });
}

// The leading bracket tested here is the one Class0 strips, so the full class must be used.
bool Unit::IsHero() const { return Data && Data->Class.starts_with(u'('); }

}  // namespace qel
