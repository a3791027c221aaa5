// The rule for how long a hit is shown, shared by every hit presenter: the longest own hit clip among
// the hit's views, or the presenter's default when none of them has one (or there are no views).
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game::KvSlotLinHitAnimatorUtils {

float GetAnimationDurationForLineHit(const SymbolViews& symbolsToAnimate, float defaultLineHitAnimationDuration);

}  // namespace game::KvSlotLinHitAnimatorUtils
