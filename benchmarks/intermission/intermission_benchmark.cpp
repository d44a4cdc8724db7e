// The intermission with a large army: how fast its lists open, and whether a long campaign keeps
// its memory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/list_steps.h"
#include "harness/playthrough.h"
#include "harness/target.h"
#include "intermission/intermission.h"
#include "intermission/intermission_fixture.h"
#include "intermission/item_exchange.h"
#include "intermission/status_lists.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/fonts.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr int kUnits = 500;
constexpr int kItems = 1000;
constexpr std::int64_t kMegabyte = 1 << 20;

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The player cancels each list as soon as it is shown.
class CancelEachList final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.window != nullptr && IsListQuestion(question)) {
            Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        }
    }
};

void PrepareArmy() {
    StartOffscreen();
    Quiet quiet;
    Qel::UnitDefList().LoadText(u"unit.txt", Text{intermission_tests::kUnits}, quiet);
    Qel::PilotDefList().LoadText(u"pilot.txt", Text{intermission_tests::kPilots}, quiet);
    Qel::ItemDefList().LoadText(u"item.txt", Text{intermission_tests::kItems}, quiet);
    GUI::SetupMainForm();
    // By the time of an intermission the program has long shown text, so the font database that
    // the first measured string loads, once a process, is not charged to the first list.
    [[maybe_unused]] const int width = TextWidth(GUI::MainPicture(0).font, u"兵");
    Map::MapFileName.clear();
    for (int n = 0; n < kUnits; ++n) {
        Unit& unit = *Units::Add(n % 2 == 0 ? u"量産機" : u"飛行機", n % 10, Side::Ally);
        Pilots::Add(n % 2 == 0 ? u"新兵" : u"古兵", 1 + n % 30, Side::Ally, Concat(u"兵", n))->Ride(unit);
        unit.Status = UnitStatus::Waiting;
    }
    for (int n = 0; n < kItems; ++n) {
        Item* item = Items::Add(u"ブースター");
        if (n < kUnits) Units::At(n + 1).AddItem(*item);
    }
    Qel::Money = 5'000'000;
}

void Prepared() { [[maybe_unused]] static const bool prepared = (PrepareArmy(), true); }

/// The upgrade list of the whole army, from its opening to the cancel.
void UpgradeListOpens(benchmark::State& state) {
    SetTarget(state, 30ms);
    Prepared();
    CancelEachList player;
    SetAnswerer(&player);
    for (auto _ : state) InterMission::RankUpCommand();
    SetAnswerer(nullptr);
}
BENCHMARK(UpgradeListOpens)->Unit(benchmark::kMillisecond);

/// The first list takes a row: the pilot exchange's first pilot, or the item exchange's first unit.
class ChooseThenCancel final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.window == nullptr || !IsListQuestion(question)) return;
        if (chosen_) {
            Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        } else {
            ChooseListRow(*question.window, 2);
        }
        chosen_ = !chosen_;
    }

private:
    bool chosen_ = false;
};

template <typename Screen>
void TimeScreen(benchmark::State& state, Answerer& player, Screen screen) {
    SetTarget(state, 30ms);
    Prepared();
    SetAnswerer(&player);
    for (auto _ : state) screen();
    SetAnswerer(nullptr);
}

/// The pilots of the whole army.
void PilotListOpens(benchmark::State& state) {
    CancelEachList player;
    TimeScreen(state, player, [] { InterMission::ExchangeUnitCommand(); });
}
BENCHMARK(PilotListOpens)->Unit(benchmark::kMillisecond);

/// The units one pilot may board, after the pilot list that leads there: a target for both lists.
void BoardingListOpens(benchmark::State& state) {
    ChooseThenCancel player;
    TimeScreen(state, player, [] { InterMission::ExchangeUnitCommand(); });
}
BENCHMARK(BoardingListOpens)->Unit(benchmark::kMillisecond);

/// The units of the item exchange.
void ItemUnitListOpens(benchmark::State& state) {
    CancelEachList player;
    TimeScreen(state, player, [] { InterMission::ExchangeItemCommand(); });
}
BENCHMARK(ItemUnitListOpens)->Unit(benchmark::kMillisecond);

/// The items that fit one unit's slot, counted over the whole stock.
void ItemChoiceOpens(benchmark::State& state) {
    CancelEachList player;
    TimeScreen(state, player, [] { InterMission::EquipSlot(Units::At(1), nullptr, u"強化パーツ"); });
}
BENCHMARK(ItemChoiceOpens)->Unit(benchmark::kMillisecond);

/// The units that may change form.
void FormUnitListOpens(benchmark::State& state) {
    CancelEachList player;
    TimeScreen(state, player, [] { InterMission::ExchangeFormCommand(); });
}
BENCHMARK(FormUnitListOpens)->Unit(benchmark::kMillisecond);

/// The unit status screen's layout of the whole army on a blank map.
void UnitStatusLayout(benchmark::State& state) {
    SetTarget(state, 30ms);
    Prepared();
    for (auto _ : state) {
        Event::MakeUnitList(u"ＨＰ");
        state.PauseTiming();
        for (Unit* unit : Units::Snapshot()) {
            unit->Status = UnitStatus::Waiting;
            if (unit->IsConditionSatisfied(u"非操作")) unit->DeleteCondition0(u"非操作");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(UnitStatusLayout)->Unit(benchmark::kMillisecond);

/// The pilot status screen's first layout, which seats every listed pilot in a unit of its own.
void PilotStatusLayout(benchmark::State& state) {
    SetTarget(state, 30ms);
    Prepared();
    for (auto _ : state) Event::MakePilotList(u"レベル");
}
BENCHMARK(PilotStatusLayout)->Unit(benchmark::kMillisecond)->Iterations(1);

std::int64_t ResidentBytes() {
    std::ifstream statm{"/proc/self/statm"};
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr int kStages = 50;
/// From this stage on, what the program holds should no longer grow.
constexpr int kSettled = 10;

/// Fifty stages, each played to its end, with the upgrade list and the next stage chosen in each
/// intermission between them.
void FiftyStagesKeepMemoryFlat(benchmark::State& state) {
    using namespace intermission_tests;
    std::int64_t settled = 0;
    std::int64_t last = 0;
    for (auto _ : state) {
        std::vector<ScenarioFile> files = Campaign(u"Global 次ステージ\nSet 次ステージ stage.eve\n");
        files[2].content +=
            u"\n敵兵(ザコ)\n敵兵, てきへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n"
            u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nenemy.bmp, -\n";
        files.push_back({u"scenario\\stage.eve",
                         u"プロローグ:\nChangeMap \"\"\nLaunch 新兵 2 2\nCreate 敵 量産機 0 敵兵(ザコ) 1 8 8\nExit\n"
                         u"スタート:\nExit\n"
                         u"マップコマンド 勝利:\nContinue stage.eve\n"});
        Playthrough game{files};
        std::vector<Answer> steps;
        for (int stage = 1; stage <= kStages; ++stage) {
            steps.push_back(Check("the memory", [stage, &settled, &last] {
                if (stage == kSettled) settled = ResidentBytes();
                last = ResidentBytes();
            }));
            for (Answer& step : std::vector<Answer>{Choose(u"機体改造"), CancelList(), Choose(u"次のステージへ"),
                                                    Confirm(), OpenMapMenu(), ChooseMenuItem(u"勝利")}) {
                steps.push_back(std::move(step));
            }
        }
        steps.push_back(Choose(u"Qelを終了"));
        steps.push_back(Confirm());
        game.Play(u"scenario\\start.eve", steps);
    }
    state.counters["growth_bytes"] = static_cast<double>(last - settled);
    state.counters["settled_rss_bytes"] = static_cast<double>(settled);
    state.counters["target_bytes"] = 4.0 * kMegabyte;
}
BENCHMARK(FiftyStagesKeepMemoryFlat)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qel
