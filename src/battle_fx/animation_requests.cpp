/*
 * Sends each request to the installed receiver, or to ShowAnimation when none is set. The receiver
 * is not owned and must be unset before it is destroyed.
 */
#include "battle_fx/animation_requests.h"

#include "battle_fx/effect.h"

namespace qel::Effect {
namespace {

AnimationRequests* receiver = nullptr;

}  // namespace

void SetAnimationRequests(AnimationRequests* newReceiver) { receiver = newReceiver; }

void RequestAnimation(TextView request) {
    if (receiver != nullptr) return receiver->Show(request);
    ShowAnimation(request);
}

}  // namespace qel::Effect
