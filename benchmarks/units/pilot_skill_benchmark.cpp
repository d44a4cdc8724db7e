/*
 * Times the questions that rules ask about a pilot's skills: whether one is there, and at what
 * level, for skills that are present, absent or raised by the unit. The benchmarks share one
 * crewed unit, built at first use and kept for the process. Each passes its question to a common
 * loop, which also reports the allocations made while it ran, against an expected count of zero.
 */
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/allocations.h"
#include "harness/target.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

struct Silent : DataReporter {
    void Warn(const DataProblem&) override {}
};

constexpr TextView kUnits =
    u"ジム\nジム, じむ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gm.bmp\n";

/// A pilot with a dozen skills in command of a unit with conditions, so that every question also
/// looks at what the unit grants.
struct Cockpit {
    // Set from the roster's answer in the constructor; nothing here frees it.
    Pilot* pilot = nullptr;

    Cockpit() {
        Silent silent;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, silent);
        // The pilot's data is filled in directly rather than parsed from text, and is complete
        // before the roster creates a pilot from it.
        PilotData& data = Qel::PilotDefList().Add(u"ケン");
        data.Name = u"ケン";
        data.SP = 40;
        data.Adaption = u"AAAA";
        for (TextView skill : {u"底力", u"切り払い", u"見切り", u"援護攻撃", u"援護防御", u"指揮", u"階級", u"超反応",
                               u"闘争本能", u"気力上限", u"ＳＰ消費減少", u"格闘ＵＰ"}) {
            data.AddSkill(skill, 2, {}, 1);
        }
        pilot = Pilots::Add(u"ケン", 30, Side::Ally);
        Unit& unit = *Units::Add(u"ジム", 0, Side::Ally);
        // The link is made by hand in both directions: the pilot points to the unit, and the unit
        // lists the pilot.
        pilot->Unit = &unit;
        unit.AddPilot(*pilot);
        unit.AddCondition(u"毒", 3);
        // Named after the skill 底力, which the pilot has at level 2; this is the condition behind
        // the raised-level benchmark.
        unit.AddCondition(u"底力強化", 3, 1);
        unit.AddCondition(u"ＥＮ回復付加", -1, 10);
        // Last, so that the pilot is recomputed with the skills, the unit and its conditions all
        // in place.
        pilot->Update();
    }
};

Cockpit& TheCockpit() {
    static Cockpit cockpit;
    return cockpit;
}

template <class Query>
void MeasureQuery(benchmark::State& state, Query query) {
    // Fetched before the allocation count is taken; otherwise the first benchmark to run would be
    // charged for building the cockpit.
    Pilot& pilot = *TheCockpit().pilot;
    SetTarget(state, 20ns);
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(query(pilot));
    ReportAllocations(state, before, 0);
}

void BM_PilotHasSkill(benchmark::State& state) {
    MeasureQuery(state, [](const Pilot& pilot) { return pilot.IsSkillAvailable(u"見切り"); });
}
void BM_PilotLacksSkill(benchmark::State& state) {
    // Not among the twelve skills added above, so this times a question that finds nothing.
    MeasureQuery(state, [](const Pilot& pilot) { return pilot.IsSkillAvailable(u"ニュータイプ"); });
}
void BM_PilotSkillLevel(benchmark::State& state) {
    MeasureQuery(state, [](const Pilot& pilot) { return pilot.SkillLevel(u"見切り"); });
}
/// The rarer case: the unit raises the skill, so the pilot's lead is checked too.
void BM_PilotRaisedSkillLevel(benchmark::State& state) {
    MeasureQuery(state, [](const Pilot& pilot) { return pilot.SkillLevel(u"底力"); });
}
void BM_PilotAbsentSkillLevel(benchmark::State& state) {
    MeasureQuery(state, [](const Pilot& pilot) { return pilot.SkillLevel(u"ニュータイプ"); });
}

BENCHMARK(BM_PilotHasSkill);
BENCHMARK(BM_PilotLacksSkill);
BENCHMARK(BM_PilotSkillLevel);
BENCHMARK(BM_PilotRaisedSkillLevel);
BENCHMARK(BM_PilotAbsentSkillLevel);

}  // namespace
}  // namespace qel
