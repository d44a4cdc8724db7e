/*
 * Turns the option words closing a feature's data into a verdict: whether it is off, its remaining
 * limit level and a bonus. ReadDefenceOptions walks the words in order and ApplyOption lets each
 * one change the same result; once off is set, nothing clears it. A word that no branch recognises
 * is treated as a bonus option.
 */
#include "battle/defence/defence_options.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/defence/defences.h"
#include "rules/defence_option_bonus.h"
#include "rules/shot.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

// The cut at the level comes first, so バリアLv2 and バリアLv5 count as one kind; an Lv in a later word
// leaves the first word whole.
bool IsSameFeatureKind(TextView data1, TextView data2) {
    const auto kind = [](TextView data) { return LIndex(Before(data, u"Lv"), 1); };
    return kind(data1) == kind(data2);
}

int ChanceWordValue(Unit& owner, TextView word) {
    if (IsNumber(word)) return StrToLng(word);
    // InStr counts from 1 and gives 0 when absent, so the larger value finds whichever sign is
    // written. For 切り払い+2 at skill level 3 the sign is at 5, the name is the 4 characters before
    // it, and 100 × 5 / 16 rounds to 31.
    const int sign = std::max(InStr(word, u"+"), InStr(word, u"-"));
    if (sign == 0) return RoundToInt(owner.SkillLevel(Symbol{word}, 1) * 100 / 16);
    const double level = owner.SkillLevel(Symbol{Left(word, sign - 1)}, 1);
    const int added = StrToLng(Mid(word, sign));
    return RoundToInt(100 * (level + added) / 16);
}

namespace {

bool IsStoppingFeature(Symbol feature) {
    return feature == Symbol{u"阻止"} || feature == Symbol{u"当て身技"} || feature == Symbol{u"反射"};
}

bool IsProtection(Symbol feature) {
    return feature == Symbol{u"プロテクション"} || feature == Symbol{u"アクティブプロテクション"};
}

/// The attacker's feature that offsets the one weighed: a reflection is offset by a block.
Symbol OffsettingFeature(Symbol feature) { return feature == Symbol{u"反射"} ? Symbol{u"阻止"} : feature; }

/// The attacker owns the same feature and stands next to the defender.
bool IsOffsetByAttacker(const DefenceOptionQuery& query) {
    const Unit& attacker = query.attacker;
    const Symbol own = OffsettingFeature(query.feature);
    if (!attacker.IsFeatureAvailable(own)) return false;
    // The distances must sum to 1, so a diagonal neighbour, at 2, offsets nothing.
    if (std::abs(attacker.X - query.tx) + std::abs(attacker.Y - query.ty) != 1) return false;
    const TextView theirs = attacker.FeatureData(own);
    // A block or reflection needs the first words to match exactly, levels included; the other
    // features ignore the level.
    if (query.feature == Symbol{u"阻止"} || query.feature == Symbol{u"反射"}) {
        return LIndex(query.data, 1) == LIndex(theirs, 1);
    }
    return IsSameFeatureKind(query.data, theirs);
}

void AppendOffsetLine(const DefenceOptionQuery& query) {
    if (query.feature == Symbol{u"当て身技"}) return;
    query.msg += Concat(query.attacker.Nickname(), u"は[", query.offsetName, u"]を中和した。;");
}

void ApplyBonus(const DefenceOptionQuery& query, TextView option, TextView written, std::optional<double> multiplier,
                bool needsAbility, DefenceOptionResult& result) {
    result.bonus = DefenceOptionBonus(query.defender, option, written, multiplier, IsProtection(query.feature));
    // The synchro level lacks the ability only at 0; at 30 it merely adds nothing.
    const bool lacksAbility = option == u"同調率" ? query.defender.SyncLevel() == 0 : result.bonus == 0;
    // A zero bonus alone is harmless; it switches the feature off only when 能力必要 stands somewhere
    // in the data.
    if (lacksAbility && needsAbility) result.off = true;
}

void ApplyOption(const DefenceOptionQuery& query, TextView word, bool needsAbility, DefenceOptionResult& result) {
    // For a word such as X*1.5 the name is X and the multiplier 1.5. Without a star the whole word
    // is the name and the multiplier stays empty, which is distinct from a written 0.
    const std::size_t star = word.find(u'*');
    const TextView written = word.substr(0, star);
    const std::optional<double> multiplier =
        star == TextView::npos ? std::nullopt : std::optional<double>{StrToDbl(word.substr(star + 1))};
    const Pilot* pilot = CommanderOf(query.defender);
    const Text option = pilot ? pilot->SkillType(written) : Text{Before(written, u"Lv")};

    if (option == u"相殺") {
        if (IsOffsetByAttacker(query)) {
            result.off = true;
            AppendOffsetLine(query);
        }
    } else if (option == u"中和") {
        if (IsOffsetByAttacker(query)) {
            // Level 5 against an attacker's 3 leaves 2 and the feature stays on; 3 against 3
            // leaves 0 and turns it off.
            result.limitLevel -= query.attacker.FeatureLevel(OffsettingFeature(query.feature));
            if (result.limitLevel <= 0) {
                result.off = true;
                AppendOffsetLine(query);
            }
        }
    } else if (option == u"近接無効") {
        const Unit& attacker = query.attacker;
        if (attacker.IsWeaponClassifiedAs(query.w, u"武") || attacker.IsWeaponClassifiedAs(query.w, u"突") ||
            attacker.IsWeaponClassifiedAs(query.w, u"接")) {
            result.off = true;
        }
    } else if (option == u"手動") {
        if (query.defMode != u"防御") result.off = true;
    } else if (option == u"能力必要" || (option == u"バリア無効化無効" && !IsStoppingFeature(query.feature))) {
        // Markers that other steps look for in the data.
    } else {
        ApplyBonus(query, option, written, multiplier, needsAbility, result);
    }
}

}  // namespace

DefenceOptionResult ReadDefenceOptions(const DefenceOptionQuery& query, double limitLevel, bool alreadyOff) {
    DefenceOptionResult result;
    result.off = alreadyOff;
    result.limitLevel = limitLevel;
    const bool stopsWhenOff = IsStoppingFeature(query.feature);
    const bool needsAbility = Contains(query.data, u"能力必要");
    const int last = LLength(query.data);
    for (int i = query.firstOption; i <= last; ++i) {
        ApplyOption(query, LIndex(query.data, i), needsAbility, result);
        // Tested after the option, so a stopping feature that enters off still has its first
        // option read. Leaving here keeps later options from adding offset lines to the message.
        if (stopsWhenOff && result.off) break;
    }
    return result;
}

}  // namespace qel
