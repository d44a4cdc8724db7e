/*
 * Builds the one-line phrase that describes an ability's effect, chosen by the effect's type word.
 * AbilityData::EffectName first scales the effect's level for the acting pilot, then derives a
 * duration from it and branches on the type; granted features go on to GrantPhrase, which reads
 * its fields from the effect's data by position. Facts about the pilot, the weapons and the
 * attribute names come through the shared phrasePort, which may be null, so each use of it is
 * guarded. An empty result means that there is nothing to show.
 */
#include "data/ability_phrases.h"

#include <algorithm>
#include <cmath>

#include "base/general_lib.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/name_level_data.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "script/expression.h"
#include "support/error_report.h"

namespace qel {

namespace {

// Not owned: the installed object must outlive its use here. Null is a valid state.
const AbilityPhrasePort* phrasePort = nullptr;

Text Term(TextView word) { return Expression::Term(word); }
Text Number(double value) { return FormatGeneral(value); }
int Rounded(double value) { return RoundToInt(value); }

/// Codes of `data` read bundle by bundle; true when one occurs in `cls`.
bool NamesAClassElement(TextView data, TextView cls) {
    // Positions count from 1. GetClassBundle takes position and the loop advances it as well, so
    // any change to how far the call moves it changes which codes are compared.
    for (int position = 1; position <= Length(data); ++position) {
        const TextView bundle = GetClassBundle(data, position);
        if (!bundle.empty() && InStrNotNest(cls, bundle) > 0) return true;
    }
    return false;
}

/// The effect's level as the pilot turns it: L for durations and counts, M for amounts.
struct Scaled {
    double l;
    double m;
    double repair = 0;
    double supply = 0;
};

Scaled ScaleForPilot(const AbilityData& ability, double level) {
    // Both start at the written level and stay there without a pilot; repair and supply then keep
    // their 0.
    Scaled s{level, level};
    if (!phrasePort || !phrasePort->HasPilot()) return s;
    const AbilityPhrasePort& pilot = *phrasePort;
    if (pilot.PilotHasSkill(u"得意技") && NamesAClassElement(pilot.PilotSkillData(u"得意技"), ability.Class)) {
        // The amount must be taken before l is raised. Level 2 gives m 2.4 and l 2.8; in the other
        // order m would come out as 3.36.
        s.m = 1.2 * s.l;
        s.l = 1.4 * s.l;
    }
    // Not an alternative to the skill above: with both, level 2 ends at l 1.68 and m 1.92.
    if (pilot.PilotHasSkill(u"不得手") && NamesAClassElement(pilot.PilotSkillData(u"不得手"), ability.Class)) {
        s.l = 0.6 * s.l;
        s.m = 0.8 * s.m;
    }
    // An ability counts as magic by its own class or by one necessary skill that is of type 術 for
    // this pilot.
    bool magic = Contains(ability.Class, u"術");
    for (const TextView word : LSplit(ability.NecessarySkill)) {
        if (magic) break;
        magic = pilot.PilotSkillType(word) == u"術";
    }
    // Scales the amount alone, not the duration: with a shooting value of 150, m 2 becomes 3.
    if (magic) s.m = s.m * pilot.PilotShooting() / 100;
    s.repair = pilot.PilotSkillLevel(u"修理");
    s.supply = pilot.PilotSkillLevel(u"補給");
    return s;
}

Text AttributeOf(TextView code, bool ofActingUnit) {
    return phrasePort ? phrasePort->AttributeName(code, ofActingUnit) : Text{code};
}

/// The name of a group of weapons by their class.
Text WeaponGroup(TextView text) {
    // The order matters: 全 is itself a single character and would otherwise be looked up as an
    // attribute code.
    if (text.empty() || text == u"全") return Text{u"武器"};
    if (text.size() == 1) return AttributeOf(text, false);
    // Drops the two characters of 装備 and keeps what stands before them.
    if (text.ends_with(u"装備")) return Text{DropRight(text, 2)};
    return Concat(text, u"属性攻撃");
}

// Joins the words from position `from` to the end without separators, leaving out those that
// contain "!". If none remains, the group is weapons in general.
Text WeaponGroupFrom(TextView data, int from) {
    Text joined;
    for (int n = from; n <= LLength(data); ++n) {
        const TextView word = LIndex(data, n);
        if (!Contains(word, u'!')) joined += word;
    }
    return WeaponGroup(joined);
}

Text Translated(TextView word) {
    struct Translation {
        TextView word, term, suffix;
    };
    constexpr Translation kTranslations[] = {
        {u"装甲劣化", u"装甲", u"劣化"},
        {u"運動性ＵＰ", u"運動性", u"ＵＰ"},
        {u"運動性ＤＯＷＮ", u"運動性", u"ＤＯＷＮ"},
        {u"移動力ＵＰ", u"移動力", u"ＵＰ"},
        {u"移動力ＤＯＷＮ", u"移動力", u"ＤＯＷＮ"},
    };
    // Only the stem goes through Term, so a renamed 装甲 or 運動性 shows its new name with the old
    // suffix.
    for (const auto& t : kTranslations) {
        if (word == t.word) return Concat(Term(t.term), t.suffix);
    }
    return Text{word};
}

/// "+" before a non-negative amount.
Text Signed(double value) { return value >= 0 ? Concat(u"+", Number(value)) : Number(value); }

// Words 3 to 6 of the data stand for the four areas in the order of kAreas. The first one that
// qualifies gives the phrase, so a change to both 空 and 陸 names 空 alone.
Text AdaptionPhrase(TextView data, bool fixed) {
    constexpr TextView kAreas[] = {u"空", u"陸", u"水中", u"宇宙"};
    const int last = fixed ? 6 : 5;
    for (int word = 3; word <= last; ++word) {
        const int value = Rounded(StrToDbl(LIndex(data, word)));
        const TextView area = kAreas[word - 3];
        if (!fixed && value >= 1) return Concat(area, u"への適応を強化");
        // A fixed adaption names a target value, so 0 counts as a change too; a value outside 0 to
        // 5 leaves the area out.
        if (fixed && value >= 0 && value <= 5) {
            return Concat(area, LIndex(data, 7) == u"強制" ? u"への適応を強制的に変化" : u"への適応を変化");
        }
    }
    if (!fixed && StrToDbl(LIndex(data, 6)) > 0) return Text{u"宇宙への適応を強化"};
    return {};
}

/// The phrase of the feature that a "付加" effect grants: name, level ("-1000" when none), data.
Text GrantPhrase(TextView data) {
    const TextView feature = LIndex(data, 1);
    const double v = StrToDbl(LIndex(data, 2));
    const TextView third = LIndex(data, 3);
    // Called only by the branches that read the third word as an attribute code; an empty name
    // falls back to the code followed by 攻撃.
    const auto attribute = [&] {
        Text name = AttributeOf(third, true);
        return name.empty() ? Concat(third, u"攻撃") : name;
    };
    if (feature == u"耐性") return Concat(attribute(), u"のダメージを半減");
    if (feature == u"無効化") return Concat(attribute(), u"を無効化");
    if (feature == u"特殊効果無効化") return Concat(attribute(), u"の特殊効果を無効化");
    if (feature == u"吸収") return Concat(attribute(), u"を吸収");
    if (feature == u"追加パイロット") return Text{u"パイロット変化"};
    if (feature == u"追加サポート") return Text{u"サポート追加"};
    if (feature == u"性格変更") return Concat(u"パイロットの性格を", third, u"に変更");
    if (feature == u"ＢＧＭ") return Text{u"ＢＧＭ変更"};
    // The third word is the attribute being added, so the weapon group starts at word 4 here and
    // at word 3 in the branches below.
    if (feature == u"攻撃属性") return Concat(WeaponGroupFrom(data, 4), u"の属性に", third, u"を追加");
    // One level is worth 100 points of attack, so 0.5 reads "+50"; the rates below count 5 per
    // level, so level 2 reads "+10".
    if (feature == u"武器強化") return Concat(WeaponGroupFrom(data, 3), u"の攻撃力を", Signed(100 * v));
    if (feature == u"命中率強化") return Concat(WeaponGroupFrom(data, 3), u"の命中率を", Signed(5 * v));
    if (feature == u"ＣＴ率強化" || feature == u"特殊効果発動率強化") {
        return Concat(WeaponGroupFrom(data, 3), u"のＣＴ率を", Signed(5 * v));
    }
    if (feature == u"射程延長") {
        return Concat(WeaponGroupFrom(data, 3), u"の射程を", v >= 0 ? Concat(u"+", Rounded(v)) : Number(v));
    }
    if (feature == u"サイズ変更") return Concat(u"サイズが", third, u"に変化");
    if (feature == u"地形適応変更") return AdaptionPhrase(data, false);
    if (feature == u"地形適応固定変更") return AdaptionPhrase(data, true);
    if (feature == u"Ｖ－ＵＰ") {
        if (third == u"武器") return Text{u"武器攻撃力を強化"};
        if (third == u"ユニット") return Text{u"各パラメータを強化"};
        return Text{u"ユニットを強化"};
    }
    if (IsOneOf(feature, {u"格闘武器", u"迎撃武器", u"制限時間"})) return Text{u"付加"};
    // Nothing is shown for these; EffectName passes the empty phrase on without a duration.
    if (IsOneOf(feature, {u"パイロット愛称", u"パイロット画像", u"愛称変更", u"ユニット画像"})) return {};
    // Features without a branch of their own show the third element, or the first element inside
    // it when it is quoted, or the feature's name when it is empty or 非表示.
    TextView shown = ListIndex(data, 3);
    if (shown.starts_with(u'"')) shown = ListIndex(Unquoted(shown), 1);
    if (shown.empty() || shown == u"非表示") shown = feature;
    // The level is shown only for short data: three elements with level 2 give "Lv2" after the
    // name, a fourth element suppresses it.
    const bool showLevel = LIndex(data, 2) != u"-1000" && LLength(data) < 4;
    return Concat(shown, showLevel ? Concat(u"Lv", LIndex(data, 2)) : Text{}, u"付加");
}

// Reports an undefined unit to the user and returns null, which callers turn into an empty phrase.
const UnitData* DefinedUnit(TextView name, TextView missingBefore, TextView missingAfter) {
    const UnitData* unit = Qel::UnitDefList().Item(name);
    if (!unit) GUI::ErrorMessage(Concat(missingBefore, name, missingAfter));
    return unit;
}

/// A rise or a fall of an amount after "を", nothing for 0.
Text Change(double amount, TextView rise, TextView fall) {
    if (amount > 0) return Concat(Rounded(amount), rise);
    if (amount < 0) return Concat(Rounded(-amount), fall);
    return {};
}

}  // namespace

void SetAbilityPhrasePort(const AbilityPhrasePort* port) { phrasePort = port; }

Text AbilityData::EffectName(KeyOrPosition index) const {
    const AbilityEffect& effect = Effect(index);
    Scaled s = ScaleForPilot(*this, effect.Level);
    // A level that is not 0 counts at least 1, so 0.3 lasts one turn, while 0 stays 0. Only l is
    // rounded; amounts use the unrounded m.
    if (s.l != 0) s.l = std::max(Rounded(s.l), 1);
    const int d = static_cast<int>(s.l);
    // Durations of 1 to 10 turns are written out; 0 and anything above 10 add no text.
    const Text duration = d > 0 && d <= 10 ? Concat(u"(", d, u"ターン)") : Text{};
    const TextView type = effect.Name;
    const TextView data = effect.Data;

    if (type == u"回復") {
        // The repair skill adds a tenth per level, to restoration only: m 1 with skill level 2
        // gives 500 * 12 / 10 = 600. A loss ignores the skill.
        const Text amount = s.m > 0   ? Concat(Rounded(500 * s.m * (10 + s.repair)) / 10, u"回復")
                            : s.m < 0 ? Concat(Rounded(-500 * s.m), u"減少")
                                      : Text{};
        return Concat(Term(u"ＨＰ"), u"を", amount);
    }
    if (type == u"補給") {
        const Text amount = s.m > 0   ? Concat(Rounded(50 * s.m * (10 + s.supply)) / 10, u"回復")
                            : s.m < 0 ? Concat(Rounded(-50 * s.m), u"減少")
                                      : Text{};
        return Concat(Term(u"ＥＮ"), u"を", amount);
    }
    if (type == u"霊力回復" || type == u"プラーナ回復") {
        const bool hasPilot = phrasePort && phrasePort->HasPilot();
        const Text name = hasPilot ? phrasePort->PilotSkillName0(u"霊力") : Text{u"霊力"};
        const Text change = Change(10 * s.m, u"回復", u"減少");
        return change.empty() ? name : Concat(name, u"を", change);
    }
    if (type == u"ＳＰ回復") return Concat(Term(u"ＳＰ"), u"を", Change(10 * s.m, u"回復", u"減少"));
    if (type == u"気力増加") return Concat(Term(u"気力"), u"を", Change(10 * s.m, u"増加", u"減少"));
    // No data means all weapons. Otherwise the data is tried as a weapon nickname first and taken
    // for an attribute only when no weapon shows it.
    if (type == u"装填") {
        if (data.empty()) return Text{u"武器の弾数を回復"};
        if (phrasePort && phrasePort->HasWeaponNicknamed(data)) return Concat(data, u"の弾数を回復");
        return Concat(data, u"属性を持つ武器の弾数を回復");
    }
    if (type == u"治癒") {
        if (data.empty()) return Text{u"状態回復"};
        std::vector<Text> words;
        for (const TextView word : LSplit(data)) words.push_back(Translated(word));
        return Concat(Join(words, u" "), u"を回復");
    }
    if (type == u"状態") return Concat(Translated(LIndex(data, 1)), duration);
    if (type == u"付加") {
        const Text phrase = GrantPhrase(data);
        return phrase.empty() ? phrase : Concat(phrase, duration);
    }
    if (type == u"強化") {
        TextView shown = ListIndex(data, 3);
        Text name{shown};
        if (shown.empty() || shown == u"非表示") {
            // A hidden name is replaced by the feature's, with its level from 1 upwards.
            name = StrToDbl(LIndex(data, 2)) >= 1 ? Concat(LIndex(data, 1), u"Lv", LIndex(data, 2))
                                                  : Text{LIndex(data, 1)};
        }
        return duration.empty() ? name : Concat(name, u"強化", duration);
    }
    if (type == u"召喚") {
        const UnitData* unit = DefinedUnit(data, u"召喚ユニット「", u"」が定義されていません");
        if (!unit) return {};
        // The level serves as the number of units here: 3 reads "３体召喚", while 1 or less names no
        // number.
        return s.l > 1 ? Concat(unit->Nickname(), u"を", ToFullWidth(ToText(d)), u"体召喚")
                       : Concat(unit->Nickname(), u"を召喚");
    }
    if (type == u"変身") {
        const UnitData* unit = DefinedUnit(LIndex(data, 1), u"変身先のデータ「", u"」が定義されていません");
        return unit ? Concat(unit->Nickname(), u"に変身", duration) : Text{};
    }
    if (type == u"能力コピー") return Concat(u"任意の味方ユニットに変身", duration);
    if (type == u"再行動") return Text{MaxRange != 0 ? u"行動済みユニットを再行動" : u"行動非消費"};
    if (type == u"解説") return Text{data};
    return {};
}

}  // namespace qel
