#include <array>

#include "base/text.h"
#include "battle_fx/weapon_classes.h"
#include "harness/target.h"

namespace qel {
namespace {

/// Names that stop early, late and never, so that the average covers the length of the tables.
constexpr std::array<TextView, 8> kNames = {
    u"ビームサーベル",   u"ハイメガランチャー",   u"ドリル",           u"謎の力",
    u"ファイヤーブレス", u"２４連ミサイルポッド", u"ゴルフドライバー", u"聖なる光の槍",
};

void ClassifyWeapon(benchmark::State& state) {
    SetTarget(state, 20us);
    std::size_t next = 0;
    for (auto _ : state) {
        const TextView name = kNames[next++ % kNames.size()];
        benchmark::DoNotOptimize(Effect::WeaponType(name, u"武"));
        Text colour;
        benchmark::DoNotOptimize(Effect::BeamColor(name, u"武", colour));
        benchmark::DoNotOptimize(Effect::ElementColor(name, u"武"));
    }
}
BENCHMARK(ClassifyWeapon)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
