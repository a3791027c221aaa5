/*
 * Answers questions about an animator's clips, with ClipsOf as the shared way to reach them.
 */
#include "foundation/extensions/AnimatorExtensions.h"

#include <algorithm>

namespace game::AnimatorExtensions {

namespace {
// Points into the controller's own list, so the result must not outlive it; null means no
// controller.
const std::vector<platform::AnimationClip>* ClipsOf(const platform::Animator& animator) {
    const auto* controller = animator.runtimeAnimatorController();
    return controller ? &controller->animationClips : nullptr;
}
}  // namespace

float GetMaxAnimationTimeOfAllClips(const platform::Animator& animator) {
    const auto* clips = ClipsOf(animator);
    // std::ranges::max requires a non-empty range, so the empty list is answered first.
    if (!clips || clips->empty()) return 0;
    return std::ranges::max(*clips, {}, &platform::AnimationClip::length).length;
}

float GetSumOfAnimationTime(const platform::Animator& animator) {
    float sum = 0;
    if (const auto* clips = ClipsOf(animator))
        for (const auto& clip : *clips) sum += clip.length;
    return sum;
}

bool ContainAnimationClip(const platform::Animator& animator, const platform::AnimationClip& animationClip) {
    const auto* clips = ClipsOf(animator);
    // Clips match by their == operator, not by address.
    return clips && std::ranges::find(*clips, animationClip) != clips->end();
}

}  // namespace game::AnimatorExtensions
