// The definitions most stage benchmarks stand on: a mass-produced unit, the soldier who flies it
// and plain ground, loaded with no word of their warnings.
#pragma once

#include "base/text.h"

namespace qel {

// A hovering unit that mends itself and hits harder, armed with a rifle and a sabre.
inline constexpr TextView kMassUnit =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ＨＰ回復Lv1, 格闘強化Lv1, 射撃強化Lv1, ホバー移動\n2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n";
inline constexpr TextView kSoldierPilot =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"120, 120, 120, 120, 120, 120, 普通\nＳＰ, 40\nsoldier.bmp, -\n";
inline constexpr TextView kPlainTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

// Replaces the unit, pilot and terrain definitions with these texts.
void LoadStageDefinitions(TextView units, TextView pilots, TextView terrains);

}  // namespace qel
