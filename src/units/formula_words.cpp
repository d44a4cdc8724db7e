/*
 * Answers the names met in a battle formula with numbers or identifiers read from live units and
 * pilots. A lookup tries the identifiers of the two sides first, then the pilot table, then the
 * unit table; both tables are read for the unit that BCVariable::MeUnit names at that moment. An
 * empty Value means that the name has no reading at present. Nothing is cached here, so the battle
 * variables have to be set before the formula is evaluated.
 */
#include "units/formula_words.h"

#include "data/battle_config.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

struct PilotWord {
    TextView name;
    double (*read)(Pilot& pilot);
};

// Morale counts its bonus from trust; an author may halve its weight around 100.
double MoraleWord(Pilot& pilot) {
    const int morale = pilot.Morale() + pilot.MoraleMod;
    // Integer division, done before the result widens to double: 130 reads as 115, 100 stays 100,
    // and 125 reads as 62 + 50 = 112.
    return Expression::IsOptionDefined(u"気力効果小") ? morale / 2 + 50 : morale;
}

constexpr PilotWord kPilotWords[] = {
    {u"気力", MoraleWord},
    {u"耐久", [](Pilot& p) { return static_cast<double>(p.Defense()); }},
    {u"ＬＶ", [](Pilot& p) { return static_cast<double>(p.Level()); }},
    {u"経験", [](Pilot& p) { return static_cast<double>(p.Exp()); }},
    {u"ＳＰ", [](Pilot& p) { return static_cast<double>(p.SP()); }},
    {u"霊力", [](Pilot& p) { return static_cast<double>(p.Plana()); }},
    {u"格闘", [](Pilot& p) { return static_cast<double>(p.Infight); }},
    {u"射撃", [](Pilot& p) { return static_cast<double>(p.Shooting); }},
    {u"命中", [](Pilot& p) { return static_cast<double>(p.Hit); }},
    {u"回避", [](Pilot& p) { return static_cast<double>(p.Dodge); }},
    {u"技量", [](Pilot& p) { return static_cast<double>(p.Technique); }},
    {u"反応", [](Pilot& p) { return static_cast<double>(p.Intuition); }},
};

struct UnitWord {
    TextView name;
    double (*read)(Unit& unit);
};

constexpr UnitWord kUnitWords[] = {
    {u"最大ＨＰ", [](Unit& u) { return static_cast<double>(u.MaxHP()); }},
    {u"現在ＨＰ", [](Unit& u) { return static_cast<double>(u.HP()); }},
    {u"最大ＥＮ", [](Unit& u) { return static_cast<double>(u.MaxEN()); }},
    {u"現在ＥＮ", [](Unit& u) { return static_cast<double>(u.EN()); }},
    {u"移動力", [](Unit& u) { return static_cast<double>(u.Speed()); }},
    {u"装甲", [](Unit& u) { return static_cast<double>(u.Armor()); }},
    {u"運動性", [](Unit& u) { return static_cast<double>(u.Mobility()); }},
};

class UnitFormulaWords final : public Script::FormulaVariablePort {
public:
    Value Read(TextView name) override {
        // With no attacker set the name falls through to the tables, which do not hold it, and
        // reads as empty.
        if (name == u"攻撃側ユニットＩＤ" && BCVariable::AttackerUnit) {
            return Value::String(BCVariable::AttackerUnit->ID);
        }
        if (name == u"防御側ユニットＩＤ" && BCVariable::DefenderUnit) {
            return Value::String(BCVariable::DefenderUnit->ID);
        }
        Unit* const me = BCVariable::MeUnit;
        if (me == nullptr) return {};
        for (const PilotWord& word : kPilotWords) {
            if (word.name != name) continue;
            // Asked only for a pilot's word, so that the unit's own words need no pilot aboard.
            Pilot* const pilot = me->MainPilot();
            // A pilot's word ends the search here even when there is no pilot.
            return pilot != nullptr ? Value::Number(word.read(*pilot)) : Value{};
        }
        for (const UnitWord& word : kUnitWords) {
            if (word.name == name) return Value::Number(word.read(*me));
        }
        return {};
    }
};

}  // namespace

void InstallUnitFormulaWords() {
    // Static, so the address handed over stays valid after this function returns.
    static UnitFormulaWords words;
    BCVariable::SetUnitWords(&words);
}

}  // namespace qel
