// However a file is cut off or scrambled, its loader ends in a load or in a report of the record.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/battle_config.h"
#include "data/data_file.h"
#include "data/dialog_data.h"
#include "data/item_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "harness/printers.h"

namespace qel {
namespace {

// Damaged text may well draw warnings, and they say nothing about the outcome tested here, so they
// are dropped.
struct IgnoredWarnings : DataReporter {
    void Warn(const DataProblem&) override {}
};

// The lambdas capture nothing and so convert to plain function pointers; each looks up its list
// when called. The file name is also what a fault must report.
struct Loader {
    TextView fileName;
    void (*load)(TextView fileName, Text content, DataReporter& reporter);
    TextView sample;
};

const Loader kLoaders[] = {
    {u"sp.txt", [](TextView f, Text c, DataReporter& r) { Qel::SpecialPowerDefList().LoadText(f, std::move(c), r); },
     u"必中, ひっちゅう\n必中, 5, 自分, 攻撃, -, -, 必中, 特殊\nＨＰ回復Lv5 付加=バリアLv2=500 イベント=\"a "
     u"b\"\n解説\n\n"
     u"愛\n愛, x, 全味方, 即効, 技量, -\nスペシャルパワー=必中 [a b]\n解説\n"},
    {u"terrain.txt", [](TextView f, Text c, DataReporter& r) { Qel::TerrainList().LoadText(f, std::move(c), r); },
     u"0\n平地, plain\n陸, 1, 0, 0\n\n7\n基地, base\n陸, 1.5, 10, 5\nＨＰ回復Lv2, , 解説=\"a, b\"\n"},
    {u"battle.txt", [](TextView f, Text c, DataReporter& r) { Qel::BattleConfigList().LoadText(f, std::move(c), r); },
     u"命中率\n攻撃側補正 - 防御側補正\n\nダメージ\n1 _\n+ 2\n"},
    {u"item.txt", [](TextView f, Text c, DataReporter& r) { Qel::ItemDefList().LoadText(f, std::move(c), r); },
     u"剣\n剣, けん, 剣, 片手\n特殊能力\nバリアLv2, \"解説=a, b\"\n0, 100, 0, 0, 0\n"
     u"剣, 1000, 1, 2, +10, -, -, -, AAAA, +0, 格\n===\n修理, 回復Lv1, 1, 1, 0, 0, 回\n*help\n\n"
     u"盾\n盾, 盾, 盾\n特殊能力, 大型アイテム\n0, 0, 200, 0, 0\n"},
    {u"effect.txt", [](TextView f, Text c, DataReporter& r) { Qel::EffectList().LoadText(f, std::move(c), r); },
     u"汎用\n攻撃, 光\n回避(対ミドリ), 影\n\nアオイ\n格闘, a, b\n"},
    {u"pilot_dialog.txt", [](TextView f, Text c, DataReporter& r) { Qel::DialogList().LoadText(f, std::move(c), r); },
     u"アオイ  ミドリ\n格闘\nアオイ, 行くよ\nシステム, ……\n回避\n@赤, よし\n"},
};

/// A small, repeatable series, so that a failure can be replayed.
class Series {
public:
    // Gives a number from 0 to below - 1; below must be above 0, or the remainder divides by zero.
    // The state wraps round at 64 bits. The shift leaves the upper 31 bits, which vary better than
    // the low ones of such a series and fit an int.
    int Next(int below) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(below));
    }

private:
    std::uint64_t state_ = 12345;
};

// Makes one to four edits at random places. The loop ends early once the text is empty, because
// Next cannot choose a place among 0 characters.
Text Scrambled(TextView sample, Series& series) {
    Text text{sample};
    const int edits = 1 + series.Next(4);
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
        const auto at = static_cast<std::size_t>(series.Next(static_cast<int>(text.size())));
        switch (series.Next(4)) {
            case 0: text.erase(at, 1 + static_cast<std::size_t>(series.Next(8))); break;
            // The literal holds eight characters, most of them separators or marks the formats
            // use, so each index from 0 to 7 hits one of them.
            case 1: text.insert(at, 1, u",\n=\"(_ L"[series.Next(8)]); break;
            case 2:
                text.insert(at, text.substr(static_cast<std::size_t>(series.Next(static_cast<int>(text.size()))), 12));
                break;
            default: text.resize(at); break;
        }
    }
    return text;
}

// Passes when the load returns or throws a DataFault with the right file name and a line of at
// least 1. Another exception is not caught and fails the test. The content is passed on as a copy
// and can still be printed afterwards.
void ExpectLoadOrReport(const Loader& loader, const Text& content) {
    IgnoredWarnings reporter;
    try {
        loader.load(loader.fileName, content, reporter);
    } catch (const DataFault& fault) {
        EXPECT_EQ(fault.problem().fileName, loader.fileName);
        EXPECT_GE(fault.problem().lineNumber, 1) << ToUtf8(content);
    }
}

TEST(ScrambledFiles, EveryCutOfASampleLoadsOrIsReported) {
    Qel::NonPilotDefList().Add(u"アオイ");
    Qel::NonPilotDefList().Add(u"ミドリ");
    for (const Loader& loader : kLoaders) {
        // Runs from the empty text up to and including the whole sample, so a sample of n
        // characters is loaded n + 1 times.
        for (std::size_t cut = 0; cut <= loader.sample.size(); ++cut) {
            ExpectLoadOrReport(loader, Text{loader.sample.substr(0, cut)});
        }
    }
}

TEST(ScrambledFiles, ScrambledSamplesLoadOrAreReported) {
    Qel::NonPilotDefList().Add(u"アオイ");
    // One series runs through all samples, 300 rounds for each of the six. Changing a sample or
    // the order of the loaders changes the edits made after it.
    Series series;
    for (const Loader& loader : kLoaders) {
        for (int round = 0; round < 300; ++round) ExpectLoadOrReport(loader, Scrambled(loader.sample, series));
    }
}

}  // namespace
}  // namespace qel
