// The unit itself: its name, where it stands, and then either the short block of a hidden unit
// or its behaviour, conditions, HP and EN with gauges, armour, mobility, movement, adaption, size
// and the damage attributes it absorbs, ignores, resists or fears.
#include <algorithm>
#include <array>
#include <set>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "platform/drawing.h"
#include "rules/support_attack.h"
#include "script/expression.h"
#include "status/panel/status_context.h"
#include "units/adaption_ranks.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

bool EndsWith(TextView text, TextView ending) { return text.ends_with(ending); }
// The size is compared first because the subtraction is unsigned and would wrap; a text no longer
// than the count gives an empty one. Taking 2 from 盾付加 leaves 盾.
Text WithoutLast(TextView text, std::size_t count) {
    return Text{text.substr(0, text.size() > count ? text.size() - count : 0)};
}
// One UTF-16 unit, which is a whole character for terms such as ＨＰ; an empty term stays empty
// instead of reading past its end.
Text FirstCharacter(TextView text) { return Text{text.substr(0, std::min<std::size_t>(1, text.size()))}; }
// Zero counts as positive and is written +0; a negative number brings its own sign.
Text Signed(int value) { return value < 0 ? ToText(value) : Concat(u"+", ToText(value)); }

void WriteNameLine(UnitStatusContext& status) {
    StatusWriter& lines = status.unitLines;
    lines.SetFontSize(10.5);
    lines.StartLine();
    lines.Write(status.unit.Nickname0(), status.colours.value);
    lines.EndLine();
    // The size goes back to 9 only after EndLine, which takes the line height from the current
    // font: the larger name needs the taller line.
    lines.SetFontSize(9);
}

// Terrain effects as the location line abbreviates them.
Text TerrainEffects(int x, int y) {
    const TerrainData& terrain = Qel::TerrainList().Item(Map::EffectiveTerrain(x, y));
    const Text hp = FirstCharacter(Term0(u"ＨＰ"));
    const Text en = FirstCharacter(Term0(u"ＥＮ"));
    struct Effect {
        TextView feature;
        // Refers to the two texts above, which must therefore outlive the table.
        const Text& letter;
        TextView sign;
        double factor;
        TextView unit;
    };
    // Each row turns a feature level into a figure by its factor: level 2 of ＨＰ減少 reads Ｈ-20% when
    // the term is ＨＰ, level 2 of ＨＰ低下 reads Ｈ-2000, and level 2 of ＥＮ増加 reads Ｅ+20. Effects appear
    // in the order of the table, one after another when the terrain has several.
    const Effect effects[] = {
        {u"ＨＰ減少", hp, u"-", 10, u"%"}, {u"ＥＮ減少", en, u"-", 10, u"%"},  {u"ＨＰ増加", hp, u"+", 1000, u""},
        {u"ＥＮ増加", en, u"+", 10, u""},  {u"ＨＰ低下", hp, u"-", 1000, u""}, {u"ＥＮ低下", en, u"-", 10, u""},
    };
    Text text;
    for (const Effect& effect : effects) {
        if (!terrain.IsFeatureAvailable(effect.feature)) continue;
        text += Concat(u" ", effect.letter, effect.sign,
                       FormatNum(effect.factor * terrain.FeatureLevel(effect.feature)), effect.unit);
    }
    // Friction has no factor or sign; its level is shown as it is.
    if (terrain.IsFeatureAvailable(u"摩擦")) text += Concat(u" 摩L", FormatNum(terrain.FeatureLevel(u"摩擦")));
    return text;
}

Text ModifierText(int x, int y) {
    const int hit = Map::TerrainHitMod(x, y);
    const int damage = Map::TerrainDamageMod(x, y);
    // Equal modifiers share one entry to keep the line short: 10 and 10 give 回＆防+10%, while 10 and
    // -5 give 回+10% 防-5%.
    if (hit == damage) return Concat(u" 回＆防", Signed(hit), u"%");
    return Concat(u" 回", Signed(hit), u"%", u" 防", Signed(damage), u"%");
}

void WriteLocationLine(UnitStatusContext& status) {
    Unit& unit = status.unit;
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    // The terrain can be asked about only for a deployed unit on a square inside a loaded map; in
    // every other case the line shows the rank. The order of the tests keeps IsInside from being
    // called without a map.
    if (unit.Status != UnitStatus::Deployed || !status.withMap || !Map::IsInside(unit.X, unit.Y)) {
        lines.Write(u"ランク ", status.colours.label);
        lines.Write(ToText(unit.Rank()), status.colours.value);
        lines.EndLine();
        return;
    }
    const int x = unit.X;
    const int y = unit.Y;
    // The parenthesis opened here is closed after the recoveries and effects have been added, so
    // each of them must bring its own leading blank. A recovery of 0 or less is left out.
    Text text = Concat(ToWord(unit.Area), u" (", ShortTerrainName(x, y), ModifierText(x, y));
    if (const int r = Map::TerrainHPRecovery(x, y); r > 0) {
        text += Concat(u" ", FirstCharacter(Term0(u"ＨＰ")), u"+", ToText(r), u"%");
    }
    if (const int r = Map::TerrainENRecovery(x, y); r > 0) {
        text += Concat(u" ", FirstCharacter(Term0(u"ＥＮ")), u"+", ToText(r), u"%");
    }
    text += TerrainEffects(x, y);
    text += u")";
    lines.Write(text, status.colours.value);
    lines.EndLine();
}

void WriteLabelled(UnitStatusContext& status, TextView label, TextView value) {
    status.unitLines.Write(label, status.colours.label);
    status.unitLines.Write(value, status.colours.value);
}

// Enemy and neutral units qualify at once; a unit of another side qualifies only while one of the
// given conditions holds for it.
bool IsAttackTarget(const Unit& unit, std::initializer_list<TextView> conditions) {
    const Side side = unit.Party();
    if (side == Side::Enemy || side == Side::Neutral) return true;
    return std::ranges::any_of(conditions, [&](TextView c) { return unit.IsConditionSatisfied(c); });
}

// Both states of choosing a target count, before and after a move, but only for the two attack
// commands; other commands that pick a target show no weapon.
bool IsChoosingAttackTarget() {
    const Text& state = Commands::CommandState;
    const Text& command = Commands::SelectedCommand;
    return (state == u"ターゲット選択" || state == u"移動後ターゲット選択") &&
           (command == u"攻撃" || command == u"マップ攻撃");
}

// Draws the rows of WriteValueRows with question marks in place of figures. The labels come from
// Term0, not from status.Term, so no term particular to the shown unit appears. When an attack on
// the unit is being aimed, the chosen weapon follows.
void WriteHiddenBlock(UnitStatusContext& status) {
    StatusWriter& lines = status.unitLines;
    // An empty second label makes a row of a single pair, as for HP and EN.
    const auto row = [&](TextView first, TextView firstValue, TextView second, TextView secondValue) {
        lines.StartLine();
        WriteLabelled(status, first, firstValue);
        if (!second.empty()) WriteLabelled(status, second, secondValue);
        lines.EndLine();
    };
    row(Concat(Term0(u"ＨＰ", 6), u" "),
        u"?????"
        u"/?????",
        {}, {});
    row(Concat(Term0(u"ＥＮ", 6), u" "),
        u"???"
        u"/???",
        {}, {});
    // Padded to 12 like the first values in WriteValueRows, so the second column stands at the
    // same place whether or not the unit is hidden.
    const Text mark = RightPaddedString(u"？", 12);
    row(Concat(Term0(u"装甲", 6), u" "), mark, Concat(Term0(u"運動性", 6), u" "), u"？");
    row(Concat(Term0(u"タイプ", 6), u" "), mark, Concat(Term0(u"移動力", 6), u" "), u"？");
    row(u"適応   ", mark, Concat(Term0(u"サイズ", 6), u" "), u"？");
    Unit* attacker = Commands::SelectedUnit;
    const int weapon = Commands::SelectedWeapon;
    if (!IsChoosingAttackTarget() || attacker == nullptr || !IsAttackTarget(status.unit, {u"暴走", u"魅了", u"憑依"})) {
        return;
    }
    // A weapon must be chosen before its name can be shown.
    if (weapon < 1 || weapon > attacker->CountWeapon()) return;
    // The last row has already ended its line, so this leaves an empty one between the values and
    // the weapon.
    lines.EndLine();
    lines.StartLine();
    WriteLabelled(status, u"攻撃     ", attacker->WeaponNickname(weapon));
    // The mark for a supporting attack depends on the attacker and this target together; weapons
    // classed 合 or Ｍ are ruled out before the search for a supporter is made.
    if (!attacker->IsWeaponClassifiedAs(weapon, u"合") && !attacker->IsWeaponClassifiedAs(weapon, u"Ｍ") &&
        LookForSupportAttack(*attacker, &status.unit) != nullptr) {
        lines.Write(u" [援]", status.colours.value);
    }
    lines.EndLine();
}

// Describes what a unit acting for the ally side is doing, from its mode. The mode is read for a
// charmed unit whose master is an ally, or else for a summoned unit whose summoner is one; charm
// is tested first, so a charmed unit's summoner is not considered. A mode is then taken as the
// ordinary one, a pilot's name or a pair of coordinates, in that order. Empty text means there is
// nothing to show.
Text BehaviourText(Unit& unit) {
    Text mode;
    if (unit.IsConditionSatisfied(u"魅了")) {
        if (unit.Master != nullptr && unit.Master->Party() == Side::Ally) mode = unit.Mode();
    } else if (unit.IsFeatureAvailable(u"召喚ユニット") && unit.Summoner != nullptr &&
               unit.Summoner->Party() == Side::Ally) {
        mode = unit.Mode();
    }
    if (mode == u"通常") return u"自由行動中";
    if (mode.empty()) return {};
    if (Pilots::IsDefined(mode)) {
        Pilot* pilot = Pilots::Item(mode);
        Unit* guarded = pilot ? pilot->Unit : nullptr;
        // A pilot who has no unit, or whose unit is not on the map, gives no line, since the text
        // needs that unit's square.
        if (guarded == nullptr || guarded->Status != UnitStatus::Deployed) return {};
        // The side of the unit aimed at decides the wording: an ally is being guarded, a unit of
        // another side is being chased.
        return Concat(guarded->Nickname(), u"(", ToText(guarded->X), u",", ToText(guarded->Y), u")を",
                      guarded->Party() == Side::Ally ? u"護衛中" : u"追跡中");
    }
    // A mode made of the words 12 and 7 reads (12,7)に移動中. The words are copied as they stand,
    // without a check that they are numbers.
    if (LLength(mode) == 2) return Concat(u"(", LIndex(mode, 1), u",", LIndex(mode, 2), u")に移動中");
    return {};
}

void WriteBehaviourLine(UnitStatusContext& status) {
    Unit& unit = status.unit;
    // Only NPC units have this line, and not while one of these four conditions holds.
    if (unit.Party() != Side::Npc || unit.HasAnyCondition({u"混乱", u"恐怖", u"暴走", u"狂戦士"})) return;
    const Text text = BehaviourText(unit);
    if (text.empty()) return;
    status.unitLines.StartLine();
    status.unitLines.Write(text, status.colours.value);
    status.unitLines.EndLine();
}

// Conditions that the panel never lists.
constexpr TextView kSilentConditions[] = {u"データ不明",
                                          u"形態固定",
                                          u"機体固定",
                                          u"不死身",
                                          u"無敵",
                                          u"識別済み",
                                          u"非操作",
                                          u"破壊キャンセル",
                                          u"盾ダメージ",
                                          u"能力コピー",
                                          u"メッセージ付加",
                                          u"ノーマルモード付加",
                                          u"追加パイロット付加",
                                          u"追加サポート付加",
                                          u"パイロット愛称付加",
                                          u"パイロット画像付加",
                                          u"性格変更付加",
                                          u"性別付加",
                                          u"ＢＧＭ付加",
                                          u"愛称変更付加",
                                          u"スペシャルパワー無効化",
                                          u"精神コマンド無効化",
                                          u"ユニット画像付加"};

struct ConditionLine {
    Text text;
    /// Turns left appended when 0 < L < limit; 0 never, -1 always.
    int limit;
};

/// A condition given without a level holds the marker of no level, which is no figure to show:
/// it is shown at level 1, as a feature without a level counts.
Text LevelText(double level) { return FormatNum(level == kDefaultLevel ? 1 : level); }

/// The line of one condition; empty text for none. `repeats` tells whether the general rule
/// already wrote the same text.
std::optional<ConditionLine> LineOfCondition(Unit& unit, const Text& name, int lifetime, double level, const Text& data,
                                             std::set<Text>& producedByGeneralRule) {
    // The silent names are sorted out before the rules below, since many of them end in 付加 and
    // would otherwise be caught by the general rule at the end.
    if (std::ranges::find(kSilentConditions, TextView{name}) != std::end(kSilentConditions)) return std::nullopt;
    const TextView firstWord = LIndex(data, 1);
    if (name == u"残り時間") {
        // Shown for 1 to 99 turns only. The text already holds the turns, so the limit of 0 keeps
        // WriteConditions from adding them again.
        if (lifetime > 0 && lifetime < 100) return ConditionLine{Concat(u"残り時間", ToText(lifetime), u"ターン"), 0};
        return std::nullopt;
    }
    if (name == u"無効化付加" || name == u"耐性付加" || name == u"吸収付加" || name == u"弱点付加") {
        // The attribute stands before the whole name: data 火 with 耐性付加 and 3 turns left reads
        // 火耐性付加 3T. As the turns are part of the text, the limit is 0 here too.
        Text text = Concat(data, name);
        if (lifetime >= 1 && lifetime <= 99) text += Concat(u" ", ToText(lifetime), u"T");
        return ConditionLine{std::move(text), 0};
    }
    if (name == u"特殊効果無効化付加") return ConditionLine{Concat(data, u"無効化付加"), 100};
    if (name == u"攻撃属性付加") return ConditionLine{Concat(firstWord, u"属性付加"), 100};
    if (name == u"武器強化付加" || name == u"命中率強化付加" || name == u"ＣＴ率強化付加" ||
        name == u"特殊効果発動率強化付加") {
        // Cutting the last two characters removes 付加 so that the level can go in between: 武器強化付加
        // at level 2 with data 剣 reads 武器強化Lv2付加(剣).
        Text text = Concat(WithoutLast(name, 2), u"Lv", LevelText(level), u"付加");
        if (!data.empty()) text += Concat(u"(", data, u")");
        return ConditionLine{std::move(text), 100};
    }
    if (name == u"地形適応変更付加") return ConditionLine{name, 100};
    if (name == u"盾付加") return ConditionLine{Concat(firstWord, u"付加(", LevelText(level), u")"), 100};
    if (name == u"ダミー付加") {
        return ConditionLine{Concat(unit.FeatureName(u"ダミー"), u"残り", ToFullWidth(LevelText(level)), u"体"), 100};
    }
    if (name == u"ダミー破壊") {
        Text feature = unit.FeatureName(u"ダミー");
        // The feature's name may carry its own level, which would stand beside the count of
        // destroyed dummies; everything from Lv on is cut.
        if (const auto at = feature.find(u"Lv"); at != Text::npos) feature.resize(at);
        return ConditionLine{Concat(feature, ToFullWidth(LevelText(level)), u"体破壊"), 0};
    }
    if (name == u"バリア発動" || name == u"フィールド発動") return ConditionLine{data.empty() ? name : data, -1};
    if (name == u"装甲劣化") return ConditionLine{Concat(Expression::Term(u"装甲", &unit), u"劣化"), 20};
    for (TextView value : {TextView{u"運動性"}, TextView{u"移動力"}}) {
        for (TextView change : {TextView{u"ＵＰ"}, TextView{u"ＤＯＷＮ"}}) {
            // The stored name uses the plain word and is compared as such, while the line shown
            // uses the unit's own term for it.
            if (name == Concat(value, change)) return ConditionLine{Concat(Expression::Term(value, &unit), change), 20};
        }
    }
    if (EndsWith(name, u"充填中")) {
        // All three characters of 充填中 are removed before the other ending is put on; only units
        // for which IsHero holds get that wording.
        return ConditionLine{unit.IsHero() ? Concat(WithoutLast(name, 3), u"準備中") : name, -1};
    }
    // These names end in ２, so the 付加 and 強化 tests below would not match them and they would be
    // listed by level or by bare name; they must leave here.
    if (EndsWith(name, u"付加２") || EndsWith(name, u"強化２")) return std::nullopt;
    Text text;
    // With data, its first word names what was given and the condition's own name is dropped.
    // Without data, a real level goes in before the ending, so a name of the form X付加 at level 3
    // reads XLv3付加; with neither, the name is shown unchanged.
    if (EndsWith(name, u"付加") && !data.empty()) {
        text = Concat(firstWord, u"付加");
    } else if (EndsWith(name, u"強化") && !data.empty()) {
        text = Concat(firstWord, u"強化Lv", LevelText(level));
    } else if (level > 0 && level != kDefaultLevel) {
        text = Concat(WithoutLast(name, 2), u"Lv", LevelText(level), u"付加");
    } else {
        text = name;
    }
    // Two conditions that come out as the same text make one line, the first. The turns left are
    // added later by the caller, so conditions that differ only in these count as the same. Texts
    // of the special rules above are not entered in the set and may repeat.
    if (!producedByGeneralRule.insert(text).second) return std::nullopt;
    return ConditionLine{std::move(text), 20};
}

void WriteConditions(UnitStatusContext& status) {
    Unit& unit = status.unit;
    // Lives for one drawing of the list, so that repeats are judged within this unit's conditions
    // alone.
    std::set<Text> produced;
    for (int j = 1; j <= unit.CountCondition(); ++j) {
        const int lifetime = unit.ConditionLifetime(j);
        const Text data = unit.ConditionData(j);
        // A lifetime of 0 is over and is skipped; a negative one passes here and gets no turns
        // added unless its limit is -1.
        if (lifetime == 0 || data.find(u"非表示") != Text::npos || LIndex(data, 1) == u"解説") continue;
        const auto line = LineOfCondition(unit, unit.Condition(j), lifetime, unit.ConditionLevel(j), data, produced);
        if (!line) continue;
        Text text = line->text;
        // With a limit of 20, 5 turns left adds 残り5ターン, while 20 turns or more add nothing. A
        // limit of -1 adds the lifetime whatever it is.
        if (line->limit < 0 || (line->limit > 0 && lifetime > 0 && lifetime < line->limit)) {
            text += Concat(u" 残り", ToText(lifetime), u"ターン");
        }
        status.unitLines.StartLine();
        status.unitLines.Write(text, status.colours.value);
        status.unitLines.EndLine();
    }
}

// The limit itself still fits: with 99999, a value of 99999 is written out and 100000 becomes the
// mark.
Text Capped(int value, int limit, TextView mark) { return value > limit ? Text{mark} : ToText(value); }

void WriteGaugeRow(UnitStatusContext& status, TextView term, int value, int maximum, int limit, TextView mark) {
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    // The gauge is placed relative to the current position, so it must come before the label and
    // figures move that position along the line.
    lines.Gauge(value, maximum);
    lines.Write(Concat(status.Term(term, 6), u" "), status.colours.label);
    const Text shown = status.unit.IsConditionSatisfied(u"データ不明")
                           ? Concat(mark, u"/", mark)
                           : Concat(Capped(value, limit, mark), u"/", Capped(maximum, limit, mark));
    lines.Write(shown, status.colours.value);
    lines.EndLine();
}

template <class Read>
Text ValueWithModifier(Read read) {
    // The base and its modifier are shown apart: 1000 with 200 reads 1000+200, and with -200 it
    // reads 1000-200, the minus sign coming from the number itself. Without a modifier the full
    // value is shown.
    const int modifier = read(ReferenceMode::Modifier);
    if (modifier > 0) return Concat(ToText(read(ReferenceMode::Base)), u"+", ToText(modifier));
    if (modifier < 0) return Concat(ToText(read(ReferenceMode::Base)), ToText(modifier));
    return ToText(read(ReferenceMode::Full));
}

/// A teleporting unit that cannot walk, or teleports for nothing, moves as far as it teleports,
/// a half level included.
double ShownSpeed(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"テレポート")) return unit.Speed();
    // A unit without data counts as one that cannot walk.
    const bool walks = unit.Data != nullptr && unit.Data->Speed != 0;
    // The second word of the feature's data being 0 is what marks a free teleport. The level is
    // then added to the speed: 4 with a level of 1.5 gives 5.5, which is why the result is not a
    // whole number.
    if (!walks || LIndex(unit.FeatureData(u"テレポート"), 2) == u"0") {
        return unit.Speed() + unit.FeatureLevel(u"テレポート");
    }
    return unit.Speed();
}

void WriteValueRows(UnitStatusContext& status) {
    Unit& unit = status.unit;
    StatusWriter& lines = status.unitLines;
    // Each mark has as many characters as its limit has digits, so a masked figure is as wide as
    // the largest one shown.
    WriteGaugeRow(status, u"ＨＰ", unit.HP(), unit.MaxHP(), 99999, u"?????");
    WriteGaugeRow(status, u"ＥＮ", unit.EN(), unit.MaxEN(), 999, u"???");
    lines.StartLine();
    WriteLabelled(status, Concat(status.Term(u"装甲", 6), u" "),
                  RightPaddedString(ValueWithModifier([&](ReferenceMode m) { return unit.Armor(m); }), 12));
    WriteLabelled(status, Concat(status.Term(u"運動性", 6), u" "),
                  ValueWithModifier([&](ReferenceMode m) { return unit.Mobility(m); }));
    lines.EndLine();
    lines.StartLine();
    WriteLabelled(status, Concat(status.Term(u"タイプ", 6), u" "), RightPaddedString(unit.Transportation(), 12));
    WriteLabelled(status, Concat(status.Term(u"移動力", 6), u" "), FormatNum(ShownSpeed(unit)));
    lines.EndLine();
    lines.StartLine();
    Text letters;
    // Areas are numbered from 1, and their letters stand side by side in that order; the fixed
    // blanks after them take the place of padding before the size.
    for (int area = 1; area <= 4; ++area) letters += ShownAdaptionLetter(unit.Adaption(area));
    WriteLabelled(status, u"適応   ", Concat(letters, u"        "));
    WriteLabelled(status, Concat(status.Term(u"サイズ", 6), u" "), ToFullWidth(unit.Size()));
    lines.EndLine();
}

void WriteAttributeLists(UnitStatusContext& status) {
    Unit& unit = status.unit;
    // Points at the unit's own strings, so nothing is copied; the table is used only within this
    // call. The labels are filled with blanks to one width, which keeps the lists aligned.
    const std::array<std::pair<TextView, const Text*>, 6> lists{{
        {u"吸収   ", &unit.strAbsorb},
        {u"無効化 ", &unit.strImmune},
        {u"耐性   ", &unit.strResist},
        {u"弱点   ", &unit.strWeakness},
        {u"有効   ", &unit.strEffective},
        {u"特無効 ", &unit.strSpecialEffectImmune},
    }};
    TwoColumns cells{status.unitLines, 12};
    status.unitLines.StartLine();
    for (const auto& [label, list] : lists) {
        // A list that is empty or holds the word 非表示 takes no cell, and the next one moves up into
        // its place.
        if (list->empty() || list->find(u"非表示") != Text::npos) continue;
        // More than five characters ask for a line of their own: five full-width ones take 10 of
        // the 12 bytes and leave a gap before the next label, while six would fill the cell and
        // touch it.
        cells.Cell(*list, status.colours.value, list->size() > 5, label, status.colours.label);
    }
    // An odd number of short lists leaves a line begun, which must be ended before the next block
    // writes.
    cells.Finish();
}

}  // namespace

// The name and location lines are drawn for a hidden unit as well. The return after the hidden
// block keeps the behaviour, conditions, figures and attribute lists from being written, so any
// new line that tells the unit's values belongs below it.
void DrawUnitValues(UnitStatusContext& status) {
    WriteNameLine(status);
    WriteLocationLine(status);
    if (status.hidden) {
        WriteHiddenBlock(status);
        return;
    }
    WriteBehaviourLine(status);
    WriteConditions(status);
    WriteValueRows(status);
    WriteAttributeLists(status);
}

}  // namespace qel::Status
