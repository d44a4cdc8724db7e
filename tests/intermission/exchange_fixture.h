// An army for the exchange screens: one-seat units, a unit with hands, shoulders, a hard point and
// two item slots, a unit with interchangeable forms, and items of every kind of slot.
#pragma once

#include <vector>

#include "base/text.h"
#include "harness/list_steps.h"
#include "harness/menu_steps.h"
#include "harness/playthrough.h"
#include "shell/list_box.h"

namespace qel::intermission_tests {

inline constexpr TextView kExchangeUnits =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 5, L, 1000, 100\n特殊能力なし\n"
    u"1800, 120, 500, 70\nAAAA, plane.bmp\n"
    u"\n"
    u"装備機\n装備機, そうびき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n装備個所=腕 肩, ハードポイント=ミサイル\n"
    u"3000, 100, 800, 60\nAAAA, equip.bmp\n"
    u"\n"
    u"陸戦型\n換装機, かんそうき, 汎用, 1, 1\n陸, 4, M, 1000, 100\n特殊能力\n換装=空戦型\n"
    u"1500, 100, 700, 60\nAAAA, land.bmp\n"
    u"\n"
    u"空戦型\n換装機, かんそうき, 汎用, 1, 1\n空, 6, M, 1000, 100\n特殊能力\n換装=陸戦型\n"
    u"1200, 150, 500, 80\nAAAA, air.bmp\n";

inline constexpr TextView kExchangePilots =
    u"新兵\n新兵, しんぺい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrookie.bmp, -\n"
    u"\n"
    u"古兵\n古兵, こへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n120, 110, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nveteran.bmp, -\n"
    u"\n"
    u"整備士\n整備士, せいびし, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nmechanic.bmp, -\n"
    u"\n"
    u"操縦士\n操縦士, そうじゅうし, 女性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\npilot.bmp, -\n"
    u"\n"
    u"砲手\n砲手, ほうしゅ, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\ngunner.bmp, -\n"
    u"\n"
    u"補佐\n補佐, ほさ, 女性, 汎用(サポート), AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\naide.bmp, -\n";

inline constexpr TextView kExchangeItems =
    u"ブースター\nブースター, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"大型タンク\n大型タンク, 汎用, 強化パーツ\n特殊能力, 大型アイテムLv1\n0, 0, 0, 0, 0\n"
    u"\n"
    u"大剣\n大剣, 汎用, 両手\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"肩盾\n肩盾, 汎用, 肩\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"呪砲\n呪砲, 汎用, 両肩\n特殊能力, 呪い\n0, 0, 0, 0, 0\n"
    u"\n"
    u"装甲板\n装甲板, 汎用, 体\n特殊能力なし\n0, 0, 0, 0, 0\n";

/// The army: 量産機 with 新兵, 飛行機 with 古兵, 装備機 with 整備士 and 陸戦型 with 操縦士, then
/// the lines given, and on to the intermission.
inline std::vector<ScenarioFile> ExchangeCampaign(TextView prologue, TextView moreUnits = {}) {
    const Text script =
        Concat(u"プロローグ:\n", u"Create 味方 量産機 0 新兵 1 3 3\n", u"Create 味方 飛行機 0 古兵 1 4 3\n",
               u"Create 味方 装備機 0 整備士 1 5 3\n", u"Create 味方 陸戦型 0 操縦士 1 6 3\n", prologue, u"Continue\n");
    return {{u"scenario\\start.eve", script},
            {u"scenario\\Data\\unit.txt", Concat(kExchangeUnits, moreUnits)},
            {u"scenario\\Data\\pilot.txt", Text{kExchangePilots}},
            {u"scenario\\Data\\item.txt", Text{kExchangeItems}}};
}

/// The row of the list shown now that holds `piece`; 0 when none does.
inline int RowWith(TextView piece) {
    const std::vector<Text>& rows = GUI::ListBoxRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (Contains(rows[i], piece)) return static_cast<int>(i) + 1;
    }
    return 0;
}

/// Chooses the first row of the list that holds `piece`.
inline Answer ChooseRowWith(TextView piece) {
    return Step("choose the row with " + ToUtf8(piece), [piece = Text{piece}](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        const int row = RowWith(piece);
        if (row == 0) {
            ADD_FAILURE() << "no row holds " << ToUtf8(piece);
            return Reply::NotMine;
        }
        ChooseListRow(*question.window, row);
        return Reply::Answered;
    });
}

inline std::vector<Answer> Steps(std::vector<std::vector<Answer>> parts) {
    std::vector<Answer> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

}  // namespace qel::intermission_tests
