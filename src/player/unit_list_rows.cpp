// The rows of the unit list. Columns are counted in code-page bytes and never cut.
#include <algorithm>

#include "base/general_lib.h"
#include "base/kana.h"
#include "data/special_power.h"
#include "player/unit_list.h"
#include "rules/shot.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// The unit's own condition hides it on whichever side it fights. The option of the same name
// covers just Enemy and Neutral, and there a unit must carry 識別済み to get a row.
bool IsListed(Unit& unit, Side side) {
    if (unit.Party0() != side || !IsOnMapOrStored(unit)) return false;
    if (unit.IsConditionSatisfied(u"ユニット情報隠蔽")) return false;
    if ((side == Side::Enemy || side == Side::Neutral) && Expression::IsOptionDefined(u"ユニット情報隠蔽"))
        return unit.IsConditionSatisfied(u"識別済み");
    return true;
}

Text RightAligned(int number, int width) { return LeftPaddedString(ToText(number), width); }

// The powers the pilot can pay for now, by their short names.
Text AffordablePowers(Pilot& pilot) {
    Text powers;
    const int sp = pilot.SP();
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        const Text name = pilot.SpecialPower(i);
        if (pilot.SpecialPowerCost(name) > sp) continue;
        // A power that the definition list does not hold is left out of the text.
        if (const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name)) powers += power->ShortName;
    }
    return powers;
}

Text PilotRowText(Pilot* pilot) {
    // A blank of 35 columns, as wide as the name, level, SP and gap of a filled row.
    if (pilot == nullptr) return RightPaddedString(u"", 21 + 3 + 9 + 2);
    const Text sp = Concat(pilot->SP(), u"/", pilot->MaxSP());
    return Concat(RightPaddedString(pilot->Nickname(), 21), RightAligned(pilot->Level(), 3), LeftPaddedString(sp, 9),
                  u"  ", AffordablePowers(*pilot));
}

// 33 + 3 + 1 makes 37 columns, the width of UnitAndPilotRowText, so HPAndENText starts at the same
// column after either.
Text LifeSizeRowText(Unit& unit, Pilot* pilot) {
    const Text level = pilot != nullptr ? ToText(pilot->Level()) : Text{};
    return Concat(RightPaddedString(unit.Nickname0(), 33), LeftPaddedString(level, 3), u" ");
}

// Padding the running text, not each piece, lets a long unit name use up the pilot's columns: a
// name of 25 and a pilot of 8 make 33, and the level still starts after column 34.
Text UnitAndPilotRowText(Unit& unit, Pilot* pilot) {
    const bool absent = pilot == nullptr || pilot->Nickname0() == u"パイロット不在";
    Text text = RightPaddedString(unit.Nickname0(), 23);
    if (!absent) text += pilot->Nickname();
    text = RightPaddedString(text, 34);
    if (!absent) text += RightAligned(pilot->Level(), 2);
    return RightPaddedString(text, 37);
}

Text HPAndENText(Unit& unit) {
    if (unit.IsConditionSatisfied(u"データ不明")) return Text{u"????\?/????\? ??\?/???"};
    return Concat(RightAligned(unit.HP(), 5), u"/", RightAligned(unit.MaxHP(), 5), u" ", RightAligned(unit.EN(), 3),
                  u"/", RightAligned(unit.MaxEN(), 3));
}

// Sets pilotForm for a dummy unit and never clears it, so one such unit decides the caption,
// heading and options of the whole list.
Text RowText(Unit& unit, bool& pilotForm) {
    Pilot* pilot = CommanderOf(unit);
    Text text;
    if (unit.IsFeatureAvailable(u"ダミーユニット")) {
        text = PilotRowText(pilot);
        pilotForm = true;
    } else if (Expression::IsOptionDefined(u"等身大基準")) {
        text = LifeSizeRowText(unit, pilot) + HPAndENText(unit);
    } else {
        text = UnitAndPilotRowText(unit, pilot) + HPAndENText(unit);
    }
    if (unit.Action() == 0) text += u"済";
    if (unit.Status == UnitStatus::Stored) text += u"格";
    return text;
}

bool IsTextKey(UnitSortKey key) { return key == UnitSortKey::UnitName || key == UnitSortKey::PilotName; }

// Fills either reading or number and leaves the other as an earlier key set it. IsTextKey must
// agree with this switch, since the sort compares just the field it names.
void SetSortValue(UnitListRow& row, UnitSortKey key) {
    Unit& unit = *row.unit;
    Pilot* pilot = CommanderOf(unit);
    switch (key) {
        case UnitSortKey::UnitName: row.reading = unit.KanaName(); break;
        case UnitSortKey::PilotName: row.reading = pilot != nullptr ? pilot->KanaName() : Text{}; break;
        // Level counts before experience while experience stays under 500: level 12 with 340 gives
        // 6340, below level 13 with 0 at 6500.
        case UnitSortKey::Level: row.number = pilot != nullptr ? 500.0 * pilot->Level() + pilot->Exp() : 0; break;
        case UnitSortKey::HP: row.number = unit.HP(); break;
        case UnitSortKey::EN: row.number = unit.EN(); break;
        // Current SP, the most first, like the other figures.
        case UnitSortKey::SP: row.number = pilot != nullptr ? pilot->SP() : 0; break;
    }
}

}  // namespace

void SetSortValues(UnitListRows& list, UnitSortKey key) {
    // Row 0 has no unit, and SetSortValue dereferences the pointer.
    for (std::size_t i = 1; i < list.rows.size(); ++i) SetSortValue(list.rows[i], key);
}

UnitListRows CollectUnitListRows(Side side, UnitSortKey key) {
    UnitListRows list;
    // The options row goes in even when no unit is listed, so the list is never empty.
    list.rows.push_back({Text{kOptionsRow}, nullptr});
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (!IsListed(unit, side)) continue;
        list.rows.push_back({RowText(unit, list.pilotForm), &unit});
    }
    SetSortValues(list, key);
    return list;
}

void SortUnitListRows(std::vector<UnitListRow>& rows, UnitSortKey key) {
    const bool byText = IsTextKey(key);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            // Strict comparisons leave a sorted list untouched. With A 5, B 5, C 9 the first pass
            // swaps A and C, giving C, B, A.
            const bool better =
                byText ? CompareNames(rows[j].reading, rows[best].reading) < 0 : rows[j].number > rows[best].number;
            if (better) best = j;
        }
        if (best == i) continue;
        std::swap(rows[i], rows[best]);
    }
}

Text UnitListCaption(Side side, bool pilotForm) {
    return Concat(ToWord(side), pilotForm ? u"パイロット一覧" : u"ユニット一覧");
}

Text UnitListHeading(bool pilotForm) {
    if (pilotForm) {
        // The text before the last term fills 29 + 4 + 2 = 35 columns when the SP term fits in 4,
        // which puts that term above the powers in PilotRowText.
        return Concat(u"パイロット名       レベル    ", RightPaddedString(Expression::Term(u"ＳＰ"), 4), u"  ",
                      Expression::Term(u"スペシャルパワー"));
    }
    // Must test the same option as RowText, or the heading would not fit the rows.
    const TextView columns = Expression::IsOptionDefined(u"等身大基準") ? u"ユニット名                        Lv     "
                                                                        : u"ユニット               パイロット Lv     ";
    return Concat(columns, RightPaddedString(Expression::Term(u"ＨＰ"), 8), Expression::Term(u"ＥＮ"));
}

std::vector<UnitListOption> UnitListOptions(bool pilotForm) {
    std::vector<UnitListOption> options;
    // A set side is what UnitListCommand checks first; it then keeps the current key and ignores
    // the one here. An SP sort can thus carry over to a list that does not offer it.
    for (Side side : {Side::Ally, Side::Npc, Side::Enemy, Side::Neutral})
        options.push_back({Concat(ToWord(side), u"一覧"), side});
    const auto sortBy = [&options](TextView name, UnitSortKey key) {
        // The empty side marks this row as a change of sort key.
        options.push_back({Concat(name, u"で並べ替え"), std::nullopt, key});
    };
    const Text hp = Expression::Term(u"ＨＰ");
    const Text en = Expression::Term(u"ＥＮ");
    if (pilotForm) {
        sortBy(u"パイロット名称", UnitSortKey::PilotName);
        sortBy(u"レベル", UnitSortKey::Level);
        sortBy(Expression::Term(u"ＳＰ"), UnitSortKey::SP);
    } else if (Expression::IsOptionDefined(u"等身大基準")) {
        sortBy(u"名称", UnitSortKey::UnitName);
        sortBy(u"レベル", UnitSortKey::Level);
        sortBy(hp, UnitSortKey::HP);
        sortBy(en, UnitSortKey::EN);
    } else {
        sortBy(hp, UnitSortKey::HP);
        sortBy(en, UnitSortKey::EN);
        sortBy(u"パイロットレベル", UnitSortKey::Level);
        sortBy(u"ユニット名称", UnitSortKey::UnitName);
        sortBy(u"パイロット名称", UnitSortKey::PilotName);
    }
    return options;
}

}  // namespace qel::Commands
