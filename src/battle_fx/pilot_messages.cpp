/*
 * Turns a battle situation into a spoken line or dialog. PilotMessage expands the situation into
 * keys, looks for a line set by script under them, lets the unit's conditions silence or replace
 * the speech, and then tries dialog records before message records. A script line skips the
 * conditions, and is spoken as plain text when no record has an entry that it names.
 * IsMessageDefined asks similar sources without showing anything, and the condition step itself
 * calls it. Who strikes, with which weapon, and whose special power is in use are read from the
 * selection in Commands.
 */
#include "battle_fx/pilot_messages.h"

#include <optional>
#include <vector>

#include "base/dice.h"
#include "battle_fx/message_choice.h"
#include "battle_fx/placeholders.h"
#include "data/dialog_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/battle_message.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

// --- The situations tried ---------------------------------------------------------------------

struct KeyList {
    // Tried from first to last, and the first key that yields something to play wins, so the
    // general fallbacks stand at the end.
    std::vector<Text> keys;
    /// What "$(武器)" becomes.
    Text weaponName;
};

/// The first weapon shown or defined under that name; 0 when none.
int WeaponNamed(Unit& unit, TextView name) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.Weapon(w).Name == name || unit.Weapon(w).Nickname() == name) return w;
    }
    return 0;
}

/// The general kind of a weapon's strike for the keys written for any weapon of that kind.
Text StrikeKind(Unit& unit, TextView weaponName) {
    // A name that no weapon bears gives 0 and so counts as "射撃", like any weapon outside "格闘系".
    const int w = WeaponNamed(unit, weaponName);
    return w > 0 && unit.IsWeaponClassifiedAs(w, u"格闘系") ? Text{u"格闘"} : Text{u"射撃"};
}

// OutcomeKeys relies on this test: a situation that passes it holds a "(", so the search for the
// bracket there cannot fail.
bool HasOutcomeKey(TextView situation) {
    return ContainsAny(situation, {u"(命中)", u"(回避)", u"(とどめ)", u"(クリティカル)"});
}

// The role is found by comparing addresses with the selection. A unit that is neither the selected
// unit nor the target gets an empty name, and so does a weapon number outside 1 to CountWeapon().
Text SelectedWeaponName(Unit& unit) {
    int w = 0;
    if (&unit == Commands::SelectedUnit) {
        w = Commands::SelectedWeapon;
    } else if (&unit == Commands::SelectedTarget) {
        w = Commands::SelectedTargetWeapon;
    } else {
        return {};
    }
    return w >= 1 && w <= unit.CountWeapon() ? unit.Weapon(w).Name : Text{};
}

// For a defending unit with a close combat weapon "剣" and mode "攻撃" the keys are "剣(反撃)", "剣",
// "格闘(反撃)", "格闘". In the mode "カウンター" the third is left out, and a unit that is not defending gets
// just "剣" and "格闘".
KeyList StrikeKeys(Unit& unit, TextView s, TextView mode) {
    const Text kind = StrikeKind(unit, s);
    const Text counter = Concat(s, u"(反撃)");
    if (unit.IsDefense() && mode == u"攻撃") return {{counter, Text{s}, Concat(kind, u"(反撃)"), kind}, Text{s}};
    if (unit.IsDefense()) return {{counter, Text{s}, kind}, Text{s}};
    return {{Text{s}, kind}, Text{s}};
}

// Splits at the last bracket, so that brackets in the weapon's own name stay with it: "剣(改)(命中)"
// gives the weapon "剣(改)" and the outcome "(命中)". The general keys then join the kind with the
// outcome, such as "格闘(命中)".
KeyList OutcomeKeys(Unit& unit, TextView s) {
    const std::size_t open = s.rfind(u'(');
    const TextView weapon = s.substr(0, open);
    const TextView outcome = s.substr(open);
    const Text kind = StrikeKind(unit, weapon);
    if (unit.IsDefense()) {
        return {{Concat(s, u"(反撃)"), Text{s}, Concat(kind, outcome, u"(反撃)"), Concat(kind, outcome)}, Text{weapon}};
    }
    return {{Text{s}, Concat(kind, outcome)}, Text{weapon}};
}

// The fixed reactions are tested before the mode, so they get the same keys whatever mode is
// passed. They leave the weapon name empty, which SpeakSilenced also reads as a sign that the unit
// is not striking.
KeyList BuildKeyList(Unit& unit, TextView s, TextView mode) {
    if (IsOneOf(s, {u"分身", u"切り払い", u"迎撃", u"反射", u"当て身技", u"阻止", u"ダミー", u"緊急テレポート"})) {
        return {{Text{s}, u"回避"}, {}};
    }
    if (IsOneOf(s, {u"ビーム無効化", u"攻撃無効化", u"シールド防御"})) return {{Text{s}, u"ダメージ小"}, {}};
    if (IsOneOf(s, {u"回避", u"破壊", u"ダメージ大", u"ダメージ中", u"ダメージ小", u"かけ声"})) return {{Text{s}}, {}};
    if (mode == u"攻撃" || mode == u"カウンター") return StrikeKeys(unit, s, mode);
    if (mode == u"アビリティ") return {{Text{s}, u"アビリティ"}, {}};
    if (!HasOutcomeKey(s)) return {{Text{s}}, SelectedWeaponName(unit)};
    return OutcomeKeys(unit, s);
}

// --- Lines set by script ----------------------------------------------------------------------

struct Override {
    Text key;
    Text value;
    Text speaker;
};

// For a pilot with the ID "A" and the key "回避" the variable is "Message(A,回避)". IsMessageDefined
// looks up the same name, so both must build it here.
Text OverrideVariable(const Pilot& main, TextView key) { return Concat(u"Message(", main.ID, u",", key, u")"); }

/// Reads the line and forgets it: a line set by script is said once.
std::optional<Override> TakeOverride(const Pilot& main, TextView key) {
    const Text name = OverrideVariable(main, key);
    if (!Expression::IsLocalVariableDefined(name)) return std::nullopt;
    Override found{Text{key}, Expression::GetVariable(name, ValueType::String).AsText(), {}};
    Expression::UndefineVariable(name);
    // A value may name its own speaker before the first "::": "B::行くぞ" gives the speaker "B" and
    // the line "行くぞ". Without the mark the speaker stays empty and the main pilot's ID is used in
    // its place.
    if (const std::size_t mark = found.value.find(u"::"); mark != Text::npos) {
        found.speaker = found.value.substr(0, mark);
        found.value.erase(0, mark + 2);
    }
    return found;
}

/// The attack forms stand for close combat and shooting alike.
TextView AttackFormOf(TextView key) {
    if (key == u"格闘" || key == u"射撃") return u"攻撃";
    if (key == u"格闘(反撃)" || key == u"射撃(反撃)") return u"攻撃(反撃)";
    return {};
}

// After each key its attack form is tried, so a line for "格闘" goes before one for "攻撃". The search
// stops at the first hit, and lines under later keys stay defined for a later call. The result
// carries the key under which it was found, which EntryNamedBy needs for counting.
std::optional<Override> FindOverride(const Pilot& main, const std::vector<Text>& keys) {
    for (const Text& key : keys) {
        if (auto found = TakeOverride(main, key)) return found;
        if (const TextView form = AttackFormOf(key); !form.empty()) {
            if (auto found = TakeOverride(main, form)) return found;
        }
    }
    return std::nullopt;
}

/// The entry the override names: by its number among the entries of the chosen key, or by situation.
template <typename Situations>
int EntryNamedBy(const Override& line, int count, Situations situationOf) {
    // The number counts only entries of the override's key. With the situations "回避", "破壊", "回避",
    // the key "回避" and the value "2", the third entry is returned. The count advances inside the
    // condition, after the situation has matched, so the order of the two tests matters.
    int number = 0;
    for (int i = 1; i <= count; ++i) {
        const Text& situation = situationOf(i);
        if (situation == line.key && ToText(++number) == line.value) return i;
        if (situation == line.value) return i;
    }
    return 0;
}

// --- Conditions that silence or change the speech ---------------------------------------------

void Say(TextView speaker, TextView line) { GUI::DisplayBattleMessage(speaker, line, {}); }

struct Scream {
    TextView male;
    TextView female;
};
// ScreamInFear picks a row with Dice(4) - 1, so the number of rows and the size of the dice must
// change together.
constexpr Scream kScreams[] = {
    {u"う、うわああああっ！", u"きゃあああああっ！"},
    {u"うわあああっ！", u"きゃああっ！"},
    {u"ひ、ひいいいっ！", u"うわあああっ！"},
    {u"ひいいいっ！", u"た、助けてええっ！"},
};

// PilotMessage stops on Silent and Spoken alike; only GoOn lets the search through the records
// begin.
enum class Speech { Silent, Spoken, GoOn };

// Situations with a bracket, such as "剣(命中)", pass without a scream, as does a pilot whose sex is
// neither of the two words. The crying variant of the pilot speaks if it is defined, else the hurt
// variant, else the pilot under its own ID.
Speech ScreamInFear(Pilot& main, TextView s) {
    if (Contains(s, u'(')) return Speech::Silent;
    const Text sex = main.Sex();
    if (sex != u"男性" && sex != u"女性") return Speech::Silent;
    const Scream& scream = kScreams[Dice(4) - 1];
    const TextView line = sex == u"男性" ? scream.male : scream.female;
    const Text crying = Concat(main.Name(), u"(泣き)");
    const Text hurt = Concat(main.Name(), u"(ダメージ)");
    if (Qel::NonPilotDefList().IsDefined(crying)) {
        Say(crying, line);
    } else if (Qel::NonPilotDefList().IsDefined(hurt)) {
        Say(hurt, line);
    } else {
        Say(main.ID, line);
    }
    return Speech::Spoken;
}

// Speaks in dots only. The heavier damage situations come first and use the hurt variant where one
// is defined; without it they go on to the dots of the plain pilot, since their weapon name is
// empty. A battle cry stays unspoken.
Speech SpeakSilenced(Pilot& main, TextView s, TextView weaponName) {
    if (Contains(s, u'(')) return Speech::Silent;
    const Text hurt = Concat(main.Name(), u"(ダメージ)");
    if (IsOneOf(s, {u"ダメージ中", u"ダメージ大", u"破壊"}) && Qel::NonPilotDefList().IsDefined(hurt)) {
        Say(hurt, u"…………！");
        return Speech::Spoken;
    }
    if (s == u"かけ声") return Speech::Silent;
    const Text attacking = Concat(main.Name(), u"(攻撃)");
    if (!weaponName.empty() && Qel::NonPilotDefList().IsDefined(attacking)) {
        Say(attacking, u"…………！");
    } else {
        Say(main.ID, u"…………");
    }
    return Speech::Spoken;
}

/// What the unit's conditions make of the speech; may narrow the keys to "恐怖" or "混乱".
Speech ApplyConditions(Unit& unit, Pilot& main, TextView s, KeyList& list) {
    // The tests run from the strongest effect to the weakest: a unit both paralysed and asleep
    // says nothing instead of snoring.
    if (unit.HasAnyCondition({u"石化", u"凍結", u"麻痺"})) return Speech::Silent;
    if (unit.HasAnyCondition({u"沈黙", u"憑依"})) return SpeakSilenced(main, s, list.weaponName);
    if (unit.IsConditionSatisfied(u"睡眠")) {
        if (Contains(s, u'(')) return Speech::Silent;
        Say(main.ID, u"ＺＺＺ……");
        return Speech::Spoken;
    }
    if (unit.IsConditionSatisfied(u"恐怖")) {
        // IsMessageDefined refuses other situations while the unit is in fear, but lets "恐怖"
        // itself pass, so the question can be asked here with the condition in force.
        if (!IsMessageDefined(unit, u"恐怖", false)) return ScreamInFear(main, s);
        list.keys = {u"恐怖"};
    }
    // Without a line for "混乱" the keys stay as they were and the unit speaks as usual, unlike
    // fear, which has the built-in screams to fall back on.
    if (unit.IsConditionSatisfied(u"混乱") && IsMessageDefined(unit, u"混乱", false)) list.keys = {u"混乱"};
    return Speech::GoOn;
}

// --- Who may speak ----------------------------------------------------------------------------

bool IsSpecialPowerSituation(TextView s) {
    // The null test belongs to the answer: callers use Commands::SelectedPilot without a further
    // check once this has returned true.
    return !Commands::SelectedSpecialPower.empty() && s == Commands::SelectedSpecialPower &&
           Commands::SelectedPilot != nullptr;
}

// The types are joined with single spaces in crew order, so "A" with "B" and "C" asks for the
// record "A B C". Another order would be another key.
Text TypesOf(Pilot& main, const std::vector<Pilot*>& others) {
    Text key = main.MessageType();
    for (Pilot* pilot : others) key += Concat(u" ", pilot->MessageType());
    return key;
}

std::vector<Pilot*> OtherSeats(Unit& unit) {
    std::vector<Pilot*> seats;
    for (int i = 2; i <= unit.CountPilot(); ++i) seats.push_back(&unit.Pilot(i));
    return seats;
}

/// The records of the dialog file that the crew may have, in the order they are tried.
std::vector<Text> CrewKeys(Unit& unit, Pilot& main, bool specialPower, bool alwaysFirstSeat) {
    std::vector<Pilot*> everyone = OtherSeats(unit);
    const std::vector<Pilot*> seats = everyone;
    for (int i = 1; i <= unit.CountSupport(); ++i) everyone.push_back(&unit.Support(i));
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* extra = unit.AdditionalSupport()) everyone.push_back(extra);
    }
    // The order is fixed: the whole crew with its supports, the seats alone, the single speaker,
    // and then perhaps the first seat. PlayFromDialogs refers to the last by its index 3. A unit
    // without supports yields the same key twice, and its record is then tried again.
    std::vector<Text> keys{TypesOf(main, everyone), TypesOf(main, seats)};
    keys.push_back(specialPower ? Commands::SelectedPilot->MessageType() : main.MessageType());
    if (alwaysFirstSeat || unit.IsFeatureAvailable(u"追加パイロット")) {
        if (Pilot* first = unit.FirstPilot()) keys.push_back(first->MessageType());
    }
    return keys;
}

MessageData* RecordOf(const Pilot* pilot) {
    return pilot != nullptr ? Qel::MessageList().Item(pilot->MessageType()) : nullptr;
}

bool PlayFromDialogs(Unit& unit, Pilot& main, const KeyList& list, const std::optional<Override>& line,
                     bool specialPower) {
    const std::vector<Text> crewKeys = CrewKeys(unit, main, specialPower, false);
    for (std::size_t k = 0; k < crewKeys.size(); ++k) {
        // Index 3 is the first seat, which speaks from the dialogs only when the main pilot has no
        // message record of its own. Otherwise the search ends here and passes to the message
        // records.
        if (k == 3 && RecordOf(&main) != nullptr) return false;
        DialogData* record = Qel::DialogList().Item(crewKeys[k]);
        if (record == nullptr) continue;
        // A script line looks only for the entry it names and moves on to the next record when
        // there is none; the usual keys are not tried. A named dialog is played without going
        // through SelectDialog, so that choice and its dice are skipped.
        if (line) {
            const int i = EntryNamedBy(*line, record->CountDialog(),
                                       [record](int n) -> const Text& { return record->Situation(n); });
            if (i > 0) {
                PlayDialog(unit, record->Dialog(i), list.weaponName);
                return true;
            }
            continue;
        }
        for (const Text& key : list.keys) {
            if (const Dialog* dialog = SelectDialog(*record, key, unit, false)) {
                PlayDialog(unit, *dialog, list.weaponName);
                return true;
            }
        }
    }
    return false;
}

bool PlayFromRecord(Unit& unit, Pilot& speaker, const MessageData& record, const KeyList& list,
                    const std::optional<Override>& line) {
    if (line) {
        const int i =
            EntryNamedBy(*line, record.CountMessage(), [&record](int n) -> const Text& { return record.Situation(n); });
        if (i == 0) return false;
        // A copy is needed, because PlayMessage fills the placeholders in place and the record
        // must keep them for the next use.
        Text message = record.Message(i);
        PlayMessage(unit, &speaker, message, list.weaponName);
        return true;
    }
    for (const Text& key : list.keys) {
        Text message = SelectMessage(record, key, &unit);
        // Only an empty text moves on to the next key. An entry "-" is passed to PlayMessage,
        // which shows nothing, and still counts as played, so it ends the search in silence.
        if (message.empty()) continue;
        PlayMessage(unit, &speaker, message, list.weaponName);
        return true;
    }
    return false;
}

struct Speaker {
    Pilot* pilot = nullptr;
    MessageData* record = nullptr;
};

/// The pilot in seat or support position i and its record; i = 1 is the main pilot or the first seat.
std::optional<Speaker> SpeakerAt(Unit& unit, Pilot& main, int i) {
    // Position 1 is the last resort, so its failure is reported as nullopt, which ends the search
    // in PlayFromMessages.
    if (i == 1) {
        if (MessageData* own = RecordOf(&main)) return Speaker{&main, own};
        Pilot* first = unit.FirstPilot();
        if (MessageData* seat = RecordOf(first)) return Speaker{first, seat};
        return std::nullopt;
    }
    // Positions beyond the seats count on into the supports: with two seats, position 4 is support
    // 2.
    Pilot* pilot = i <= unit.CountPilot() ? &unit.Pilot(i) : &unit.Support(i - unit.CountPilot());
    if (MessageData* record = RecordOf(pilot)) return Speaker{pilot, record};
    // An empty Speaker, not nullopt, tells PlayFromMessages that this position has no record and
    // that position 1 is still to be tried.
    return Speaker{};
}

bool PlayFromMessages(Unit& unit, Pilot& main, TextView s, const KeyList& list, const std::optional<Override>& line) {
    // A special power is spoken by the pilot who uses it or by nobody; there is no fallback to the
    // rest of the crew.
    if (IsSpecialPowerSituation(s)) {
        MessageData* record = RecordOf(Commands::SelectedPilot);
        return record != nullptr && PlayFromRecord(unit, *Commands::SelectedPilot, *record, list, line);
    }
    int i = 1;
    // The speaker is drawn among seats and supports only while the main pilot is also the first
    // seat. In other cases position 1 is asked directly.
    if (unit.Data != nullptr && unit.Data->PilotNum > 0 && &main == unit.FirstPilot()) {
        i = Dice(unit.CountPilot() + unit.CountSupport());
    }
    // Runs at most twice: once for the drawn position and, if that yields nothing, once for
    // position 1.
    for (;;) {
        const std::optional<Speaker> speaker = SpeakerAt(unit, main, i);
        if (!speaker) return false;
        if (speaker->record != nullptr && PlayFromRecord(unit, *speaker->pilot, *speaker->record, list, line)) {
            return true;
        }
        if (i == 1) return false;
        i = 1;
    }
}

Pilot* MainPilotOf(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot() : nullptr; }

}  // namespace

void PilotMessage(Unit& unit, TextView situation, TextView msgMode) {
    // Reset before the early returns, so the flag is false after a call that says nothing and does
    // not keep the state of an earlier message.
    Sound::IsWavePlayed = false;
    Pilot* main = MainPilotOf(unit);
    if (main == nullptr) return;
    KeyList list = BuildKeyList(unit, situation, msgMode);
    // Must come before ApplyConditions, which may cut the list down to one key; script lines are
    // looked up under the full list. Taking the line also removes its variable, even if its value
    // is "-" and nothing is shown.
    const std::optional<Override> line = FindOverride(*main, list.keys);
    if (!line) {
        // One battle cry in three is dropped, but never one set by script.
        if (situation.starts_with(u"かけ声") && Dice(3) == 1) return;
        if (ApplyConditions(unit, *main, situation, list) != Speech::GoOn) return;
    }
    const bool specialPower = IsSpecialPowerSituation(situation);
    if (PlayFromDialogs(unit, *main, list, line, specialPower)) return;
    if (PlayFromMessages(unit, *main, situation, list, line)) return;
    // The value named no entry in the records, so it is the text itself. It goes straight to the
    // display without FillPlaceholders, and "-" or an empty value keeps the unit silent.
    if (line && !line->value.empty() && line->value != u"-") {
        Say(line->speaker.empty() ? main->ID : line->speaker, line->value);
    }
}

bool IsMessageDefined(Unit& unit, TextView mainSituation, bool ignoreCondition) {
    if (!ignoreCondition) {
        if (unit.HasAnyCondition({u"沈黙", u"憑依", u"石化", u"凍結", u"麻痺", u"睡眠"})) return false;
        if (unit.IsConditionSatisfied(u"恐怖") && mainSituation != u"恐怖") return false;
        if (unit.IsConditionSatisfied(u"混乱") && mainSituation != u"混乱") return false;
    }
    Pilot* main = MainPilotOf(unit);
    if (main == nullptr) return false;
    // The variable is only looked up, not taken as in TakeOverride, so asking does not use up the
    // line.
    if (Expression::IsLocalVariableDefined(OverrideVariable(*main, mainSituation))) return true;
    const bool specialPower = !mainSituation.empty() && IsSpecialPowerSituation(mainSituation);
    for (const Text& key : CrewKeys(unit, *main, specialPower, true)) {
        DialogData* record = Qel::DialogList().Item(key);
        if (record != nullptr && SelectDialog(*record, mainSituation, unit, ignoreCondition) != nullptr) return true;
    }
    // As in PlayFromMessages, a special power depends on the record of the pilot who uses it
    // alone, so the main pilot and the first seat are not asked.
    if (IsSpecialPowerSituation(mainSituation)) {
        MessageData* record = RecordOf(Commands::SelectedPilot);
        return record != nullptr && !SelectMessage(*record, mainSituation, &unit).empty();
    }
    if (MessageData* own = RecordOf(main); own != nullptr && !SelectMessage(*own, mainSituation, &unit).empty()) {
        return true;
    }
    MessageData* seat = RecordOf(unit.FirstPilot());
    return seat != nullptr && !SelectMessage(*seat, mainSituation, &unit).empty();
}

void PlayMessage(Unit& unit, Pilot* speaker, Text& msg, TextView weaponName) {
    if (msg == u"-") return;
    // Cleared before the display, so that afterwards the flag tells whether a picture was drawn by
    // this message. Only then is the screen cleared, unless the script option forbids it.
    GUI::IsAnimationPictureDrawn = false;
    FillPlaceholders(msg, unit, weaponName, PlaceholderStyle::SpokenLine);
    GUI::DisplayBattleMessage(speaker != nullptr ? TextView{speaker->ID} : TextView{}, msg, {});
    if (!Expression::IsOptionDefined(u"戦闘中画面初期化無効") && GUI::IsAnimationPictureDrawn) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
}

void PlayDialog(Unit& unit, const Dialog& dialog, TextView weaponName) {
    // Cleared once for the whole dialog: pictures drawn by one line stay up during the next ones
    // and are removed together after the last.
    GUI::IsAnimationPictureDrawn = false;
    Pilot* main = MainPilotOf(unit);
    for (const DialogLine& line : dialog.lines) {
        // A line "-" ends the dialog and leaves its pictures for what follows.
        if (line.message == u"-") return;
        Text text = line.message;
        FillPlaceholders(text, unit, weaponName, PlaceholderStyle::SpokenLine);
        Text speaker = line.speaker;
        // Dialogs name the main pilot by name, while the display is given the ID. For other
        // speakers a leading "@" is stripped, so "@A" is shown as "A".
        if (main != nullptr && speaker == main->Name()) {
            speaker = main->ID;
        } else if (speaker.starts_with(u'@')) {
            speaker.erase(0, 1);
        }
        GUI::DisplayBattleMessage(speaker, text, {});
    }
    if (!Expression::IsOptionDefined(u"戦闘中画面初期化無効") && GUI::IsAnimationPictureDrawn) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
}

}  // namespace qel
