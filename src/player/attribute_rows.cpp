// Reading a class string attribute by attribute, naming each, and the area a weapon or ability
// reaches, for the weapon and ability lists.
#include "player/attribute_rows.h"

#include <algorithm>

#include "base/general_lib.h"
#include "base/kana.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "status/attribute_names.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

bool IsLevelCharacter(char16_t c) { return IsDigit(c) || c == u'.' || c == u'-'; }

// Reads the level that may follow the attribute ending at `last` (1-based), and leaves `last` on
// the level's last character.
void ReadLevel(TextView classes, int& last, WrittenAttribute& attribute) {
    const int length = Length(classes);
    if (last >= length || classes[static_cast<std::size_t>(last)] != u'L') return;
    attribute.hasLevel = true;
    ++last;
    while (last < length && IsLevelCharacter(classes[static_cast<std::size_t>(last)])) {
        attribute.level += classes[static_cast<std::size_t>(last)];
        ++last;
    }
}

// What the range display needs to know of a weapon or an ability alike.
struct Reach {
    Unit& unit;
    int index;
    bool isAbility;

    bool Has(TextView attribute) const {
        return isAbility ? unit.IsAbilityClassifiedAs(index, attribute) : unit.IsWeaponClassifiedAs(index, attribute);
    }
    double Level(TextView attribute) const {
        return isAbility ? unit.AbilityLevel(index, attribute) : unit.WeaponLevel(index, attribute);
    }
    int MinRange() const { return isAbility ? unit.AbilityMinRange(index) : unit.Weapon(index).MinRange; }
    int MaxRange() const { return isAbility ? unit.AbilityMaxRange(index) : unit.WeaponMaxRange(index); }
    // A weapon is aimed at the unit's enemies; an ability may reach anyone.
    Text Party() const { return isAbility ? Text{u"すべて"} : Concat(ToWord(unit.Party()), u"の敵"); }
};

}  // namespace

std::vector<WrittenAttribute> ReadAttributes(TextView classes) {
    std::vector<WrittenAttribute> attributes;
    const int length = Length(classes);
    for (int i = 1; i <= length;) {
        int last = i;
        const TextView bundle = GetClassBundle(classes, last);
        if (bundle == u"|") break;
        WrittenAttribute attribute{Text{bundle}};
        // A map attribute is named by the character after its Ｍ.
        if (!bundle.empty() && bundle.back() == u'Ｍ' && last < length) {
            attribute.code += classes[static_cast<std::size_t>(last)];
            ++last;
        }
        ReadLevel(classes, last, attribute);
        if (!attribute.code.empty()) attributes.push_back(std::move(attribute));
        i = std::max(last, i) + 1;
    }
    return attributes;
}

std::vector<AttributeRow> AttributeRows(Unit& unit, int index, bool isAbility) {
    const Text& classes = isAbility ? unit.Ability(index).Class : unit.WeaponClass(index);
    std::vector<AttributeRow> rows;
    for (const WrittenAttribute& attribute : ReadAttributes(classes)) {
        const Text name = Help::AttributeName(&unit, attribute.code, isAbility);
        if (name.empty()) continue;
        const Text code = attribute.CodeWithLevel();
        Text text = Concat(RightPaddedString(code, 8), name);
        if (attribute.hasLevel) text += Concat(u"レベル", ToFullWidth(attribute.level));
        rows.push_back({std::move(text), code});
    }
    if (!Map::MapFileName.empty() && Map::IsInside(unit.X, unit.Y)) rows.push_back({Text{kRangeRow}, Text{}});
    return rows;
}

void MarkRangeArea(Unit& unit, int index, bool isAbility) {
    const Reach reach{unit, index, isAbility};
    const int x = unit.X;
    const int y = unit.Y;
    const int min = reach.MinRange();
    const int max = reach.MaxRange();
    if ((max == 1 || reach.Has(u"Ｐ")) && !reach.Has(u"Ｑ")) {
        Map::AreaInMoveAction(unit, max, reach.Party());
    } else if (reach.Has(u"Ｍ直")) {
        Map::AreaInCross(x, y, min, max);
    } else if (reach.Has(u"Ｍ拡")) {
        Map::AreaInWideCross(x, y, min, max);
    } else if (reach.Has(u"Ｍ扇")) {
        Map::AreaInSectorCross(x, y, min, max, RoundToInt(reach.Level(u"Ｍ扇")));
    } else if (!isAbility && (reach.Has(u"Ｍ全") || reach.Has(u"Ｍ線"))) {
        Map::AreaInRange(x, y, max, min, u"すべて");
    } else if (reach.Has(u"Ｍ投")) {
        const double level = reach.Level(u"Ｍ投");
        Map::AreaInRange(x, y, RoundToInt(max + level), RoundToInt(std::max(min - level, 1.0)), u"すべて");
    } else if (reach.Has(u"Ｍ移")) {
        Map::AreaInReachablePoint(unit, max);
    } else {
        Map::AreaInRange(x, y, max, min, reach.Party());
    }
}

}  // namespace qel::Commands
