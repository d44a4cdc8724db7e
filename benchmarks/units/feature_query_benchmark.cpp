// Asking a unit for a feature or a condition, and the scenario for an option, as every rule does
// many times a turn: quickly and without allocating.
#include <memory>

#include "data/feature.h"
#include "harness/allocations.h"
#include "harness/target.h"
#include "script/expression.h"
#include "units/unit.h"

namespace qel {
namespace {

/// A unit with twenty features, one of them written twice, and a few conditions.
Unit& BusyUnit() {
    static Unit* unit = [] {
        static FeatureList features{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
        for (const TextView feature :
             {u"ＨＰ回復Lv1", u"ＥＮ回復Lv2", u"バリアLv2=ビーム", u"フィールドLv1", u"シールド",
              u"格闘強化Lv1", u"射撃強化Lv1", u"命中強化Lv1",      u"回避強化Lv1",   u"技量強化Lv1",
              u"反応強化Lv1", u"空中移動",    u"ホバー移動",       u"ジャミング",    u"分身",
              u"超回避",      u"修理装置",    u"補給装置",         u"母艦",          u"バリアLv3"}) {
            features.AddFeature(feature);
        }
        auto* made = new Unit;
        made->AddCondition(u"毒", 3);
        made->AddCondition(u"攻撃力ＵＰ", -1, 1.5);
        made->AddCondition(u"バリア付加", 2, 1);
        made->ClearFeatures();
        made->AddConditionFeatures();
        made->AddFeatures(&features);
        return made;
    }();
    return *unit;
}

template <class Query>
void Measure(benchmark::State& state, Query query) {
    SetTarget(state, 20ns);
    const Unit& unit = BusyUnit();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(query(unit));
    ReportAllocations(state, before, 0);
}

void AskForAFeatureThatIsThere(benchmark::State& state) {
    Measure(state, [](const Unit& unit) { return unit.IsFeatureAvailable(u"母艦"); });
}
void AskForAFeatureThatIsMissing(benchmark::State& state) {
    Measure(state, [](const Unit& unit) { return unit.IsFeatureAvailable(u"ビーム吸収"); });
}
void AskForAFeaturesLevel(benchmark::State& state) {
    Measure(state, [](const Unit& unit) { return unit.FeatureLevel(u"バリア"); });
}
void AskForAConditionThatIsThere(benchmark::State& state) {
    Measure(state, [](const Unit& unit) { return unit.IsConditionSatisfied(u"攻撃力ＵＰ"); });
}
void AskForAConditionThatIsMissing(benchmark::State& state) {
    Measure(state, [](const Unit& unit) { return unit.IsConditionSatisfied(u"麻痺"); });
}
/// Options are asked by name from everywhere in the rules; the answer must not cost a look-up of
/// the variables each time.
void AskForAnOption(benchmark::State& state) {
    Measure(state, [](const Unit&) { return Expression::IsOptionDefined(u"ＺＯＣ"); });
}

BENCHMARK(AskForAFeatureThatIsThere);
BENCHMARK(AskForAFeatureThatIsMissing);
BENCHMARK(AskForAFeaturesLevel);
BENCHMARK(AskForAConditionThatIsThere);
BENCHMARK(AskForAConditionThatIsMissing);
BENCHMARK(AskForAnOption);

}  // namespace
}  // namespace qel
