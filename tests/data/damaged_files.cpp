// Every definition file, however cut off or scrambled, loads or stops with a report.
#include <gtest/gtest.h>

#include <random>

#include "data/alias_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

// Commas inside quotes, nested =, <c>, (s) and the === divider are packed together so that cuts
// fall in the middle of each construct.
constexpr TextView kUnits =
    u"ガンダム, がんだむ\nガンダム, 汎用, (2), 2\n陸, 5, M, 3000, 120\n特殊能力\nバリアLv2, 盾=\"a, b\" <c> (d)\n"
    u"3000, 150, 800, 70\nBABB, Gundam.bmp\nビームライフル, 1400 1, 4, +10, 8, -, -, AABA, +5, B <c> (s)\n"
    u"===\n修理装置, 回復Lv1 付加=バリアLv2=x \"召喚=X\", 1, 3, -, -, -\n\n"
    u"ザク\nザク, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力, A, B\n1, 1, 1, 1\nAAAA, z.bmp\n";
constexpr TextView kPilots =
    u"アムロ\nアムロ・レイ, あむろ, 男性, 主人公, AABA, 150\n特殊能力\n先手必勝 x, 1, ニュータイプLv1, 1, Lv2, 10\n"
    u"150, 160, 170, 180, 190, 200, 普通\nＳＰ, 50, 集中=5, 1, 必中\nAmuro.bmp, Amuro.mid\n===\nX=\"a, b\"\n===\n"
    u"銃, 900, 1, 2, 0, -, 5, -, AAAA, 0, B\n===\n修理, 回復Lv1, 1, 1, 0, 0, -\n";
constexpr TextView kSpeakers = u"X\nY, x.bmp\nZ\nＺ, z.bmp\n";
constexpr TextView kAliases = u"A\nBLv+1=p q <c> (s)\nCLv*2\n\nD\nE\n";

/// Loads every kind from the text; true when it loaded, false when it stopped with a report.
void LoadAll(TextView text) {
    data_tests::Warnings warnings;
    // Only DataFault is caught, so another kind of exception fails the test. Each loader has its
    // own attempt, and one that stops does not keep the next from running.
    const auto attempt = [&](auto&& load) {
        try {
            load();
        } catch (const DataFault& fault) {
            EXPECT_GE(fault.problem().lineNumber, 0);
        }
    };
    // Temporary lists keep one text's records from reaching the next. Each loader also gets the
    // texts written for the other kinds.
    attempt([&] { AliasDataList{}.LoadText(u"alias.txt", Text{text}, warnings); });
    attempt([&] { UnitDataList{}.LoadText(u"unit.txt", Text{text}, warnings); });
    attempt([&] { PilotDataList{}.LoadText(u"pilot.txt", Text{text}, warnings); });
    attempt([&] { NonPilotDataList{}.LoadText(u"non_pilot.txt", Text{text}, warnings); });
}

TEST(DamagedFiles, EveryCutLoadsOrStopsWithAReport) {
    for (const TextView file : {kUnits, kPilots, kSpeakers, kAliases}) {
        // The bound is inclusive: cut 0 gives the empty text and the last cut the whole file.
        for (std::size_t cut = 0; cut <= file.size(); ++cut) LoadAll(file.substr(0, cut));
    }
}

TEST(DamagedFiles, ScrambledLinesAndCharactersLoadOrStopWithAReport) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 dice{20261228};
    const Text all = Concat(kUnits, u"\n\n", kPilots);
    // The lines are views into all, which must stay alive and unchanged while they are shuffled.
    std::vector<TextView> lines = SplitLines(all);
    constexpr char16_t kNoise[] = {u',', u'"', u'(', u')', u'<', u'>', u'=', u' ', u'_', u'L', u'v', u'9', u'-', u'\n'};
    for (int round = 0; round < 300; ++round) {
        std::shuffle(lines.begin(), lines.end(), dice);
        // The number of lines kept cycles from one to all of them: with 10 lines, round 0 keeps 1,
        // round 9 keeps 10 and round 10 keeps 1 again.
        Text text = Join(std::vector<TextView>(lines.begin(), lines.begin() + 1 + round % lines.size()), u"\n");
        // A single blank line joins to an empty text, and the size check then prevents a remainder
        // by zero. Overwriting can also add a line break or remove one, which splits or merges
        // lines.
        for (int change = 0; change < 6 && !text.empty(); ++change) {
            text[dice() % text.size()] = kNoise[dice() % std::size(kNoise)];
        }
        LoadAll(text);
    }
}

}  // namespace
}  // namespace qel
