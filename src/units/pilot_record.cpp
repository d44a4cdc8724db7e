// The pilot's identity, level and experience, morale, SP and 霊力, and the values derived from them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data_list.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

namespace {

constexpr int kExpPerLevel = 500;
constexpr int kMaxStatistic = 9999;
constexpr TextView kStatusSeatingUnit = u"ステータス表示用ダミーユニット";

double Lv(const Pilot& pilot, Symbol skill) { return pilot.SkillLevel(skill); }

/// The unit's main pilot. Choosing one may seat and recompute a pilot, whose questions about its
/// own standing come back here: while the choice is being made, there is no main pilot yet.
Pilot* ChosenMainPilot(qel::Unit& unit) {
    static bool choosing = false;
    if (choosing || unit.CountPilot() == 0) return nullptr;
    choosing = true;
    struct Done {
        ~Done() { choosing = false; }
    } done;
    return unit.MainPilot(true);
}

/// The unit whose overrides apply to the shown name and portrait: the pilot's own, except for the
/// status screens' seating unit, which points through two local variables at the real one (null
/// when the unit named is not in the roster). Nullopt when those variables point nowhere: the
/// definition's value then stands as it is written.
std::optional<Unit*> OverrideUnit(const Pilot& pilot) {
    qel::Unit* unit = pilot.Unit;
    if (unit->Name() != kStatusSeatingUnit) return unit;
    const Text order = Concat(u"搭乗順番[", pilot.ID, u"]");
    if (!Expression::IsLocalVariableDefined(order) || Expression::GetValueAsLong(order, true) != 1) return std::nullopt;
    const Text seat = Concat(u"搭乗ユニット[", pilot.ID, u"]");
    if (!Expression::IsLocalVariableDefined(seat)) return std::nullopt;
    const Text id = Expression::GetValueAsString(seat, true);
    if (id.empty()) return std::nullopt;
    return Units::Item(id);
}

/// Aboard a unit that is unmanned, or in command of it: the unit may change how the pilot is shown.
bool ShownThroughUnit(const Pilot& pilot) {
    qel::Unit* unit = pilot.Unit;
    if (!unit) return false;
    return unit->CountPilot() == 0 || ChosenMainPilot(*unit) == &pilot;
}

/// Expands "$(…)" with the pilot's unit as the event's subject, as a nickname formula expects.
void ExpandForUnit(Text& text, qel::Unit* unit) {
    Unit* const previous = Event::SelectedUnitForEvent;
    Event::SelectedUnitForEvent = unit;
    struct Restore {
        Unit* previous;
        ~Restore() { Event::SelectedUnitForEvent = previous; }
    } restore{previous};
    Expression::ReplaceSubExpression(text);
}

void ReplaceFirst(Text& text, TextView searched, TextView replacement) {
    const auto at = text.find(searched);
    if (at != Text::npos) text.replace(at, searched.size(), replacement);
}

void RemoveAll(Text& text, TextView searched) {
    for (auto at = text.find(searched); at != Text::npos; at = text.find(searched, at)) text.erase(at, searched.size());
}

Pilot& FirstPilot(const Pilot& pilot) { return pilot.Unit->Pilot(1); }

}  // namespace

// Identity and texts.

const Text& Pilot::Name() const {
    static const Text none;
    return Data ? Data->Name : none;
}

void Pilot::SetName(TextView name) {
    Data = Qel::PilotDefList().Item(name);
    Update();
}

Text Pilot::Nickname0() const { return Data ? Data->Nickname() : Text{}; }

Text Pilot::Nickname(bool dontCallUnitNickname) const {
    Text shown = Nickname0();
    if (!ShownThroughUnit(*this)) {
        Expression::ReplaceSubExpression(shown);
        return shown;
    }
    const std::optional<qel::Unit*> override = OverrideUnit(*this);
    if (!override) return shown;
    if (qel::Unit* unit = *override; unit && unit->IsFeatureAvailable(u"パイロット愛称")) {
        shown = unit->FeatureData(u"パイロット愛称");
        ReplaceFirst(shown, u"$(愛称)", Nickname0());
    }
    if (dontCallUnitNickname) {
        RemoveAll(shown, u"Nickname()");
        RemoveAll(shown, u"nickname()");
    }
    ExpandForUnit(shown, Unit);
    return shown;
}

Text Pilot::KanaName() const {
    Text reading = Data ? Data->KanaName() : Text{};
    if (!ShownThroughUnit(*this)) {
        Expression::ReplaceSubExpression(reading);
        return reading;
    }
    const std::optional<qel::Unit*> override = OverrideUnit(*this);
    if (!override) return reading;
    if (qel::Unit* unit = *override) {
        if (unit->IsFeatureAvailable(u"パイロット読み仮名")) {
            Text written = unit->FeatureData(u"パイロット読み仮名");
            ReplaceFirst(written, u"$(読み仮名)", reading);
            reading = std::move(written);
        } else if (unit->IsFeatureAvailable(u"パイロット愛称")) {
            Text written = unit->FeatureData(u"パイロット愛称");
            ReplaceFirst(written, u"$(愛称)", Nickname0());
            reading = StrToHiragana(written);
        }
    }
    ExpandForUnit(reading, Unit);
    return reading;
}

Text Pilot::Sex() const {
    if (Unit && Unit->IsFeatureAvailable(u"性別")) return Unit->FeatureData(u"性別");
    return Data ? Data->Sex : Text{};
}

Text Pilot::Class() const { return Data ? Data->Class : Text{}; }
int Pilot::ExpValue() const { return Data ? Data->ExpValue : 0; }
Text Pilot::BGM() const { return Data ? Data->BGM : Text{}; }

Text Pilot::Personality() const {
    if (Unit && Unit->IsFeatureAvailable(u"性格変更")) return Unit->FeatureData(u"性格変更");
    // The first seat of a unit commanded by another pilot takes on that pilot's temper.
    if (Unit && !IsAdditionalPilot && Unit->CountPilot() > 0 && &Unit->Pilot(1) == this) {
        const class Pilot* main = ChosenMainPilot(*Unit);
        if (main && main->Data) return main->Data->Personality;
    }
    return Data ? Data->Personality : Text{};
}

Text Pilot::Bitmap(bool useOriginal) const {
    Text file;
    if (Data) file = useOriginal ? Data->Bitmap0() : Data->Bitmap();
    if (!ShownThroughUnit(*this)) return file;
    if (qel::Unit* unit = OverrideUnit(*this).value_or(nullptr)) {
        if (unit->IsConditionSatisfied(u"パイロット画像")) {
            file = Text{ListIndex(unit->ConditionData(u"パイロット画像"), 2)};
        }
        if (unit->IsFeatureAvailable(u"パイロット画像")) file = unit->FeatureData(u"パイロット画像");
    }
    return file;
}

Text Pilot::MessageType() const {
    Text type = Name();
    if (IsSkillAvailable(u"メッセージ")) type = SkillData(u"メッセージ");
    if (Unit && Unit->IsConditionSatisfied(u"メッセージ"))
        type = Text{ListIndex(Unit->ConditionData(u"メッセージ"), 2)};
    return type;
}

int Pilot::Relation(const class Pilot& other) const {
    return Expression::GetValueAsLong(Concat(u"関係:", Name(), u":", other.Name()), true);
}

bool Pilot::HasMana() const {
    return IsSkillAvailable(u"術") || IsSkillAvailable(u"魔力所有") || Expression::IsOptionDefined(u"魔力使用");
}

// Level and experience.

void Pilot::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    Update();
}

void Pilot::SetExp(std::int64_t exp) {
    const int oldLevel = level_;
    const std::int64_t gained = exp / kExpPerLevel;
    std::int64_t stored = exp % kExpPerLevel;
    std::int64_t level = oldLevel + gained;
    if (stored < 0) {
        if (level < 2) {
            stored = 0;
        } else {
            stored += kExpPerLevel;
            --level;
        }
    }
    if (gained > 0) {
        const int limit = Expression::IsOptionDefined(u"レベル限界突破") ? 999 : 99;
        if (level > limit) {
            level = limit;
            stored = kExpPerLevel;
        }
    }
    exp_ = static_cast<int>(stored);
    level_ = ClampToInt(level);
    if (level_ != oldLevel) Update();
}

// Morale.

void Pilot::SetMorale(int morale) {
    const int most = MaxMorale();
    const int least = MinMorale();
    // A ceiling below the floor keeps a value that lies between the two, so that setting it
    // again, or restoring it, changes nothing.
    if (most < least && morale >= most && morale <= least) {
        morale_ = morale;
        return;
    }
    morale_ = morale > most ? most : morale < least ? least : morale;
}

int Pilot::MaxMorale() const {
    if (IsSkillAvailable(u"気力上限") && IsSkillLevelSpecified(u"気力上限")) {
        return std::max(0, RoundToInt(Lv(*this, u"気力上限")));
    }
    return 150;
}

int Pilot::MinMorale() const {
    if (IsSkillAvailable(u"気力下限") && IsSkillLevelSpecified(u"気力下限")) {
        return std::max(0, RoundToInt(Lv(*this, u"気力下限")));
    }
    return 50;
}

// SP. A pilot who commands in place of the first pilot and has no SP of its own uses the first
// pilot's pool; one with its own keeps both pools in proportion to their maxima.

bool Pilot::IsMainPilotOf(qel::Unit& unit) const { return ChosenMainPilot(unit) == this; }

bool Pilot::CommandsInPlaceOfFirstPilot() const {
    if (!Unit || Unit->CountPilot() == 0) return false;
    if (&Unit->Pilot(1) == this) return false;
    return IsMainPilotOf(*Unit);
}

namespace {

/// The ceiling of the pilot's own pool, from its definition, level and skills; 0 without one.
int OwnMaxSP(const Pilot& pilot) {
    if (!pilot.Data || pilot.Data->SP <= 0) return 0;
    const int a = RoundToInt(std::min(pilot.Level(), 100) + Lv(pilot, u"追加レベル"));
    double sp = a <= 40 ? 2.0 * a : a + 40.0;
    if (pilot.IsSkillAvailable(u"ＳＰ低成長")) {
        sp = std::trunc(sp / 2);
    } else if (pilot.IsSkillAvailable(u"ＳＰ高成長")) {
        sp = RoundHalfEven(1.5 * sp);
    }
    if (Expression::IsOptionDefined(u"ＳＰ低成長")) sp = std::trunc(sp / 2);
    sp = RoundHalfEven(sp + pilot.Data->SP + Lv(pilot, u"ＳＰＵＰ"));
    sp = RoundHalfEven(sp - Lv(pilot, u"ＳＰＤＯＷＮ"));
    return ClampToInt(static_cast<std::int64_t>(std::min<double>(sp, kMaxStatistic)));
}

}  // namespace

int Pilot::MaxSP() const {
    if (!Data) return 0;
    if (Data->SP <= 0) return CommandsInPlaceOfFirstPilot() ? FirstPilot(*this).MaxSP() : 0;
    return OwnMaxSP(*this);
}

int Pilot::SP() {
    if (!CommandsInPlaceOfFirstPilot()) return sp_;
    const class Pilot& first = FirstPilot(*this);
    if (!Data || Data->SP <= 0) return first.SP0();
    const int firstMax = first.MaxSP();
    if (firstMax <= 0) return sp_;
    sp_ = MulDiv(MaxSP(), first.SP0(), firstMax);
    return sp_;
}

void Pilot::SetSP(int sp) {
    const int most = MaxSP();
    sp_ = sp > most ? most : sp < 0 ? 0 : sp;
    if (!CommandsInPlaceOfFirstPilot()) return;
    class Pilot& first = FirstPilot(*this);
    const int firstMax = first.MaxSP();
    if (!Data || Data->SP <= 0) {
        first.SetSP0(std::clamp(sp, 0, std::max(0, firstMax)));
        return;
    }
    // Without a pool of either side there is no proportion to keep.
    if (firstMax <= 0 || most <= 0) return;
    first.SetSP0(MulDiv(firstMax, sp_, most));
    sp_ = MulDiv(most, first.SP0(), firstMax);
}

// 霊力 follows the same sharing as SP, decided by the skill 霊力 instead of a pool of its own.

int Pilot::MaxPlana() const {
    if (IsSkillAvailable(u"霊力")) {
        const double base = RoundHalfEven(Lv(*this, u"霊力"));
        const int a = std::min(level_, 100);
        if (IsSkillAvailable(u"霊力成長")) {
            return ClampToInt(static_cast<std::int64_t>(base) +
                              RoundToInt(1.5 * a * (10 + Lv(*this, u"霊力成長"))) / 10);
        }
        return RoundToInt(base + 1.5 * a);
    }
    return CommandsInPlaceOfFirstPilot() ? FirstPilot(*this).MaxPlana() : 0;
}

int Pilot::Plana() {
    const bool own = IsSkillAvailable(u"霊力");
    int plana = own ? plana_ : 0;
    if (CommandsInPlaceOfFirstPilot()) {
        const class Pilot& first = FirstPilot(*this);
        if (!own) return first.Plana0();
        const int firstMax = first.MaxPlana();
        if (firstMax > 0) {
            plana = MulDiv(MaxPlana(), first.Plana0(), firstMax);
            plana_ = plana;
        }
    }
    return plana;
}

void Pilot::SetPlana(int plana) {
    const int most = MaxPlana();
    plana_ = std::clamp(plana, 0, std::max(0, most));
    if (!CommandsInPlaceOfFirstPilot()) return;
    class Pilot& first = FirstPilot(*this);
    const int firstMax = first.MaxPlana();
    if (!IsSkillAvailable(u"霊力")) {
        first.SetPlana0(std::clamp(plana, 0, std::max(0, firstMax)));
        return;
    }
    if (firstMax <= 0 || most <= 0) return;
    first.SetPlana0(MulDiv(firstMax, plana_, most));
    plana_ = MulDiv(most, first.Plana0(), firstMax);
}

// A new level or new skills may lower a ceiling; the stored values follow at once, as a restored
// game would have them. Only the own pools are touched: a shared pool is its first pilot's.
void Pilot::KeepWithinBounds() {
    SetMorale(morale_);
    sp_ = std::clamp(sp_, 0, std::max(0, OwnMaxSP(*this)));
    plana_ = std::clamp(plana_, 0, IsSkillAvailable(u"霊力") ? std::max(0, MaxPlana()) : 0);
}

void Pilot::FullRecover() {
    double target = 100;
    if (IsSkillAvailable(u"闘争本能")) {
        const double level = Lv(*this, u"闘争本能");
        const int least = MinMorale();
        target = least <= 100 ? 100 + 5 * level : least + 5 * level;
    }
    SetMorale(RoundToInt(target));
    SetSP(MaxSP());
    SetPlana(MaxPlana());
}

// Derived values.

int Pilot::Defense() const {
    const int defense = RoundToInt(100 + 5 * Lv(*this, u"耐久"));
    const bool grows = Expression::IsOptionDefined(u"防御力成長") || Expression::IsOptionDefined(u"防御力レベルアップ");
    if (!grows) return defense;
    const double growth = Lv(*this, u"防御成長");
    if (Expression::IsOptionDefined(u"防御力低成長")) {
        return ClampToInt(std::int64_t{defense} + RoundToInt(level_ * (1 + 2 * growth)) / 2);
    }
    return RoundToInt(defense + std::floor(level_ * (1 + growth)));
}

int Pilot::SynchroRate() const {
    if (!IsSkillAvailable(u"同調率")) return 0;
    const int a = RoundToInt(Lv(*this, u"同調率"));
    const int b = std::min(level_, 100);
    if (IsSkillAvailable(u"同調率成長")) {
        return ClampToInt(std::int64_t{a} + RoundToInt(b * (10 + Lv(*this, u"同調率成長"))) / 10);
    }
    return ClampToInt(std::int64_t{a} + b);
}

int Pilot::CommandRange() const {
    if (!IsSkillAvailable(u"指揮")) return 0;
    // Ranges of whole ranks: a fractional rank between them falls to the last case.
    const double rank = Lv(*this, u"階級");
    if (rank >= 0 && rank <= 6) return 2;
    if (rank >= 7 && rank <= 9) return 3;
    if (rank >= 10 && rank <= 12) return 4;
    return 5;
}

int Pilot::TacticalTechnique0() const {
    return RoundToInt(static_cast<double>(TechniqueBase) - level_ + 10 * Lv(*this, u"戦術"));
}

int Pilot::TacticalTechnique() const {
    if (Unit && Unit->HasAnyCondition({u"混乱", u"暴走", u"狂戦士"})) return 0;
    return TacticalTechnique0();
}

}  // namespace qel
