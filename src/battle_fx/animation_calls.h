// Running one subroutine of the battle animation library, shared by the animation requests and
// the steps of a unit's own scripts.
#pragma once

#include "base/text.h"

namespace qel {
class ScriptError;
}

namespace qel::GUI {
class BattleAnimationPort;
}

namespace qel::Effect {

inline constexpr TextView kAnimationPrefix = u"戦闘アニメ_";

/// The cancel button is held or messages do not wait: effects are left out.
bool IsSkipping();

/// Evaluates a "Call(…)" text with the drawing origin kept; a script error is shown, the battle
/// goes on, and the result is then empty.
Text CallSubroutine(TextView callText);

/// The same, but a script error is left to the caller, which must show it (ShowScriptError).
Text CallSubroutineOrThrow(TextView callText);

/// Shows a script error of an animation in the error window; the battle goes on.
void ShowScriptError(const ScriptError& error);

/// Removes what the subroutine drew, unless it answered "keep" to leave it for the next one.
void ClearPictureUnlessKept(TextView result);

/// What the "@" parts of battle lines play through; installed at start-up.
GUI::BattleAnimationPort& AnimationPort();

}  // namespace qel::Effect
