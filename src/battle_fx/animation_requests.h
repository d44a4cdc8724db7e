// Where the automatic effects send their animation requests. The engine shows each one at once;
// a test installs its own receiver to see them.
#pragma once

#include "base/text.h"

namespace qel::Effect {

class AnimationRequests {
public:
    virtual ~AnimationRequests() = default;
    /// `request` is the animation name and its arguments, separated by blanks.
    virtual void Show(TextView request) = 0;
};

/// Null restores the engine's own, which calls ShowAnimation.
void SetAnimationRequests(AnimationRequests* receiver);

/// Hands the request to the receiver installed.
void RequestAnimation(TextView request);

}  // namespace qel::Effect
