// Ways of moving, terrain that bounds or eases a move, and zones of control.
#include "status/help/feature_query.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// The terrain names from the second data word on, joined by "、".
Text TerrainList(const FeatureQuery& q) {
    // The first data word is skipped, so data "X 海 深海" gives "海、深海". Without a second word Word(2)
    // is empty, and so is the list.
    Text list{q.Word(2)};
    for (int i = 3; i <= q.WordCount(); ++i) list += Concat(u"、", q.Word(i));
    return list;
}

/// The range of a zone: the second word, 1 without one.
Text ZoneRange(const FeatureQuery& q) { return q.WordCount() > 1 ? Text{q.Word(2)} : Text{u"1"}; }

// The move told is the unit's speed plus the feature's level: speed 4 at level 2 reads 6. The ";"
// ends that line, so the cost stands on the next one.
FeatureText Teleport(const FeatureQuery& q) {
    Text text =
        Concat(u"テレポートを行い、", q.Term(u"移動力"), Figure(q.unit.Speed() + q.level), u"で地形を無視して移動。;");
    // A cost word that is no number states no cost.
    if (q.WordCount() < 2) {
        // 40 is told only when the data has no second word at all; a written 0 drops the cost
        // sentence instead.
        text += Concat(u"40", q.Term(u"ＥＮ"), u"消費。");
    } else if (q.Value(2) > 0) {
        text += Concat(q.Word(2), q.Term(u"ＥＮ"), u"消費。");
    }
    return text;
}

FeatureText Jump(const FeatureQuery& q) {
    Text text = Concat(q.Term(u"移動力"), Figure(q.unit.Speed() + q.level), u"で地上地形を無視しながらジャンプ移動。");
    // Unlike a teleport, a jump has no default cost. The ";" belongs to this clause, so a free
    // jump ends without an empty line.
    if (q.WordCount() > 1 && q.Value(2) > 0) text += Concat(u";", q.Word(2), q.Term(u"ＥＮ"), u"消費。");
    return text;
}

FeatureText Swimming(const FeatureQuery&) {
    return Text{
        u"水中を泳いで移動可能。深海等の深い水の地形に進入することが出来る。"
        u"ただし水中での移動コストが１になる訳ではない。"};
}

FeatureText WaterSurface(const FeatureQuery&) { return Text{u"水上に浮かんで移動可能。"}; }

FeatureText Hover(const FeatureQuery& q) {
    return Concat(u"空中に浮きながら移動することで砂漠と雪原の移動コストが１になる。",
                  u"また、水上移動も可能。ただし移動時に5", q.Term(u"ＥＮ"), u"消費。");
}

FeatureText PassThrough(const FeatureQuery&) { return Text{u"障害物を無視して移動。"}; }
FeatureText SlipThrough(const FeatureQuery&) { return Text{u"敵ユニットがいるマスを通過可能。"}; }
FeatureText Rails(const FeatureQuery&) { return Text{u"線路上のみを移動可能。"}; }

FeatureText Restricted(const FeatureQuery& q) { return TerrainList(q) + u"上のみを移動可能。"; }
FeatureText Forbidden(const FeatureQuery& q) { return TerrainList(q) + u"には進入不可。"; }
FeatureText Adapted(const FeatureQuery& q) { return TerrainList(q) + u"における移動コストが１になる。"; }

FeatureText ExtraMove(const FeatureQuery& q) {
    // The sign goes into the verb and the figure stays positive: level -2 reads "2減少", level 0
    // reads "0増加".
    return Concat(q.Word(2), u"にいると、", q.Term(u"移動力"), u"が",
                  q.level >= 0 ? Concat(Figure(q.level), u"増加。") : Concat(Figure(-q.level), u"減少。"));
}

FeatureText TerrainEffectImmunity(const FeatureQuery& q) {
    // No terrain words means every terrain, so TerrainList is called only when it has something to
    // list.
    const Text where = q.WordCount() < 2 ? Text{u"全地形の"} : TerrainList(q) + u"の";
    return where + u"ＨＰ・ＥＮ減少や状態付加等の特殊効果を無効化する。";
}

/// Where a zone of control reaches, by the shape in the third data word.
Text ZoneShape(const FeatureQuery& q) {
    // Without a third word the shape is empty, matches no test and falls through to the plain
    // radius. The tests run in order, so the first match decides the wording.
    const TextView shape = q.Word(3);
    const Text z = ZoneRange(q);
    if (Contains(shape, u"直線")) return Concat(z, u"マス以内の直線上");
    if (Contains(shape, u"水平")) return Concat(u"左右", z, u"マス以内の直線上");
    if (Contains(shape, u"垂直")) return Concat(u"上下", z, u"マス以内の直線上");
    return Concat(z, u"マス以内");
}

FeatureText ZoneOfControl(const FeatureQuery& q) {
    // The sign is asked of the unit by the kind's name, not taken from q.level. A negative level
    // turns the whole text into its opposite, and range and shape are then left out.
    if (q.unit.FeatureLevel(u"ＺＯＣ") < 0) return Text{u"このユニットはＺＯＣによる影響を与えることが出来ない。"};
    return Concat(u"このユニットから", ZoneShape(q), u"を通過する敵ユニットに、ＺＯＣによる影響を与える。");
}

FeatureText ZoneImmunity(const FeatureQuery& q) {
    // Level 1 is worded as immunity without a limit; another level is quoted as the highest zone
    // level ignored, so 3 reads "3レベル以下".
    if (q.level == 1) return Text{u"このユニットは敵ユニットによるＺＯＣの影響を受けない。"};
    return Concat(u"このユニットは敵ユニットによる", Figure(q.level), u"レベル以下のＺＯＣの影響を受けない。");
}

FeatureText NeighbourZoneBreaker(const FeatureQuery& q) {
    if (q.level == 1) return Text{u"このユニットが隣接する敵ユニットによるＺＯＣを無効化する。"};
    return Concat(u"このユニットが隣接する敵ユニットによる", Figure(q.level), u"レベル以下のＺＯＣを無効化する。");
}

FeatureText AreaZoneBreaker(const FeatureQuery& q) {
    // As with the other zone texts, level 1 names no limit. The distance comes from the second
    // data word, not from the level.
    if (q.level == 1)
        return Concat(u"このユニットから", ZoneRange(q), u"マス以内に設定されたＺＯＣの影響を無効化する。");
    return Concat(u"このユニットから", ZoneRange(q), u"マス以内に設定された", Figure(q.level),
                  u"レベル以下のＺＯＣの影響を無効化する。");
}

// ComposerOf compares these kinds with the feature's kind for exact equality and takes the first
// match, going through the families in the order of its own list.
constexpr FeatureTextRow kRows[] = {
    {u"テレポート", Teleport},
    {u"ジャンプ", Jump},
    {u"水泳", Swimming},
    {u"水上移動", WaterSurface},
    {u"ホバー移動", Hover},
    {u"透過移動", PassThrough},
    {u"すり抜け移動", SlipThrough},
    {u"線路移動", Rails},
    {u"移動制限", Restricted},
    {u"進入不可", Forbidden},
    {u"地形適応", Adapted},
    {u"追加移動力", ExtraMove},
    {u"ＺＯＣ", ZoneOfControl},
    {u"ＺＯＣ無効化", ZoneImmunity},
    {u"隣接ユニットＺＯＣ無効化", NeighbourZoneBreaker},
    {u"広域ＺＯＣ無効化", AreaZoneBreaker},
    {u"地形効果無効化", TerrainEffectImmunity},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const FeatureTextRow> MovementFeatureTexts() { return kRows; }

}  // namespace qel::Help
