// The animation shown when a pilot uses a special power: the steps of its animation text, or the
// script label or event named after it.
#include <optional>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/special_powers/special_powers.h"
#include "data/special_power.h"
#include "platform/clock.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "shell/battle_message.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/script_drawing_state.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::SpecialPowers {
namespace {

constexpr TextView kLabelPrefix = u"ＳＰアニメ_";

bool EndsWithAny(TextView word, std::initializer_list<TextView> endings) {
    for (TextView ending : endings) {
        if (EndsWithIgnoringCase(word, ending)) return true;
    }
    return false;
}

bool IsDrawingStep(TextView first) {
    if (EndsWithAny(first, {u".bmp", u".jpg", u".gif", u".png"})) return true;
    for (TextView command : {u"line", u"circle", u"arc", u"oval", u"color", u"fillcolor", u"fillstyle", u"drawwidth"}) {
        if (EqualsIgnoringCase(first, command)) return true;
    }
    return false;
}

void ClearDrawings() {
    GUI::ClearPicture();
    GUI::RefreshScreen();
}

// The call a step stands for: "@function args…", whose arguments are the step's elements, so that
// a quoted or bracketed one may hold blanks; or the power's own subroutine with the acting and the
// target unit.
Text CallOf(TextView step) {
    if (step.starts_with(u"@")) {
        const SplitList elements = ListSplit(step);
        // Empty when a closing bracket comes first, and then there is no "@" to drop.
        TextView function = ListIndex(step, 1);
        if (!function.empty()) function.remove_prefix(1);
        Text call{function};
        call += u'(';
        // An unbalanced step has no elements to pass.
        for (std::size_t i = 1; elements.balanced && i < elements.elements.size(); ++i) {
            if (i > 1) call += u',';
            call += elements.elements[i];
        }
        return call + u')';
    }
    const Unit* actor = Commands::SelectedUnit;
    const Unit* target = Commands::SelectedTarget;
    return Concat(kLabelPrefix, step, u"(", actor ? TextView{actor->ID} : TextView{}, u",",
                  target ? TextView{target->ID} : TextView{u"-"}, u")");
}

void CallStep(TextView step) {
    GUI::IsAnimationPictureDrawn = false;
    Event::SaveBasePoint();
    const Text result = Expression::GetValueAsString(CallOf(step));
    Event::RestoreBasePoint();
    if (GUI::IsAnimationPictureDrawn && !EqualsIgnoringCase(result, u"keep")) ClearDrawings();
}

void CenterOn(TextView step) {
    if (Unit* unit = Units::Item(Expression::GetValueAsString(ListIndex(step, 2)))) {
        GUI::Center(unit->X, unit->Y);
        GUI::RedrawScreen();
    }
}

// Plays the steps; a pending wait is carried to the step that can use it.
void PlaySteps(TextView animation) {
    Millis wait = 0;
    const auto sleepPending = [&] {
        Sleep(wait);
        wait = 0;
    };
    for (TextView raw : Split(animation, u";")) {
        Text step{raw};
        Expression::FormatMessage(step);
        const TextView first = LIndex(step, 1);
        if (EqualsIgnoringCase(step, u"clear")) {
            ClearDrawings();
        } else if (EndsWithAny(first, {u".wav", u".mp3"})) {
            Sound::PlayWave(step);
            sleepPending();
        } else if (IsDrawingStep(first)) {
            if (wait > 0) step = Concat(FormatGeneral(wait / 100.0), u";", step);
            wait = 0;
            GUI::DisplayBattleMessage({}, step);
        } else if (first == u"center") {
            CenterOn(step);
        } else if (const std::optional<double> tenths = ParseNumber(step)) {
            wait = RoundToInt(100 * *tenths);
        } else {
            sleepPending();
            CallStep(step);
        }
    }
    sleepPending();
}

// Without an animation of its own the power plays its label, or its event, or nothing.
enum class Fallback { Steps, Shown, Nothing };

Fallback FallbackOf(const SpecialPowerData& power) {
    if (power.Animation != power.Name) return Fallback::Steps;
    if (Event::FindNormalLabel(Concat(kLabelPrefix, power.Name)) != 0) return Fallback::Steps;
    if (IsOneOf(power.Name, {u"自爆", u"祈り"})) return Fallback::Nothing;
    if (!Event::IsEventDefined(Concat(u"特殊効果 ", power.Name))) return Fallback::Nothing;
    Event::HandleEvent(u"特殊効果", {power.Name});
    return Fallback::Shown;
}

}  // namespace

bool PlayAnimation(const SpecialPowerData& power) {
    if (!Qel::SpecialPowerAnimation) return false;
    if (power.Animation == u"-") return true;
    switch (FallbackOf(power)) {
        case Fallback::Nothing: return false;
        case Fallback::Shown: return true;
        case Fallback::Steps: break;
    }
    if (GUI::IsRButtonPressed()) return true;
    // Put back however the steps end, an error included.
    const Commands::KeptDrawingState kept;
    Event::DrawColor = Rgb(255, 255, 255);
    Event::FillColor = Rgb(255, 255, 255);
    Event::FillStyle = FillStyle::Transparent;
    Event::DrawWidth = 1;
    Event::DrawOption.clear();
    try {
        PlaySteps(power.Animation);
    } catch (const ScriptError& error) {
        Event::DisplayEventErrorMessage(Event::CurrentLineNum, error.message());
        return false;
    }
    GUI::CloseMessageForm();
    return true;
}

}  // namespace qel::SpecialPowers
