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

/// Where a unit is on its square: one of the six areas that the rules know, none until it is
/// first placed, or Other, a word that a script gave it on terrain that takes any word. A rule that
/// asks for one of the six finds none of them in an Other area; a rule that reads the area's word
/// reads the word as it was given.
enum class Area { None, Air, Ground, WaterSurface, Underwater, Underground, Space, Other };
/// The words of None and the six; Other has no word of its own.
inline constexpr TextView kAreaWords[] = {u"", u"空中", u"地上", u"水上", u"水中", u"地中", u"宇宙"};
/// None or one of the six; another word is no Area.
constexpr std::optional<Area> ParseArea(TextView word) { return FindWord<Area>(kAreaWords, word); }

/// A unit's area together with its word, so that an Other area keeps the word it was given
/// through copies, comparisons and saves.
class UnitArea {
public:
    /// None or one of the six.
    constexpr UnitArea(Area area = Area::None) : kind_(area) {}
    /// Any word: one of the six or the empty word as itself, another as Other.
    static UnitArea FromWord(TextView word) {
        if (const std::optional<Area> area = ParseArea(word)) return *area;
        UnitArea other{Area::Other};
        other.word_ = Text{word};
        return other;
    }

    constexpr Area Kind() const { return kind_; }
    TextView Word() const { return kind_ == Area::Other ? TextView{word_} : kAreaWords[static_cast<int>(kind_)]; }

    /// Two Other areas are the same only when their words are.
    friend bool operator==(const UnitArea&, const UnitArea&) = default;
    friend constexpr bool operator==(const UnitArea& unitArea, Area area) { return unitArea.kind_ == area; }

private:
    Area kind_;
    Text word_;
};

inline TextView ToWord(const UnitArea& area) { return area.Word(); }

/// From the smallest up, so that sizes compare.
enum class UnitSize { SS, S, M, L, LL, XL };
inline constexpr TextView kSizeWords[] = {u"SS", u"S", u"M", u"L", u"LL", u"XL"};
constexpr TextView ToWord(UnitSize size) { return kSizeWords[static_cast<int>(size)]; }
constexpr std::optional<UnitSize> ParseSize(TextView word) { return FindWord<UnitSize>(kSizeWords, word); }

}  // namespace qel
