/*
 * Shows a remaining count as a row of cups and animates the changes. _displayedCupsCount is the
 * shared state: the initial states set it to the full count, UpdateCupsCount moves it step by step
 * to a target, and Hide returns it to 0. Cups are filled from the front, so the count is also the
 * index of the next cup to show.
 */
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameSpinsScreen.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using platform::Routine;

void RuvudevuvBonusGameSpinsScreen::ShowInitialStateForBonusGameRound() {
    if (cupsScreen) cupsScreen->gameObject().SetActive(true);
    for (const auto& cup : cups) {
        if (!cup) continue;
        cup->SetSprite(silverCup);
        cup->SetColor(cup->color().WithAlpha(1));
        cup->gameObject().SetActive(true);
    }
    _displayedCupsCount = TargetCupsCount;
}

Routine RuvudevuvBonusGameSpinsScreen::ShowInitialStateForFinalRounds() {
    // The count is full from the start, although the cups appear one by one. UpdateCupsCount
    // should follow only when this routine has ended.
    _displayedCupsCount = TargetCupsCount;
    const auto self = RefAs<RuvudevuvBonusGameSpinsScreen>();
    for (const auto& cup : cups) {
        if (!self) co_return;
        if (!cup) continue;
        cup->SetSprite(goldenCup);
        auto rect = cup->GetComponent<platform::RectTransform>();
        if (rect) rect->SetLocalScale({0, 0, 0});
        cup->gameObject().SetActive(true);
        auto sequence = platform::Tweens::NewSequence().Append(ChangeCupVisibility(*cup, 1));
        if (rect) sequence = sequence.Join(platform::ScaleTo(*rect, 1.0f, CupScaleDuration).SetEase(platform::Ease::InCubic));
        co_await platform::WaitForTween(sequence);
    }
}

Routine RuvudevuvBonusGameSpinsScreen::UpdateCupsCount(std::int32_t target) {
    const auto self = RefAs<RuvudevuvBonusGameSpinsScreen>();
    // The clamp keeps the indexes below within the list: with three cups a target of 5 becomes 3
    // and -1 becomes 0.
    target = std::clamp(target, 0, static_cast<std::int32_t>(cups.size()));
    while (self && _displayedCupsCount > target) {
        // Going from 3 to 2 fades the cup at index 2. The reference is copied because it is used
        // again after the wait, when the cup may be gone.
        const auto cup = cups[static_cast<std::size_t>(_displayedCupsCount - 1)];
        // Lowered before the empty check, so a missing cup still counts and the loop goes on.
        --_displayedCupsCount;
        if (!cup) continue;
        co_await platform::WaitForTween(ChangeCupVisibility(*cup, 0));
        if (cup) cup->gameObject().SetActive(false);
    }
    if (!self) co_return;
    // Going from 1 to 3 shows the cups at index 1 and 2 together, as nothing is awaited here.
    for (; _displayedCupsCount < target; ++_displayedCupsCount) {
        const auto& cup = cups[static_cast<std::size_t>(_displayedCupsCount)];
        if (!cup) continue;
        cup->gameObject().SetActive(true);
        (void)ChangeCupVisibility(*cup, 1);
    }
}

platform::Tween RuvudevuvBonusGameSpinsScreen::ChangeCupVisibility(platform::Image& cup, float opacity) {
    return platform::FadeTo(static_cast<platform::Graphic&>(cup), opacity, CupFadeDuration).SetTarget(cup);
}

void RuvudevuvBonusGameSpinsScreen::Hide() {
    for (const auto& cup : cups)
        if (cup) cup->gameObject().SetActive(false);
    if (cupsScreen) cupsScreen->gameObject().SetActive(false);
    _displayedCupsCount = 0;
}

}  // namespace game
