// A small army to take into the intermission: two units, two pilots and an item, defined in the
// scenario's data.
#pragma once

#include <vector>

#include "base/text.h"
#include "harness/menu_steps.h"
#include "harness/playthrough.h"

namespace qel::intermission_tests {
inline constexpr TextView kUnits =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 5, L, 1000, 100\n特殊能力なし\n"
    u"1800, 120, 500, 70\nAAAA, plane.bmp\n";

inline constexpr TextView kPilots =
    u"新兵\n新兵, しんぺい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrookie.bmp, -\n"
    u"\n"
    u"古兵\n古兵, こへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n120, 110, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nveteran.bmp, -\n";

inline constexpr TextView kItems = u"ブースター\nブースター, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n";

/// A stage whose prologue brings the army, the item and the lines given, then ends with Continue.
inline std::vector<ScenarioFile> Campaign(TextView prologue) {
    const Text script = Concat(u"プロローグ:\n", u"Create 味方 量産機 0 新兵 1 3 3\n",
                               u"Create 味方 飛行機 0 古兵 3 4 3\n", u"Item ブースター\n", prologue, u"Continue\n");
    return {{u"scenario\\start.eve", script},
            {u"scenario\\Data\\unit.txt", Text{kUnits}},
            {u"scenario\\Data\\pilot.txt", Text{kPilots}},
            {u"scenario\\Data\\item.txt", Text{kItems}}};
}

}  // namespace qel::intermission_tests
