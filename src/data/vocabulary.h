// The closed sets of words that data files, scripts and saves share.
#pragma once

#include <optional>

#include "base/word_table.h"

namespace qel {

/// The level of a feature, skill or effect that was written without one.
inline constexpr double kDefaultLevel = -1000;

enum class Side { Ally, Enemy, Neutral, Npc };
inline constexpr TextView kSideWords[] = {u"味方", u"敵", u"中立", u"ＮＰＣ"};
constexpr TextView ToWord(Side side) { return kSideWords[static_cast<int>(side)]; }
constexpr std::optional<Side> ParseSide(TextView word) { return FindWord<Side>(kSideWords, word); }

enum class UnitStatus { Deployed, Waiting, Stored, OtherForm, Destroyed, Discarded, Away, OldForm, OldMainForm };
inline constexpr TextView kStatusWords[] = {u"出撃", u"待機", u"格納",   u"他形態",  u"破壊",
                                            u"破棄", u"離脱", u"旧形態", u"旧主形態"};
constexpr TextView ToWord(UnitStatus status) { return kStatusWords[static_cast<int>(status)]; }
constexpr std::optional<UnitStatus> ParseStatus(TextView word) { return FindWord<UnitStatus>(kStatusWords, word); }

/// Where a unit is on its square. None until it is first placed.
enum class Area { None, Air, Ground, WaterSurface, Underwater, Underground, Space };
inline constexpr TextView kAreaWords[] = {u"", u"空中", u"地上", u"水上", u"水中", u"地中", u"宇宙"};
constexpr TextView ToWord(Area area) { return kAreaWords[static_cast<int>(area)]; }
constexpr std::optional<Area> ParseArea(TextView word) { return FindWord<Area>(kAreaWords, word); }

/// From the smallest up, so that sizes compare.
enum class UnitSize { SS, S, M, L, LL, XL };
inline constexpr TextView kSizeWords[] = {u"SS", u"S", u"M", u"L", u"LL", u"XL"};
constexpr TextView ToWord(UnitSize size) { return kSizeWords[static_cast<int>(size)]; }
constexpr std::optional<UnitSize> ParseSize(TextView word) { return FindWord<UnitSize>(kSizeWords, word); }

}  // namespace qel
