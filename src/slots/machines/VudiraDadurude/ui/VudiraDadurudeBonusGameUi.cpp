/*
 * Runs the gift bonus from fade-in to fade-out as one routine, StartBonusGame, which waits while
 * taps or a timer open the gifts. Both ways of opening end in OnGiftClick, which takes the next
 * round by _openedGifts and sets _lastGiftOpened after the last; that flag lets StartBonusGame go
 * on. Awake has to have built the belts first, and they are kept and reset between bonuses rather
 * than made again.
 */
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeBonusGameUi.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

namespace game {

using platform::Ref;
using platform::Routine;

void VudiraDadurudeBonusGameUi::Awake() {
    if (conveyorBeltsContainer) {
        for (const auto& child : conveyorBeltsContainer->gameObject().children())
            platform::GameObject::Destroy(platform::Ref<platform::GameObject>(child));
        for (std::int32_t i = 0; i < BonusGameConfiguration::NumberOfConveyors; ++i) {
            auto belt = conveyorBelt.Instantiate(conveyorBeltsContainer->gameObject().ref());
            if (!belt) continue;
            belt->Init(BonusGameConfiguration::GiftsCountOnSingleConveyor, i);
            _conveyorBelts.push_back(belt);
        }
    }
    auto self = RefAs<VudiraDadurudeBonusGameUi>();
    // The subscriptions are tied to this screen through AddTo, and the handler goes through self
    // so that it can tell whether the screen still exists.
    for (const auto& belt : _conveyorBelts)
        for (const auto& gift : belt->Gifts())
            if (gift && gift->OpenButton())
                gift->OpenButton()
                    ->onClick()
                    .Subscribe([self, gift](platform::Unit) {
                        if (auto* ui = self.get()) ui->OnGiftClick(gift);
                    })
                    .AddTo(*this);
    if (jackpotProgress && configuration) {
        // The maximum goes in first: SetProgress clamps to it, and it starts at 0.
        jackpotProgress->SetMaxProgress(configuration->RequiredNumberOfJackpotSymbolsToWinJackpot());
        jackpotProgress->Validate(configuration->RequiredNumberOfJackpotSymbolsToWinJackpot());
        jackpotProgress->SetProgress(0, false);
    }
    if (uiContainer) uiContainer->SetActive(false);
}

void VudiraDadurudeBonusGameUi::OnDestroy() {
    StopAutoOpening();
    StopBeltSound();
}

void VudiraDadurudeBonusGameUi::StopBeltSound() {
    if (!conveyorBeltSound) return;
    const auto& audio = platform::Engine::Current().Service<platform::Audio>();
    if (audio.IsPlaying(platform::AudioChannel::InterfaceSounds, conveyorBeltSound->name))
        SoundsExtensions::StopSound(conveyorBeltSound);
}

void VudiraDadurudeBonusGameUi::SetInput(bool on) {
    if (!canvasGroup) return;
    canvasGroup->SetInteractable(on);
    canvasGroup->SetBlocksRaycasts(on);
}

void VudiraDadurudeBonusGameUi::StartAutoOpening() {
    // Ends a countdown still running, so that two never open gifts side by side.
    StopAutoOpening();
    _autoGiftOpenRoutine = StartRoutine(AutoRandomGiftOpen());
}

void VudiraDadurudeBonusGameUi::StopAutoOpening() {
    if (_autoGiftOpenRoutine) StopRoutine(_autoGiftOpenRoutine);
    _autoGiftOpenRoutine = {};
}

Routine VudiraDadurudeBonusGameUi::StartBonusGame(std::vector<VudiraDadurudeRoundResult::BonusGameRound> rounds,
                                                  std::int64_t bet) {
    // The screen can be destroyed during any wait below, so self is checked after each one before
    // a member is touched.
    const auto self = RefAs<VudiraDadurudeBonusGameUi>();
    _lastGiftOpened = false;
    _openedGifts = 0;
    _bet = bet;
    _rounds = std::move(rounds);
    _showing = true;
    if (canvasGroup) canvasGroup->SetAlpha(0);
    SetInput(false);
    if (currentJackpotValue) currentJackpotValue->SetValue(0);
    if (uiContainer) uiContainer->SetActive(true);
    if (canvasGroup) {
        auto shown = platform::WaitForTween(platform::FadeTo(*canvasGroup, 1, entryAnimationDuration));
        co_await shown;
        if (!self) co_return;
    }

    if (conveyorBeltSound) SoundsExtensions::PlaySound(conveyorBeltSound);
    for (const auto& belt : _conveyorBelts) belt->StartBelt(conveyorsAnimationDuration);
    co_await platform::WaitSeconds{conveyorsAnimationDuration};
    if (!self) co_return;

    StopBeltSound();
    // With no rounds nothing could set _lastGiftOpened, and the wait below would never end; the
    // belts then just come in and the screen closes.
    if (!_rounds.empty()) {
        StartAutoOpening();
        SetInput(true);
        auto opened = platform::WaitUntil{[this] { return _lastGiftOpened; }};
        co_await opened;
        if (!self) co_return;
    }
    // Leaves the last lid time to fade out before the jackpot effect or the closing pause.
    co_await platform::WaitSeconds{giftOpenAnimationDuration};
    if (!self) co_return;

    if (!_rounds.empty() && _rounds.back().IsJackpot) {
        co_await ShowJackpotEffect();
        if (!self) co_return;
    }
    co_await platform::WaitSeconds{JackpotPauseSeconds};
    if (!self) co_return;

    if (canvasGroup) {
        auto hidden = platform::WaitForTween(platform::FadeTo(*canvasGroup, 0, entryAnimationDuration));
        co_await hidden;
        if (!self) co_return;
    }
    if (uiContainer) uiContainer->SetActive(false);
    // Done after the container is hidden, so the lids are not seen closing again.
    for (const auto& belt : _conveyorBelts)
        for (const auto& gift : belt->Gifts())
            if (gift) gift->ResetState();
    ResetGiftsPosition();
    if (jackpotProgress) jackpotProgress->SetProgress(0, false);
    _showing = false;
}

void VudiraDadurudeBonusGameUi::OnGiftClick(const Ref<SlotVudiraDadurudeBonusGameGift>& gift) {
    // A tap on an opened gift, or racing the automatic opening of the last one, changes nothing.
    if (!gift || gift->Opened() || _lastGiftOpened || _openedGifts >= static_cast<std::int32_t>(_rounds.size())) return;
    StopAutoOpening();
    const auto& round = _rounds[static_cast<std::size_t>(_openedGifts)];
    // Input goes off with the last gift: of 3 rounds, opening the third gives 2 + 1 == 3.
    SetInput(_openedGifts + 1 != static_cast<std::int32_t>(_rounds.size()));
    gift->OpenGift(giftOpenAnimationDuration, round.JackpotSymbolCollectedInCurrentRound);
    if (round.JackpotSymbolCollectedInCurrentRound) {
        if (jackpotProgress) jackpotProgress->AddProgress(1, giftOpenAnimationDuration);
        if (currentJackpotValue && configuration && configuration->JackpotSymbol()) {
            const auto payout = configuration->JackpotSymbol()->GetPayoutForChainHitLength(round.SumOfCurrentlyCollectedJackpotSymbols);
            // The division comes first and drops the fraction: a payout of 250 with a bet of 1000
            // shows 1000 * 2 = 2000, and a payout under 100 shows 0.
            currentJackpotValue->UpdateValueWithAnimation(_bet * (payout / 100));
        }
    }
    ++_openedGifts;
    if (_openedGifts == static_cast<std::int32_t>(_rounds.size()))
        _lastGiftOpened = true;
    else
        StartAutoOpening();
}

// Waits, then opens a closed gift picked at random. A tap that opens a gift in the meantime stops
// this routine, and OnGiftClick starts a new countdown unless that was the last round.
Routine VudiraDadurudeBonusGameUi::AutoRandomGiftOpen() {
    co_await platform::WaitSeconds{AutoOpenSeconds};
    std::vector<Ref<SlotVudiraDadurudeBonusGameGift>> closed;
    for (const auto& belt : _conveyorBelts)
        for (const auto& gift : belt->Gifts())
            if (gift && !gift->Opened()) closed.push_back(gift);
    if (closed.empty()) co_return;
    const auto pick = platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(closed.size()));
    // The handle is cleared before OnGiftClick, which calls StopAutoOpening: with the handle still
    // set, this routine would stop itself while running.
    _autoGiftOpenRoutine = {};
    OnGiftClick(closed[static_cast<std::size_t>(pick)]);
}

Routine VudiraDadurudeBonusGameUi::ShowJackpotEffect() {
    const Ref<platform::RectTransform> under = uiContainer ? uiContainer->GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>{};
    co_await ShowEffectUntilGone(jackpotHitEffect, under);
}

// Puts the containers back off centre. StartBelt moves them from wherever they are, so without
// this the next bonus would move them from 0 to 0.
void VudiraDadurudeBonusGameUi::ResetGiftsPosition() {
    for (const auto& belt : _conveyorBelts) belt->SetGiftsContainerPreAnimationStartPos();
}

}  // namespace game
