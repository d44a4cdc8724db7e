/*
 * Picks one line or dialog from a record for a speaker in a given situation. SelectMessage and
 * SelectDialog collect the entries that begin with a form from WantedSituations, and Choose then
 * narrows them by the bracketed qualifier at their end. Entries that speak of the opponent are
 * tried first; plain ones and those about the speaker follow when none fits or the draw goes
 * against it. The opponent and the weapons come from the shared selection in Commands, which must
 * be set before the call. Dialogs have to pass IsDialogAvailable before the draw, so one whose
 * speakers cannot talk takes no share in it.
 */
#include "battle_fx/message_choice.h"

#include <algorithm>
#include <vector>

#include "base/dice.h"
#include "base/errors.h"
#include "base/general_lib.h"
#include "data/dialog_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "map/terrain_queries.h"
#include "rules/damage.h"
#include "rules/hit_probability.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

// Lines and dialogs are chosen alike; what differs is what an entry holds, whether it may be
// chosen at all, and how attribute lists are cut into qualifiers.
struct Entry {
    // A view into the record, which must stay unchanged until the choice is made.
    TextView situation;
    // Position in the record, not among the candidates, so the callers can use the chosen value
    // directly.
    int index;
};

// SelectMessage cuts into bundles and SelectDialog into single characters, so the same attributes
// can give the two different qualifiers.
enum class AttributeCut { Bundles, Characters };

/// Situations where an opponent-specific line is always said when it fits.
bool AlwaysKeepsOpponentLine(TextView situation) {
    return Contains(situation, u"(とどめ)") || IsOneOf(situation, {u"挑発", u"脱力", u"魅惑", u"威圧"});
}

bool IsOneOfWanted(TextView text, const std::vector<TextView>& wanted) {
    return std::find(wanted.begin(), wanted.end(), text) != wanted.end();
}

/// The situation is a wanted form followed by one of the qualifiers.
bool IsQualifiedAs(TextView situation, const std::vector<TextView>& wanted, const std::vector<Text>& qualifiers) {
    for (TextView form : wanted) {
        if (!situation.starts_with(form)) continue;
        // All that follows the form must equal one qualifier: "格闘(対男性)" leaves "(対男性)" after 格闘
        // and fits, but two qualifiers in a row do not.
        const TextView rest = situation.substr(form.size());
        if (std::find(qualifiers.begin(), qualifiers.end(), rest) != qualifiers.end()) return true;
    }
    return false;
}

// A unit outside the selection has no opponent. When the selected unit is its own target, the
// result is the speaker itself, which Choose treats apart.
Unit* OpponentOf(const Unit& speaker) {
    if (&speaker == Commands::SelectedUnit) return Commands::SelectedTarget;
    if (&speaker == Commands::SelectedTarget) return Commands::SelectedUnit;
    return nullptr;
}

/// The weapon the unit fights with in the current selection; 0 when none or out of its list.
int SelectedWeaponOf(const Unit& unit) {
    int w = 0;
    if (&unit == Commands::SelectedUnit) {
        w = Commands::SelectedWeapon;
    } else if (&unit == Commands::SelectedTarget) {
        w = Commands::SelectedTargetWeapon;
    }
    // The selected number may be 0 or left from a longer weapon list, so it is checked before it
    // is used as an index.
    return w >= 1 && w <= unit.CountWeapon() ? w : 0;
}

std::vector<TextView> AttributePieces(TextView classes, AttributeCut cut) {
    std::vector<TextView> pieces;
    for (int position = 1; position <= Length(classes); ++position) {
        if (cut == AttributeCut::Characters) {
            pieces.push_back(classes.substr(static_cast<std::size_t>(position - 1), 1));
            continue;
        }
        const TextView bundle = GetClassBundle(classes, position);
        if (!bundle.empty()) pieces.push_back(bundle);
    }
    return pieces;
}

/// Levels written among the attributes are no attributes of their own. The comparison is of texts.
bool IsLevelDigits(TextView piece) { return piece >= TextView{u"0"} && piece <= TextView{u"127"}; }

// Asks for the mark in the pilot's name first. Then either the higher technique or enough HP will
// do: against an opponent with 1900 HP a speaker with 1000 passes, since half is 950.
bool IsWeakOpponent(Unit& speaker, Unit& opponent, Pilot& opponentPilot) {
    if (!Contains(opponentPilot.Name(), u"(ザコ)")) return false;
    Pilot* own = speaker.MainPilot();
    if (own != nullptr && own->Technique > opponentPilot.Technique) return true;
    return speaker.HP() > opponent.HP() / 2;
}

// A boss rank of 0 or more is enough even for a pilot marked (ザコ), so an opponent can be weak and
// strong at once. Equal technique counts as strong, and so does a speaker without a main pilot.
bool IsStrongOpponent(Unit& speaker, Unit& opponent, Pilot& opponentPilot) {
    if (opponent.BossRank() >= 0) return true;
    if (Contains(opponentPilot.Name(), u"(ザコ)")) return false;
    Pilot* own = speaker.MainPilot();
    return own == nullptr || opponentPilot.Technique >= own->Technique;
}

void AddPilotQualifiers(std::vector<Text>& q, Pilot& pilot) {
    const Text sex = pilot.Sex();
    if (sex == u"男性") q.emplace_back(u"(対男性)");
    if (sex == u"女性") q.emplace_back(u"(対女性)");
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        Text name = pilot.SkillName0(i);
        // This word marks a skill whose name is hidden; the skill's own word is used instead.
        if (name == u"非表示") name = pilot.Skill(i);
        q.push_back(Concat(u"(対", name, u")"));
    }
}

void AddWeaponQualifiers(std::vector<Text>& q, Unit& speaker, Unit& opponent, AttributeCut cut) {
    if (const int w = SelectedWeaponOf(speaker); w > 0) {
        const bool trueValue = speaker.Party() == Side::Ally;
        // Holds when the forecast damage takes all the HP the opponent has left: 800 against 800
        // counts.
        if (Damage(speaker, w, opponent, trueValue, false) >= opponent.HP()) q.emplace_back(u"(対瀕死)");
        const int hit = HitProbability(speaker, w, opponent, trueValue);
        // A chance from 50 to 99 adds neither qualifier.
        if (hit < 50) {
            q.emplace_back(u"(対高回避率)");
        } else if (hit > 99) {
            q.emplace_back(u"(対低回避率)");
        }
    }
    // The same from the other side: what the opponent attacks with and how well it would hit the
    // speaker.
    if (const int w = SelectedWeaponOf(opponent); w > 0) {
        q.push_back(Concat(u"(対", opponent.Weapon(w).Name, u")"));
        // Held in a local because the pieces are views into this text and are used throughout the
        // loop.
        const Text classes = opponent.WeaponClass(w);
        for (TextView piece : AttributePieces(classes, cut)) {
            if (!IsLevelDigits(piece)) q.push_back(Concat(u"(対", piece, u"属性)"));
        }
        const int hit = HitProbability(opponent, w, speaker, opponent.Party() == Side::Ally);
        // From 25 to 75 nothing is added. The bounds differ from those for the speaker's own
        // chance.
        if (hit > 75) {
            q.emplace_back(u"(対高命中率)");
        } else if (hit < 25) {
            q.emplace_back(u"(対低命中率)");
        }
    }
}

// Builds every ending that an entry about this opponent may carry. Duplicates do no harm, as the
// list is just searched for a match.
std::vector<Text> OpponentQualifiers(Unit& speaker, Unit& opponent, AttributeCut cut) {
    std::vector<Text> q;
    const auto add = [&q](TextView word) { q.push_back(Concat(u"(対", word, u")")); };
    // Null for a unit without a crew; the qualifiers that depend on a pilot are then left out.
    Pilot* pilot = opponent.CountPilot() > 0 ? opponent.MainPilot() : nullptr;
    if (pilot != nullptr) {
        add(pilot->Name());
        add(pilot->Nickname());
    }
    add(opponent.Name());
    add(opponent.Nickname());
    add(opponent.Class0());
    add(opponent.Size());
    try {
        add(Map::TerrainName(opponent.X, opponent.Y));
    } catch (const RangeError&) {
        // A unit off the map has no terrain to be spoken of.
    }
    add(ToWord(opponent.Area));
    if (opponent.IsFeatureAvailable(u"メッセージクラス")) add(opponent.FeatureData(u"メッセージクラス"));
    if (pilot != nullptr) AddPilotQualifiers(q, *pilot);
    for (int i = 1; i <= opponent.CountFeature(); ++i) {
        Text name = opponent.FeatureName0(i);
        // A feature without a shown name is spoken of by its own word.
        if (name.empty()) name = opponent.Feature(i);
        add(name);
    }
    for (TextView piece : AttributePieces(opponent.strWeakness, cut)) q.push_back(Concat(u"(対弱点=", piece, u")"));
    for (TextView piece : AttributePieces(opponent.strEffective, cut)) q.push_back(Concat(u"(対有効=", piece, u")"));
    if (pilot != nullptr) {
        if (IsWeakOpponent(speaker, opponent, *pilot)) q.emplace_back(u"(対ザコ)");
        if (IsStrongOpponent(speaker, opponent, *pilot)) q.emplace_back(u"(対強敵)");
    }
    AddWeaponQualifiers(q, speaker, opponent, cut);
    return q;
}

std::vector<Text> OwnQualifiers(Unit& speaker, TextView situation) {
    std::vector<Text> q{Concat(u"(", speaker.Name(), u")"), Concat(u"(", speaker.Nickname0(), u")"),
                        Concat(u"(", speaker.Class0(), u")")};
    // The weapon's name counts for these four situations and for the selected unit, so a target
    // striking back gets no such qualifier.
    if (IsOneOf(situation, {u"格闘", u"射撃", u"格闘(反撃)", u"射撃(反撃)"}) && &speaker == Commands::SelectedUnit) {
        const int w = Commands::SelectedWeapon;
        if (w >= 1 && w <= speaker.CountWeapon()) q.push_back(Concat(u"(", speaker.WeaponNickname(w), u")"));
    }
    if (speaker.IsFeatureAvailable(u"メッセージクラス")) {
        q.push_back(Concat(u"(", speaker.FeatureData(u"メッセージクラス"), u")"));
    }
    return q;
}

// The pool must not be empty. Dice counts from 1, hence the step down to an index.
const Entry& PickOne(const std::vector<const Entry*>& pool) {
    return *pool[static_cast<std::size_t>(Dice(static_cast<int>(pool.size())) - 1)];
}

/// The index of the chosen entry among `candidates` (those that begin with a wanted form), or -1.
int Choose(const std::vector<Entry>& candidates, TextView situation, Unit* speaker, AttributeCut cut) {
    if (candidates.empty()) return -1;
    const std::vector<TextView> wanted = WantedSituations(situation);
    Unit* opponent = speaker != nullptr ? OpponentOf(*speaker) : nullptr;
    if (opponent != nullptr) {
        std::vector<const Entry*> qualified;
        for (const Entry& entry : candidates) {
            // A cheap test on the text: when no candidate speaks of an opponent, the long list of
            // qualifiers with its damage and hit forecasts is not built.
            if (Contains(entry.situation, u"(対")) qualified.push_back(&entry);
        }
        if (!qualified.empty()) {
            if (opponent == speaker) {
                // A line for acting on oneself is returned at once, without the draw below. If
                // there is none, the speaker is described like any other opponent.
                const std::vector<Text> self{u"(対自分)"};
                std::vector<const Entry*> pool;
                for (const Entry* entry : qualified) {
                    if (IsQualifiedAs(entry->situation, wanted, self)) pool.push_back(entry);
                }
                if (!pool.empty()) return PickOne(pool).index;
            }
            // An opponent that is not deployed is not described; the choice goes on with the
            // general entries.
            if (opponent->Status == UnitStatus::Deployed) {
                const std::vector<Text> qualifiers = OpponentQualifiers(*speaker, *opponent, cut);
                std::vector<const Entry*> pool;
                for (const Entry* entry : qualified) {
                    if (IsQualifiedAs(entry->situation, wanted, qualifiers)) pool.push_back(entry);
                }
                if (!pool.empty()) {
                    // Picked before the draw that may drop it. When it is dropped, no second
                    // opponent line is tried and the general entries below take over.
                    const Entry& picked = PickOne(pool);
                    // Against another side such a line is said about one time in two.
                    const bool second = Dice(2) == 1;
                    if (second || AlwaysKeepsOpponentLine(situation) || speaker->Party() == opponent->Party()) {
                        return picked.index;
                    }
                }
            }
        }
    }
    // Without a speaker there are no qualifiers of its own, so an entry must then equal a wanted
    // form exactly.
    const std::vector<Text> own = speaker != nullptr ? OwnQualifiers(*speaker, situation) : std::vector<Text>{};
    std::vector<const Entry*> pool;
    for (const Entry& entry : candidates) {
        if (IsOneOfWanted(entry.situation, wanted) || IsQualifiedAs(entry.situation, wanted, own))
            pool.push_back(&entry);
    }
    // Possible even with candidates, for they were admitted by their beginning alone and their
    // endings may not fit.
    if (pool.empty()) return -1;
    return PickOne(pool).index;
}

// A loose first test: for the form 格闘 it also lets "格闘(反撃)" through. The exact match is left to
// Choose.
bool BeginsWithWanted(TextView situation, const std::vector<TextView>& wanted) {
    return std::any_of(wanted.begin(), wanted.end(),
                       [situation](TextView form) { return situation.starts_with(form); });
}

// --- Who can talk now ---------------------------------------------------------------------------

bool IsSpeechless(const Unit& unit) {
    return unit.HasAnyCondition({u"睡眠", u"麻痺", u"石化", u"恐怖", u"沈黙", u"混乱"});
}

bool IsPartnerPresent(TextView name, bool ignoreCondition) {
    // Starts at 1, so element 0 is not looked at. An empty list leads to false.
    for (std::size_t i = 1; i < Commands::SelectedPartners.size(); ++i) {
        Unit* partner = Commands::SelectedPartners[i];
        if (partner == nullptr || partner->CountPilot() == 0) continue;
        Pilot* pilot = partner->MainPilot();
        if (pilot == nullptr) continue;
        const Text pilotName = pilot->Name();
        const Text pilotNickname = pilot->Nickname();
        // The name may carry a face variant, so a pilot's name followed by "(" fits as well as the
        // bare name.
        const bool matches = name == pilotName || name == pilotNickname || name.starts_with(Concat(pilotName, u"(")) ||
                             name.starts_with(Concat(pilotNickname, u"("));
        if (!matches) continue;
        // The first partner that fits decides; a later one of the same name is not asked.
        return ignoreCondition || !IsSpeechless(*partner);
    }
    return false;
}

/// A face variant "name(…)" that only the characters' list knows speaks for its character.
Text SpeakingCharacter(TextView speaker) {
    // A name without a bracket, one not in the characters' list and one that is a pilot in its own
    // right are kept as they are.
    if (!Contains(speaker, u'(') || !Qel::NonPilotDefList().IsDefined2(speaker) ||
        Qel::PilotDefList().IsDefined2(speaker)) {
        return Text{speaker};
    }
    // Goes from the last bracket to the left. At position 0 it must stop, since open - 1 would
    // wrap round and start the search again from the end.
    for (std::size_t open = speaker.rfind(u'('); open != TextView::npos;
         open = open == 0 ? TextView::npos : speaker.rfind(u'(', open - 1)) {
        // A bracket needs at least two characters after it: "A()" has one and is passed over,
        // "A(b)" has two and gives "A".
        if (speaker.size() - open - 1 < 2) continue;
        const TextView base = speaker.substr(0, open);
        if (Qel::PilotDefList().IsDefined2(base) || Qel::NonPilotDefList().IsDefined2(base)) return Text{base};
        // Just the last bracket that qualifies is tried; if what stands before it is unknown, the
        // whole name is returned.
        break;
    }
    return Text{speaker};
}

}  // namespace

Text SelectMessage(const MessageData& record, TextView situation, Unit* speaker) {
    const std::vector<TextView> wanted = WantedSituations(situation);
    std::vector<Entry> candidates;
    for (int i = 0; i < record.CountMessage(); ++i) {
        const TextView entry = record.pairs[static_cast<std::size_t>(i)].situation;
        if (BeginsWithWanted(entry, wanted)) candidates.push_back({entry, i});
    }
    const int chosen = Choose(candidates, situation, speaker, AttributeCut::Bundles);
    // Empty text means that nothing fits.
    return chosen < 0 ? Text{} : record.pairs[static_cast<std::size_t>(chosen)].message;
}

const Dialog* SelectDialog(const DialogData& record, TextView situation, Unit& speaker, bool ignoreCondition) {
    const std::vector<TextView> wanted = WantedSituations(situation);
    std::vector<Entry> candidates;
    for (int i = 0; i < record.CountDialog(); ++i) {
        const DialogEntry& entry = record.entries[static_cast<std::size_t>(i)];
        if (!BeginsWithWanted(entry.situation, wanted)) continue;
        // Tested here and not after the draw, so that a dialog that cannot be held does not push
        // out one that can.
        if (IsDialogAvailable(*entry.dialog, speaker, ignoreCondition)) candidates.push_back({entry.situation, i});
    }
    const int chosen = Choose(candidates, situation, &speaker, AttributeCut::Characters);
    // The record keeps ownership; the pointer is good as long as the record holds this entry. Null
    // means that nothing fits.
    return chosen < 0 ? nullptr : record.entries[static_cast<std::size_t>(chosen)].dialog.get();
}

bool IsDialogAvailable(const Dialog& dialog, Unit& speaker, bool ignoreCondition) {
    // Null without a crew; the test for the speaker's own lines is then passed over and each name
    // is looked up in the lists.
    Pilot* main = speaker.CountPilot() > 0 ? speaker.MainPilot() : nullptr;
    const Text ownName = main != nullptr ? main->Name() : Text{};
    const Text ownNickname = main != nullptr ? main->Nickname() : Text{};
    const Text ownType = main != nullptr ? main->MessageType() : Text{};
    for (const DialogLine& line : dialog.lines) {
        // The mark asks for a partner of the current selection, not merely for a pilot who exists
        // somewhere.
        if (line.speaker.starts_with(u'@')) {
            if (!IsPartnerPresent(TextView{line.speaker}.substr(1), ignoreCondition)) return false;
            continue;
        }
        const Text name = SpeakingCharacter(line.speaker);
        // The unit's main pilot may be named in three ways, and its own condition is not looked at
        // here.
        if (main != nullptr && (name == ownName || name == ownNickname || name == ownType)) continue;
        if (Qel::NonPilotDefList().IsDefined(name)) {
            // That the variable exists is enough; its value is not read.
            if (Expression::IsGlobalVariableDefined(Concat(u"IsAway(", name, u")"))) return false;
            continue;
        }
        // A name in neither list does not stand in the way of the dialog.
        if (!Qel::PilotDefList().IsDefined(name)) continue;
        // A pilot known to the lists must also have joined the roster before it can speak.
        if (!Pilots::IsDefined(name)) return false;
        Pilot* pilot = Pilots::Item(name);
        if (pilot == nullptr || pilot->Away) return false;
        // A pilot without a unit may speak. `ignoreCondition` lifts this test alone; absence still
        // rules the dialog out.
        if (pilot->Unit != nullptr && !ignoreCondition && IsSpeechless(*pilot->Unit)) return false;
    }
    return true;
}

}  // namespace qel
