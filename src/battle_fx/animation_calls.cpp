/*
 * Turns an animation request into a script call, runs it and clears away what it drew.
 * ShowAnimation is the full path: it checks that the subroutine exists, quotes the arguments,
 * keeps the message window's state around the call and passes the answer to
 * ClearPictureUnlessKept. A caller that handles errors itself uses CallSubroutineOrThrow with
 * ShowScriptError.
 */
#include "battle_fx/animation_calls.h"

#include "base/errors.h"
#include "base/lists.h"
#include "base/scope.h"
#include "battle_fx/effect.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "shell/battle_message.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "support/settings.h"

namespace qel::Effect {

bool IsSkipping() { return GUI::IsRButtonPressed(); }

Text CallSubroutineOrThrow(TextView callText) {
    Event::SaveBasePoint();
    // Runs once the value is computed and also when an exception leaves, so the save above is
    // matched by a restore either way.
    const ScopeExit restore{[] { Event::RestoreBasePoint(); }};
    return Expression::GetValueAsString(callText);
}

void ShowScriptError(const ScriptError& error) {
    // The line reported is the one current at this moment, so call this before any more script
    // runs.
    Event::DisplayEventErrorMessage(Event::CurrentLineNum, error.message());
}

Text CallSubroutine(TextView callText) {
    try {
        return CallSubroutineOrThrow(callText);
    } catch (const ScriptError& error) {
        ShowScriptError(error);
    }
    return {};
}

void ClearPictureUnlessKept(TextView result) {
    if (EqualsIgnoringCase(result, u"keep") || !GUI::IsAnimationPictureDrawn) return;
    GUI::ClearPicture();
    GUI::RefreshView();
}

void ShowAnimation(TextView animation) {
    if (!Qel::BattleAnimation || IsSkipping()) return;
    Text name{LIndex(animation, 1)};
    // 爆発 becomes 戦闘アニメ_爆発; a name that already has the prefix stays as it is.
    if (!name.starts_with(kAnimationPrefix)) name.insert(0, kAnimationPrefix);
    if (Event::FindNormalLabel(name) == 0) {
        GUI::ErrorMessage(Concat(u"サブルーチン「", name, u"」が見つかりません"));
        return;
    }
    // Every argument goes as a literal, so that no word of a request is read as an expression.
    Text call = Concat(u"Call(`", name, u"`");
    const int words = LLength(animation);
    for (int i = 2; i <= words; ++i) call += Concat(u",`", LIndex(animation, i), u"`");
    call += u')';

    // Reset first, so that a picture left by an earlier call does not count as drawn by this one.
    GUI::IsAnimationPictureDrawn = false;
    GUI::SaveMessageFormStatus();
    const Text result = CallSubroutine(call);
    // Reached after a script error too, because CallSubroutine catches it.
    GUI::RestoreMessageFormStatus();
    ClearPictureUnlessKept(result);
}

namespace {
// The "@" parts of battle lines play through here.
class LinePartAnimations final : public GUI::BattleAnimationPort {
public:
    // The qualifier is needed: without it the method would call itself without end.
    void ShowAnimation(TextView animation) override { Effect::ShowAnimation(animation); }
};
}  // namespace

GUI::BattleAnimationPort& AnimationPort() {
    static LinePartAnimations port;
    return port;
}

}  // namespace qel::Effect
