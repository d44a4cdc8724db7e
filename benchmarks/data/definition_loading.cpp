// Loading the definitions of a large scenario: units with weapons and features, and their pilots.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "harness/target.h"
#include "harness/temp_folder.h"

namespace qel {
namespace {

// Writes 17 lines for each unit, eight of them weapons, so 5000 units make 85,000 lines.
Text UnitFile(int count) {
    Text text;
    for (int i = 0; i < count; ++i) {
        text += Concat(u"機体", i, u", きたい\n機体", i, u", 汎用, 1, 4\n陸宇宙, 6, M, 5000, 150\n特殊能力\n");
        // The features mix levels, values, conditions and bare names. The quoted value holds a
        // comma, so splitting at commas alone would cut it in two.
        text += u"バリアLv2, ビーム吸収=ビーム, 盾=\"実弾, 格闘\" <条件>, 修理装置, 分身Lv1\n";
        text += u"ＥＮ回復Lv2, 阻止=実 (ニュータイプ), 合体技=機体 機体, 変形=機体 機体, 追加パイロット=誰\n";
        text += u"4500, 180, 1300, 95\nAABA, Unit.bmp\n";
        for (int w = 0; w < 8; ++w) {
            text += Concat(u"ビームライフル", w, u", 1500, 1, 5, +10, 8, -, 100, AABA, +10, B <条件> (技能)\n");
        }
        text += u"\n";
    }
    return text;
}

// Writes seven lines for each pilot, the blank one at the end included.
Text PilotFile(int count) {
    Text text;
    for (int i = 0; i < count; ++i) {
        text += Concat(u"人", i, u"\n人", i, u", ひと, 男性, 主人公, AABA, 150\n");
        text += u"特殊能力, ニュータイプLv1, 1, Lv2, 10, 底力Lv3, 5, 援護攻撃, 1\n";
        text += u"150, 160, 170, 180, 190, 200, 普通\nＳＰ, 50, 集中, 1, 必中=10, 5\nPilot.bmp, Pilot.mid\n\n";
    }
    return text;
}

struct Files {
    // The body runs after all members are constructed, so the folder is ready for both writes
    // whatever the order of the paths.
    explicit Files(int count) {
        unitPath = folder.Write(u"unit.txt", UnitFile(count));
        pilotPath = folder.Write(u"pilot.txt", PilotFile(count));
    }
    TempFolder folder;
    Text unitPath;
    Text pilotPath;
};

// Defines 集中 and 必中, the two powers that every generated pilot lists, before any pilot is loaded.
void DefinePowers() {
    struct Silent : DataReporter {
        void Warn(const DataProblem&) override {}
    } silent;
    Qel::SpecialPowerDefList().LoadText(u"sp.txt",
                                        u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
                                        u"必中, ひっちゅう\n必中, 20, 自分, ターン, -, -\n絶対命中\n説明\n",
                                        silent);
}

void LoadUnitsAndPilots(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The target grows in step with the count: 150 ms for 5000 and 300 ms for 10,000. Dividing by
    // 5000.0 keeps the fraction for counts in between.
    SetTarget(state, 150ms * (count / 5000.0));
    DefinePowers();
    const Files files{count};
    for (auto _ : state) {
        // Each pass fills new, empty lists of its own and leaves the engine's global ones alone,
        // so no pass meets entries from the one before.
        auto units = std::make_unique<UnitDataList>();
        auto pilots = std::make_unique<PilotDataList>();
        units->Load(files.unitPath);
        pilots->Load(files.pilotPath);
        benchmark::DoNotOptimize(units->Count() + pilots->Count());
        // The lists are torn down outside the measurement, as they are only at exit.
        state.PauseTiming();
        units.reset();
        pilots.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadUnitsAndPilots)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
