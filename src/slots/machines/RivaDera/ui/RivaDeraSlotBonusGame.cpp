/*
 * Runs the gift pick as a chain of callbacks around one awaited flag. StartBonusGame resets the
 * round, arms the auto-open timer, launches ShowBonusGame beside itself and waits for
 * _bonusGameEnded. Taps and the timer both end in OpenGiftAt, the gifts' own events move the
 * counters and rearm the timer, and the third finished opening calls EndBonusGame, which sets the
 * flag. Coroutines and callbacks hold a Ref to the screen and check it, since the screen can be
 * destroyed while they wait.
 */
#include "slots/machines/RivaDera/ui/RivaDeraSlotBonusGame.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

// The robins take their size from the lists as they are now, so both lists must be filled before
// the component wakes. An empty list leaves its robin unset, which the users of the robin test
// for.
void RivaDeraSlotBonusGame::Awake() {
    if (!gifts.empty()) _giftsRandomRobin.emplace(static_cast<int>(gifts.size()));
    if (!giftFallingSounds.empty()) _soundsRandomRobin.emplace(static_cast<int>(giftFallingSounds.size()));
}

void RivaDeraSlotBonusGame::Start() {
    // StartBonusGame also calls this, so that the handlers are in place whether or not the engine
    // has started the component yet. The flag stops a second pass, which would count every landing
    // and opening twice.
    if (_subscribed) return;
    _subscribed = true;
    auto self = RefAs<RivaDeraSlotBonusGame>();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const auto& gift = gifts[i];
        gift->OnClick().Subscribe([self, i](platform::Unit) {
            if (auto* screen = self.get()) screen->OnGiftClicked(i);
        }).AddTo(*this);
        gift->OnGiftOpened().Subscribe([self](platform::Unit) {
            auto* screen = self.get();
            if (!screen) return;
            // The pending auto-open is dropped as soon as a gift opens, so the wait counts from
            // the latest opening. OpenGiftAt has already counted this one: the first two openings
            // see 1 and 2 and rearm the timer, the third sees 3 and doesn't.
            screen->_currentTimer.Dispose();
            if (screen->_giftOpenedCount < MaxOpenedGifts) screen->StartTimer(AutoOpenSeconds);
        }).AddTo(*this);
        gift->OnGiftOpeningAnimationCompleted().Subscribe([self](platform::Unit) {
            auto* screen = self.get();
            // Equality with the incremented count lets the closing sequence start once per round,
            // at the third finished animation and not at the third tap.
            if (screen && ++screen->_endedOpenAnimations == MaxOpenedGifts) screen->EndBonusGame();
        }).AddTo(*this);
        gift->OnFallingAnimationCompleted().Subscribe([self](platform::Unit) {
            auto* screen = self.get();
            if (!screen) return;
            // Taps stay blocked until this count reaches the number of gifts; with 5 gifts the
            // fifth landing unlocks them.
            ++screen->_fallGifts;
            screen->PlayRandomFallingSound();
            if (screen->_fallGifts == static_cast<std::int32_t>(screen->gifts.size())) screen->_giftsFallingAnimationCompleted = true;
        }).AddTo(*this);
    }
}

void RivaDeraSlotBonusGame::OnDestroy() { _currentTimer.Dispose(); }

void RivaDeraSlotBonusGame::StartTimer(double seconds) {
    // One timer is pending at most: a new one replaces the old, otherwise two could each open a
    // gift.
    _currentTimer.Dispose();
    _currentTimer = platform::Engine::Current().timers().Schedule(seconds, [self = RefAs<RivaDeraSlotBonusGame>()] {
        if (auto* screen = self.get()) screen->OpenRandomGift();
    });
}

platform::Routine RivaDeraSlotBonusGame::StartBonusGame(const RivaDeraRoundResult::BonusGameResult& bonusGameResult) {
    const auto self = RefAs<RivaDeraSlotBonusGame>();
    Start();
    // The flag is true before the first round and after each finished one, so it has to be cleared
    // before the wait below, which would otherwise end at once.
    _bonusGameEnded = false;
    _giftOpenedCount = 0;
    _fallGifts = 0;
    _endedOpenAnimations = 0;
    _giftsFallingAnimationCompleted = false;
    // The list holds pointers, so this copies no prizes; the prizes themselves must stay alive
    // until the last gift has opened.
    _prizes = bonusGameResult.Prizes;
    StartTimer(FirstAutoOpenSeconds);
    StartRoutine(ShowBonusGame());
    // A destroyed screen ends the wait too, so the caller isn't left hanging on a flag that nobody
    // will set.
    auto ended = platform::WaitUntil{[self] { return !self || self->_bonusGameEnded; }};
    co_await ended;
}

platform::Routine RivaDeraSlotBonusGame::ShowBonusGame() {
    const auto self = RefAs<RivaDeraSlotBonusGame>();
    const float duration = defaultScreenTransition ? defaultScreenTransition->TransitionDuration() : 1.0f;
    if (bonusGameCanvasGroup) bonusGameCanvasGroup->SetAlpha(0);
    platform::Tween shown;
    // The fade-in is started before the machine's fade-out is awaited, so both run over the same
    // duration; the second wait only covers what is left of it.
    if (bonusGameCanvasGroup) shown = platform::FadeTo(*bonusGameCanvasGroup, 1, duration);
    if (defaultScreenTransition) {
        auto hidden = platform::WaitForTween(defaultScreenTransition->Hide(duration));
        co_await hidden;
        if (!self) co_return;
    }
    if (shown.IsActive()) {
        auto faded = platform::WaitForTween(shown);
        co_await faded;
        if (!self) co_return;
    }
    // The colour sets are shuffled for every bonus; each gift takes one.
    auto colours = giftColorVariants;
    auto& random = platform::Engine::Current().Service<platform::Random>();
    // Fisher–Yates from the end, on a copy, so the editor's list keeps its order. With 4 colour
    // sets i runs 4, 3, 2 and slot i − 1 swaps with a slot from 0 to i − 1; this relies on Range
    // leaving out its upper bound.
    for (std::size_t i = colours.size(); i > 1; --i)
        std::swap(colours[i - 1], colours[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    for (std::size_t i = 0; i < gifts.size() && i < colours.size(); ++i) gifts[i]->Init(colours[i]);
}

void RivaDeraSlotBonusGame::OnGiftClicked(std::size_t gift) {
    if (_giftOpenedCount == MaxOpenedGifts || !_giftsFallingAnimationCompleted) return;
    OpenGiftAt(gift);
}

void RivaDeraSlotBonusGame::OpenGiftAt(std::size_t gift) {
    // The opened count doubles as the index of the next prize, so this check keeps it inside the
    // list when fewer prizes than openings were supplied.
    if (static_cast<std::size_t>(_giftOpenedCount) >= _prizes.size()) return;
    const auto* prize = _prizes[static_cast<std::size_t>(_giftOpenedCount)];
    // Counted before the gift reports its opening, so the third opening starts no timer.
    ++_giftOpenedCount;
    gifts[gift]->OpenGift(*prize);
}

void RivaDeraSlotBonusGame::OpenRandomGift() {
    platform::Log::Info("Open random gift");
    if (_giftOpenedCount >= MaxOpenedGifts || !_giftsRandomRobin) return;
    // Both states must be excluded: a gift still playing its opening has already taken a prize.
    const auto closed = [this](std::size_t i) { return !gifts[i]->IsDuringOpening() && !gifts[i]->IsGiftOpened(); };
    // The robin reaches every gift; the scan after it only guards against a run of bad luck.
    for (std::size_t attempt = 0; attempt < 64 * gifts.size(); ++attempt) {
        const auto i = static_cast<std::size_t>(_giftsRandomRobin->Next());
        if (closed(i)) return OpenGiftAt(i);
    }
    // Takes the first closed gift in list order, so the timer still opens one when the random
    // tries all met used gifts.
    for (std::size_t i = 0; i < gifts.size(); ++i)
        if (closed(i)) return OpenGiftAt(i);
}

void RivaDeraSlotBonusGame::PlayRandomFallingSound() {
    if (!_soundsRandomRobin) return;
    SoundsExtensions::PlaySound(giftFallingSounds[static_cast<std::size_t>(_soundsRandomRobin->Next())]);
}

// Closes in three steps, each started by the completion of the one before: the screen fades out,
// the machine is shown, then finish cleans up. A step whose component isn't set is skipped and the
// next runs directly.
void RivaDeraSlotBonusGame::EndBonusGame() {
    _currentTimer.Dispose();
    const float duration = defaultScreenTransition ? defaultScreenTransition->TransitionDuration() : 1.0f;
    auto self = RefAs<RivaDeraSlotBonusGame>();
    const auto finish = [self] {
        auto* screen = self.get();
        if (!screen) return;
        if (screen->defaultScreenTransition) screen->defaultScreenTransition->EnableBlockedInputs();
        screen->_giftOpenedCount = 0;
        screen->_fallGifts = 0;
        screen->_endedOpenAnimations = 0;
        screen->_giftsFallingAnimationCompleted = false;
        for (const auto& gift : screen->gifts) gift->Reset();
        // Raised after the counters and gifts are reset, so whoever is waiting in StartBonusGame
        // resumes with a screen ready for another round.
        screen->_bonusGameEnded = true;
        screen->gameObject().SetActive(false);
    };
    const auto showMachine = [self, finish] {
        auto* screen = self.get();
        if (!screen) return;
        if (screen->defaultScreenTransition)
            screen->defaultScreenTransition->Show().OnComplete(finish);
        else
            finish();
    };
    if (bonusGameCanvasGroup)
        platform::FadeTo(*bonusGameCanvasGroup, 0, duration).OnComplete(showMachine);
    else
        showMachine();
}

}  // namespace game
