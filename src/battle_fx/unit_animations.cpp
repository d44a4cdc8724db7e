/*
 * Looks up a unit's script for a battle situation and plays it step by step. PlayAnimation and
 * SpecialEffect both drop an empty script or "-", and while effects are skipped they mostly
 * evaluate the script without playing it. Otherwise a ScriptPlayer splits the script at ";" and
 * runs the steps in order, carrying a pending wait and a pending screen refresh from one step to
 * the next. Special effects may first be swapped for a library animation when the whole script is
 * one well-known sound.
 */
#include "battle_fx/unit_animations.h"

#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "battle_fx/animation_calls.h"
#include "battle_fx/effect.h"
#include "battle_fx/script_records.h"
#include "data/message_data.h"
#include "data/weapon_data.h"
#include "platform/clock.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/battle_message.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/script_drawing_state.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// --- Finding the script -----------------------------------------------------------------------

Text FindAnimation(Unit& unit, TextView mainSituation, TextView subSituation, bool extAnimeOnly) {
    if (!Qel::BattleAnimation) return {};
    const std::vector<Text> names = RecordNames(unit, u"戦闘アニメ", NicknameSource::Stored);
    // The key is the outer loop, so "main(sub)" under "汎用" beats plain "main" under the unit's own
    // name. For one key and name the extended list is asked first, but a plain entry of an earlier
    // name still beats an extended entry of a later one.
    for (const Text& key : SituationKeys(mainSituation, subSituation)) {
        for (const Text& name : names) {
            if (Qel::ExtendedAnimation) {
                Text script = SelectFrom(Qel::ExtAnimationList(), name, key, unit);
                if (!script.empty()) return script;
            }
            if (!extAnimeOnly) {
                Text script = SelectFrom(Qel::AnimationList(), name, key, unit);
                if (!script.empty()) return script;
            }
        }
    }
    return {};
}

// Each suffix is four characters long, and PlayAnimation cuts exactly four to reach the bare
// weapon name. A suffix of another length would break that cut.
constexpr TextView kWeaponSuffixes[] = {u"(準備)", u"(攻撃)", u"(命中)"};

bool EndsWithWeaponSuffix(TextView situation) {
    for (TextView suffix : kWeaponSuffixes) {
        if (situation.ends_with(suffix)) return true;
    }
    return false;
}

// Weapons count from 1, so 0 means no match. The name must match exactly, and the first of two
// weapons with the same name is taken.
int WeaponByName(const Unit& unit, TextView name) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.Weapon(w).Name == name) return w;
    }
    return 0;
}

/// `suffix` is "(発動)" for an animation; an effect names the bare ability.
bool IsAbilityUse(const Unit& unit, TextView situation, TextView suffix) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (Concat(unit.Ability(a).Name, suffix) == situation) return true;
    }
    return false;
}

/// `suffix` is "(攻撃)" for an animation; an effect names the bare weapon.
bool IsWeaponAttack(const Unit& unit, TextView situation, TextView suffix) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (Concat(unit.Weapon(w).Name, suffix) == situation) return true;
    }
    return false;
}

bool IsEndingSituation(TextView situation) { return situation == u"終了" || situation.ends_with(u"(終了)"); }

/// Skipped scripts still have their "$(" expressions evaluated, as authors count on their effects.
void EvaluateOnly(const Text& script) {
    // FormatMessage rewrites its argument, so it gets a copy. The script is evaluated in one piece
    // here, and an error in it is shown without reaching the caller.
    Text copy = script;
    try {
        Expression::FormatMessage(copy);
    } catch (const ScriptError& error) {
        Effect::ShowScriptError(error);
    }
}

// --- The player -------------------------------------------------------------------------------

enum class ScriptKind {
    /// A battle animation: steps that name no file or command call the library.
    Animation,
    /// A special effect: such steps are lines of text.
    Effect,
};

constexpr TextView kDrawingWords[] = {u"line",  u"circle",    u"arc",       u"oval",
                                      u"color", u"fillcolor", u"fillstyle", u"drawwidth"};

bool EndsWithAny(TextView word, std::initializer_list<TextView> endings) {
    for (TextView ending : endings) {
        if (EndsWithIgnoringCase(word, ending)) return true;
    }
    return false;
}

bool IsDrawingWord(TextView word) {
    for (TextView drawing : kDrawingWords) {
        if (EqualsIgnoringCase(word, drawing)) return true;
    }
    return false;
}

/// Form changes and the like name their situation with a parenthesis that is not an outcome.
bool IsFormSituation(TextView before) {
    return IsOneOf(before, {u"変形", u"ハイパーモード", u"ノーマルモード", u"パーツ分離", u"合体", u"分離"});
}

// Runs one script once for one situation. PlaySteps sends each step through PlayStep, which acts
// at once or leaves a wait or refresh pending for a later step; Finish settles what is still
// pending and removes a picture left on the screen. An animation step that is no built-in command
// becomes a subroutine call, named by SubroutineName from the situation.
class ScriptPlayer {
public:
    ScriptPlayer(Unit& unit, TextView mainSituation, ScriptKind kind, bool generalWeaponScript)
        : unit_(unit),
          main_(mainSituation),
          kind_(kind),
          general_(generalWeaponScript),
          weaponAttack_(IsWeaponAttack(unit, mainSituation, kind == ScriptKind::Animation ? u"(攻撃)" : u"")),
          abilityUse_(IsAbilityUse(unit, mainSituation, kind == ScriptKind::Animation ? u"(発動)" : u"")) {}

    /// Plays every step and then what the end of a script asks. The drawing settings and the
    /// event's opponent are put back however the script ends.
    void Play(const Text& script, bool keepMessageForm) {
        // Read before any step runs, so that only a window opened during this script is closed at
        // the end.
        const bool windowWasHidden = !GUI::IsMessageFormVisible();
        // Must stand above the assignments below, or the defaults would be kept in place of the
        // caller's settings.
        const Commands::KeptDrawingState drawing;
        Event::DrawColor = Rgb(255, 255, 255);
        Event::FillColor = Rgb(255, 255, 255);
        Event::FillStyle = FillStyle::Transparent;
        Event::DrawWidth = 1;
        Event::DrawOption.clear();
        // The event's subject too: a script that fails half way must not leave its choice behind.
        const ScopedValue<Unit*> subject{Event::SelectedUnitForEvent};
        const ScopedValue<Unit*> target{Event::SelectedTargetForEvent};
        // Outside weapon attacks and ability uses there may be no opponent; the unit itself then
        // serves as the event's target until the guard above puts the old value back.
        if (!weaponAttack_ && !abilityUse_ && Event::SelectedTargetForEvent == nullptr) {
            Event::SelectedTargetForEvent = &unit_;
        }

        // Split before any expression is evaluated, so a ";" inside a computed value does not
        // start a new step. The steps are views into the script, which must outlive them.
        const std::vector<TextView> steps = Split(script, u";");
        stepCount_ = static_cast<int>(steps.size());
        PlaySteps(steps);
        // Also reached after "keep" or a script error, as PlaySteps ends normally in both cases.
        // Pending refreshes and waits are therefore settled there too.
        Finish();
        if (windowWasHidden && !keepMessageForm) GUI::CloseMessageForm();
    }

private:
    /// A script error ends the script; it is shown and the battle goes on.
    void PlaySteps(const std::vector<TextView>& steps) {
        try {
            for (TextView written : steps) {
                // A copy of its own, because FormatMessage and HandWaitToDisplay both change the
                // step.
                Text step{written};
                // Emptied for every step, so after the loop it tells whether the last step run got
                // as far as a subroutine call.
                called_.clear();
                Expression::FormatMessage(step);
                if (!PlayStep(step)) {
                    stoppedByKeep_ = true;
                    return;
                }
            }
        } catch (const ScriptError& error) {
            Effect::ShowScriptError(error);
        }
    }

    /// False at "keep".
    bool PlayStep(Text& step) {
        // The first word alone picks the branch in most cases: "斬撃 Saber.wav" is not a sound step,
        // because its first word is "斬撃". Unknown words fall through to the last two branches, so
        // a new command must be tested above them.
        const TextView word = LIndex(step, 1);
        if (EqualsIgnoringCase(step, u"clear")) {
            GUI::ClearPicture();
            refreshPending_ = true;
        } else if (EndsWithAny(word, {u".wav", u".mp3"})) {
            // The sound starts first and the pending wait is slept afterwards, so in "5;Hit.wav"
            // the pause runs while the sound plays.
            Sound::PlayWave(step);
            if (waitPending_ > 0) SleepPendingWait();
        } else if (EndsWithAny(word, {u".bmp", u".jpg", u".gif", u".png"})) {
            if (waitPending_ > 0) {
                HandWaitToDisplay(step);
            } else if (!step.starts_with(u'@')) {
                // Marks the picture as drawn but not yet on the screen. A step that starts with
                // "@" asks for no refresh.
                refreshPending_ = true;
            }
            GUI::DisplayBattleMessage(u"-", step, {});
        } else if (IsDrawingWord(word)) {
            // Set before the wait is looked at, since HandWaitToDisplay clears it again when it
            // passes the wait on.
            refreshPending_ = true;
            if (waitPending_ > 0) HandWaitToDisplay(step);
            GUI::DisplayBattleMessage(u"-", step, {});
        } else if (EqualsIgnoringCase(word, u"center")) {
            CentreOn(step);
        } else if (EqualsIgnoringCase(word, u"keep")) {
            return false;
        } else if (const std::optional<double> tenths = ParseNumber(step)) {
            // A number is a wait in tenths of a second: "5" gives 500. It replaces a wait still
            // pending, so "3;5" waits 500 and not 800. Zero or a negative number waits for
            // nothing, as every use tests for more than 0.
            waitPending_ = static_cast<Millis>(RoundHalfEven(*tenths * 100));
        } else if (kind_ == ScriptKind::Effect) {
            ShowTextLine(step);
        } else {
            CallStep(step);
        }
        return true;
    }

    void SleepPendingWait() {
        // Refreshed before the sleep, so that what was drawn can be seen during the pause.
        if (refreshPending_) {
            GUI::RefreshView();
            refreshPending_ = false;
        }
        Sleep(waitPending_);
        waitPending_ = 0;
    }

    /// The display waits before the step instead, so that the picture follows the pause.
    void HandWaitToDisplay(Text& step) {
        // Turns the wait back into the tenths the script uses: with 500 pending, "Hit.bmp" becomes
        // "5;Hit.bmp". Both pending marks are then cleared, or the pause would be taken twice.
        step.insert(0, Concat(FormatNum(static_cast<double>(waitPending_) / 100), u";"));
        waitPending_ = 0;
        refreshPending_ = false;
    }

    void CentreOn(const Text& step) {
        const Text name = Expression::GetValueAsString(ListIndex(step, 2));
        Unit* other = Units::Item(name);
        // An unknown unit name makes the step do nothing. A pending wait is left for the next step
        // either way.
        if (other == nullptr) return;
        GUI::Center(other->X, other->Y);
        GUI::RedrawScreen(false);
        // The screen has just been redrawn, so no refresh is owed any more.
        refreshPending_ = false;
    }

    void ShowTextLine(Text& step) {
        if (waitPending_ > 0) HandWaitToDisplay(step);
        if (!GUI::IsMessageFormVisible()) {
            // A unit that is itself the selected target gets the window alone; otherwise the
            // window is opened for the target and the unit.
            if (&unit_ == Commands::SelectedTarget) {
                GUI::OpenMessageForm(&unit_);
            } else {
                GUI::OpenMessageForm(Commands::SelectedTarget, &unit_);
            }
        }
        GUI::DisplayBattleMessage(u"-", step, {});
    }

    Text SubroutineName(TextView word) const {
        // "@" gives the subroutine's full name, so neither prefix nor ending is added.
        if (word.starts_with(u'@')) return Text{word.substr(1)};
        if (weaponAttack_) return Concat(Effect::kAnimationPrefix, word, u"攻撃");
        // The last "(" is taken because a weapon's name may hold one too: "銃(強)(命中)" must give
        // "命中".
        const std::size_t open = main_.rfind(u'(');
        // For "剣(命中)" the "(" is at 1 and the size is 5, so 5 - 1 - 2 = 2 characters are taken
        // from 2 on: "命中". This counts on ")" being the last character. Form changes, "(攻撃無効化)"
        // and situations without a parenthesis get "発動" below.
        if (open != TextView::npos && !IsFormSituation(main_.substr(0, open)) &&
            main_.substr(open) != u"(攻撃無効化)") {
            // "X(命中)" calls the hit form of the word: the text inside the last parentheses.
            return Concat(Effect::kAnimationPrefix, word, main_.substr(open + 1, main_.size() - open - 2));
        }
        return Concat(Effect::kAnimationPrefix, word, u"発動");
    }

    void CallStep(Text& step) {
        Text name = SubroutineName(LIndex(step, 1));
        // Zero means that no label has this name. In a script written for this very situation the
        // step is then taken as a line of text.
        if (Event::FindNormalLabel(name) == 0) {
            if (!general_) {
                ShowTextLine(step);
                return;
            }
            // A script written for any weapon: a lone word stands for the default animation.
            if (main_.ends_with(u"(準備)") || stepCount_ > 1) return;
            // Only a lone step of an attack or a hit gets here. Its further elements are still
            // passed to the default subroutine below.
            name = main_.ends_with(u"(攻撃)") ? Text{u"戦闘アニメ_デフォルト攻撃"} : Text{u"戦闘アニメ_ダメージ命中"};
        }
        // The step "斬撃 Saber.wav" becomes a call with the name in backquotes and Saber.wav as its
        // first argument, copied as written. A general weapon script adds "一括指定" as the last
        // argument.
        Text call = Concat(u"Call(`", name, u"`");
        const int elements = ListLength(step);
        for (int i = 2; i <= elements; ++i) call += Concat(u",", ListIndex(step, i));
        if (general_) call += u",`一括指定`";
        call += u')';

        // Unlike SleepPendingWait, this refreshes even when no wait is pending, so earlier drawing
        // is visible before the subroutine starts.
        if (refreshPending_) {
            GUI::RefreshView();
            refreshPending_ = false;
        }
        if (waitPending_ > 0) {
            Sleep(waitPending_);
            waitPending_ = 0;
        }
        // Lowered before the call, so that a picture from an earlier step is not taken for one
        // drawn by this subroutine.
        GUI::IsAnimationPictureDrawn = false;
        // Set before the call, so a subroutine that throws still counts as called and Finish does
        // not clear its picture.
        called_ = name;
        const Text result = Effect::CallSubroutineOrThrow(call);
        Effect::ClearPictureUnlessKept(result);
    }

    void Finish() {
        // Must come before the refresh and the wait, and before the check for a leftover picture,
        // since it may draw one.
        if (kind_ == ScriptKind::Effect) AddDefaultPicture();
        if (refreshPending_) GUI::RefreshView();
        // A number at the end of a script thus holds the finished picture for that long.
        if (waitPending_ > 0) Sleep(waitPending_);
        waitPending_ = 0;
        // A picture is removed only if the last step run was no subroutine call, the situation is
        // no preparation and the script did not stop at "keep".
        const bool leftPicture = called_.empty() && !Contains(main_, u"(準備)") && !stoppedByKeep_;
        if (leftPicture && GUI::IsAnimationPictureDrawn) {
            GUI::ClearPicture();
            GUI::RefreshView();
        }
    }

    /// A sound-only effect still gets the default attack or hit picture in battle-animation mode.
    void AddDefaultPicture() {
        if (!Qel::BattleAnimation || GUI::IsAnimationPictureDrawn ||
            Expression::IsOptionDefined(u"戦闘アニメ非自動選択")) {
            return;
        }
        // An effect's situation names the bare weapon for an attack, so a match here means an
        // attack and not a hit.
        if (WeaponByName(unit_, main_) > 0) {
            Effect::ShowAnimation(u"デフォルト攻撃");
        } else if (Contains(main_, u"(命中)")) {
            Effect::ShowAnimation(u"ダメージ命中 -.wav");
        }
    }

    Unit& unit_;
    // A view only: the text it was made from must live as long as the player, which is why the
    // callers keep their own copy.
    TextView main_;
    ScriptKind kind_;
    // True when a weapon situation found its script under the bare weapon name, so one script
    // serves preparation, attack and hit.
    bool general_;
    bool weaponAttack_;
    bool abilityUse_;
    // Lets CallStep tell a one-word script from a longer one.
    int stepCount_ = 0;
    Millis waitPending_ = 0;
    bool refreshPending_ = false;
    bool stoppedByKeep_ = false;
    Text called_;
};

// --- Sounds that the library draws better -----------------------------------------------------

struct HitSoundPicture {
    // Must be written in lower case, because it is compared with the lowered script.
    TextView sound;
    TextView animation;
};

// "斬撃命中 " is followed by the script as written, so those two rows are handled apart.
constexpr HitSoundPicture kHitSoundPictures[] = {
    {u"break.wav", u"打撃命中"},
    {u"punch.wav", u"打撃命中"},
    {u"combo.wav", u"乱打命中"},
    {u"crash.wav", u"強打命中 Crash.wav"},
    {u"explode.wav", u"爆発命中"},
    {u"explode(far).wav", u"超爆発命中 Explode(Far).wav"},
    {u"explode(nuclear).wav", u"超爆発命中 Explode(Nuclear).wav"},
    {u"fire.wav", u"炎命中"},
    {u"punch(2).wav", u"連打命中"},
    {u"punch(3).wav", u"連打命中"},
    {u"punch(4).wav", u"連打命中"},
    {u"shock(low).wav", u"強打命中 Shock(Low).wav"},
    {u"stab.wav", u"刺突命中"},
    {u"thunder.wav", u"放電命中 Thunder.wav"},
    {u"whip.wav", u"打撃命中 Whip.wav"},
};

// Shown and Silenced both keep the script from being played; None lets it run as written.
enum class Replacement { None, Shown, Silenced };

Replacement ReplaceSwing(Unit& unit, int w, TextView mainSituation) {
    // A spear word in the weapon's name goes before its class, so a spear thrusts even when it is
    // also of class "武".
    if (ContainsAny(mainSituation, {u"槍", u"スピア", u"ランス", u"ジャベリン"})) {
        Effect::ShowAnimation(u"刺突攻撃");
        return Replacement::Shown;
    }
    if (unit.IsWeaponClassifiedAs(w, u"武") || unit.IsWeaponClassifiedAs(w, u"実")) {
        Effect::ShowAnimation(u"白兵武器攻撃");
        return Replacement::Shown;
    }
    return Replacement::None;
}

Replacement ReplaceHitSound(Unit& unit, TextView mainSituation, const Text& script) {
    // The whole script is compared, so "Punch.wav" is replaced but "Punch.wav;5" is played as
    // written.
    const Text sound = ToLower(script);
    if (sound == u"saber.wav" || sound == u"slash.wav") {
        Effect::ShowAnimation(Concat(u"斬撃命中 ", script));
        return Replacement::Shown;
    }
    if (sound == u"glass.wav") {
        // "剣(命中)" is cut back to "剣" to find the weapon. Zero is tested before the class is asked,
        // as 0 is no weapon's number.
        const int w = WeaponByName(unit, mainSituation.substr(0, mainSituation.rfind(u"(命中)")));
        // Breaking glass fits only a weapon of class "冷"; for anything else neither sound nor
        // picture follows.
        if (w == 0 || !unit.IsWeaponClassifiedAs(w, u"冷")) return Replacement::Silenced;
        Effect::ShowAnimation(u"凍結命中 Glass.wav");
        return Replacement::Shown;
    }
    for (const HitSoundPicture& row : kHitSoundPictures) {
        if (row.sound == sound) {
            Effect::ShowAnimation(row.animation);
            return Replacement::Shown;
        }
    }
    return Replacement::None;
}

/// In battle-animation mode a few classic sounds give way to the library's animation of the moment.
Replacement ReplaceClassicSound(Unit& unit, TextView mainSituation, const Text& script) {
    if (!Qel::BattleAnimation || Expression::IsOptionDefined(u"戦闘アニメ非自動選択")) return Replacement::None;
    // The bare weapon name means the attack itself, where only the swing sound is replaced. Hit
    // sounds are looked at only when no weapon has the situation as its name.
    if (const int w = WeaponByName(unit, mainSituation); w > 0) {
        return ToLower(script) == u"swing.wav" ? ReplaceSwing(unit, w, mainSituation) : Replacement::None;
    }
    return Contains(mainSituation, u"(命中)") ? ReplaceHitSound(unit, mainSituation, script) : Replacement::None;
}

}  // namespace

Text SpecialEffectData(Unit& unit, TextView mainSituation, TextView subSituation) {
    // Uses the shown nickname where animations use the stored one, so the two searches can ask for
    // different records.
    const std::vector<Text> names = RecordNames(unit, u"特殊効果", NicknameSource::Shown);
    for (const Text& key : SituationKeys(mainSituation, subSituation)) {
        for (const Text& name : names) {
            Text script = SelectFrom(Qel::EffectList(), name, key, unit);
            if (!script.empty()) return script;
        }
    }
    return {};
}

bool IsSpecialEffectDefined(Unit& unit, TextView mainSituation, TextView subSituation) {
    // A script of "-" counts as defined, though SpecialEffect plays nothing for it.
    return !SpecialEffectData(unit, mainSituation, subSituation).empty();
}

Text AnimationData(Unit& unit, TextView mainSituation, TextView subSituation, bool extAnimeOnly) {
    return FindAnimation(unit, mainSituation, subSituation, extAnimeOnly);
}

bool IsAnimationDefined(Unit& unit, TextView mainSituation, TextView subSituation, bool extAnimeOnly) {
    return !AnimationData(unit, mainSituation, subSituation, extAnimeOnly).empty();
}

void PlayAnimation(Unit& unit, TextView mainSituation, TextView subSituation, bool keepMessageForm) {
    Text main{mainSituation};
    Text script = AnimationData(unit, main, subSituation, false);
    bool general = false;
    // "剣(命中)" without a script of its own falls back to "剣". The situation itself keeps its
    // suffix, so the steps still call their hit form.
    if (script.empty() && (EndsWithWeaponSuffix(main) || main.ends_with(u"(発動)"))) {
        general = EndsWithWeaponSuffix(main);
        script = AnimationData(unit, TextView{main}.substr(0, main.size() - 4), subSituation, false);
        // Without a script under the bare name either, nothing general was found.
        if (script.empty()) general = false;
    }
    TrimString(script);
    if (script.empty() || script == u"-") return;
    // Ending situations are played even while effects are skipped; SpecialEffect makes no such
    // exception.
    if (Effect::IsSkipping() && !IsEndingSituation(main)) {
        EvaluateOnly(script);
        return;
    }
    ScriptPlayer{unit, main, ScriptKind::Animation, general}.Play(script, keepMessageForm);
}

void SpecialEffect(Unit& unit, TextView mainSituation, TextView subSituation, bool keepMessageForm) {
    const Text main{mainSituation};
    Text script = SpecialEffectData(unit, main, subSituation);
    TrimString(script);
    if (script.empty() || script == u"-") return;
    if (Effect::IsSkipping()) {
        EvaluateOnly(script);
        return;
    }
    // Needs the trimmed script, since a stray blank would keep the sound from matching.
    if (ReplaceClassicSound(unit, main, script) != Replacement::None) return;
    ScriptPlayer{unit, main, ScriptKind::Effect, false}.Play(script, keepMessageForm);
}

}  // namespace qel
