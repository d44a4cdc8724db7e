// The words the engine knows, read from its own tables, so that generated stages cover them all.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::soak {

struct EngineNames {
    /// Unit features with an explanation of their own, and those that tie forms and units.
    std::vector<TextView> features;
    std::vector<TextView> skills;
    /// Weapon and ability attribute codes.
    std::vector<TextView> attributes;
    std::vector<TextView> abilityEffects;
    /// Instant effects of special powers, and those that last until their timing ends.
    std::vector<TextView> instantPowerEffects;
    std::vector<TextView> lastingPowerEffects;
};

const EngineNames& Names();

/// Features that tie a unit to its other forms and to other units; their data names units.
inline constexpr TextView kFormFeatures[] = {
    u"変形",       u"分離", u"合体",           u"ハイパーモード", u"換装",           u"母艦",  u"パーツ分離",
    u"パーツ合体", u"変身", u"追加パイロット", u"追加サポート",   u"ノーマルモード", u"他形態"};

}  // namespace qel::soak
