// Clip timings of an animator's controller, for code that waits out an animation it started (a
// window's exit, a level-up burst) on the frame clock. An animator without a controller has no clips.
#pragma once

#include "platform/toolkit/Animator.h"

namespace game::AnimatorExtensions {

// The length of the longest clip; 0 when there is none.
float GetMaxAnimationTimeOfAllClips(const platform::Animator& animator);
// The lengths of all clips added up; 0 when there is none.
float GetSumOfAnimationTime(const platform::Animator& animator);
bool ContainAnimationClip(const platform::Animator& animator, const platform::AnimationClip& animationClip);

}  // namespace game::AnimatorExtensions
