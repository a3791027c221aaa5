/*
 * Presents a bonus whose rewards were already drawn; the random picks here only choose what
 * flickers by. StartBonusGameSequence opens one case per tier reached, and OpenCase takes each
 * through the belt, the wait for the open button, the flicker and the result. The belt's sound
 * starts and ends with the screen's enabling and disabling, while its volume follows the belt in
 * between. The routines that go on using the screen after a wait hold a reference to it and stop
 * if it has gone.
 */
#include "slots/machines/Vaultix/ui/VaultixBonusGameUI.h"

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/random/RandomRobin.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/engine/RoundResults.h"

namespace game {

std::string VaultixBonusGameUI::BetMultiplierStage::GetValueString(std::int64_t value) const {
    return EngineeringNotation::Convert(static_cast<double>(value), 4) + " <size=75%><sprite name=\"coin\"></size>";
}

std::string VaultixBonusGameUI::FreeSpinsStage::Subtitle() const { return I18n::Get("FREE_SPINS"); }

std::string VaultixBonusGameUI::FreeSpinsMultiplierStage::Subtitle() const { return I18n::Get("FREE_SPINS_MULTIPLIER"); }

void VaultixBonusGameUI::Awake() { Subscribe(); }
void VaultixBonusGameUI::Start() { Subscribe(); }

void VaultixBonusGameUI::Subscribe() {
    // Called from both Awake and Start: without a button the flag stays false, so the later call
    // can still subscribe, and once it is set a second call cannot make one click count twice.
    if (_subscribed || !openButton) return;
    _subscribed = true;
    openButton->onClick().Subscribe([this](platform::Unit) { OnOpenButtonClicked(); }).AddTo(*this);
}

void VaultixBonusGameUI::SetBeltVolume(float volume) {
    _beltVolume = volume;
    if (_beltSoundId) platform::Engine::Current().Service<platform::Audio>().SetVolume(*_beltSoundId, volume);
}

void VaultixBonusGameUI::OnEnable() {
    if (!conveyorBeltSound) return;
    auto& audio = platform::Engine::Current().Service<platform::Audio>();
    // A belt sound still fading out from the last bonus stops here, so the fade's end stops no other.
    _beltFadeOut.Kill();
    if (audio.IsPlaying(platform::AudioChannel::Sounds, conveyorBeltSound->name))
        audio.Stop(platform::AudioChannel::Sounds, conveyorBeltSound);
    // Started silent and then faded in; the id kept here is what SetBeltVolume needs to reach this
    // one sound.
    _beltSoundId = audio.PlayOneShot(platform::AudioChannel::Sounds, conveyorBeltSound, 0);
    SetBeltVolume(0);
    FadeInBeltSound(0.5f);
}

void VaultixBonusGameUI::OnDisable() {
    if (!_beltSoundId || !conveyorBeltSound) return;
    // The screen's own tweens stop with it: the fade out runs on the belt sound alone.
    _beltTween.Kill();
    // The id and the clip are copied because the fade outlasts this call and the reset of
    // _beltSoundId below; its callbacks do not touch the screen.
    const auto id = *_beltSoundId;
    const auto clip = conveyorBeltSound;
    _beltFadeOut = platform::Tweens::Value(conveyorBeltVolume, 0, 0.5, [id](float v) {
                       platform::Engine::Current().Service<platform::Audio>().SetVolume(id, v);
                   }).OnComplete([clip] {
        auto& audio = platform::Engine::Current().Service<platform::Audio>();
        if (audio.IsPlaying(platform::AudioChannel::Sounds, clip->name)) audio.Stop(platform::AudioChannel::Sounds, clip);
    });
    // With the id gone, a later SetBeltVolume cannot disturb the sound now owned by the fade out.
    _beltSoundId.reset();
    _beltVolume = 0;
}

platform::Tween VaultixBonusGameUI::FadeInBeltSound(float duration) {
    // Both fades share _beltTween and end the one before, so two tweens never pull the volume in
    // different directions.
    _beltTween.Kill();
    _beltTween = platform::Tweens::Value(0, conveyorBeltVolume, duration, [this](float v) { SetBeltVolume(v); }).SetTarget(*this);
    return _beltTween;
}

platform::Tween VaultixBonusGameUI::FadeOutBeltSound(float duration) {
    _beltTween.Kill();
    _beltTween = platform::Tweens::Value(conveyorBeltVolume, 0, duration, [this](float v) { SetBeltVolume(v); }).SetTarget(*this);
    return _beltTween;
}

platform::Routine VaultixBonusGameUI::StartBonusGameSequence(VaultixBonusGameResult bonusGameResult, std::int64_t bet,
                                                             std::vector<BonusGameConfigurationEntry> betMultiplierRewards,
                                                             std::vector<BonusGameConfigurationEntry> freeSpinsRewards,
                                                             std::vector<BonusGameConfigurationEntry> freeSpinsMultiplierRewards) {
    // The result and the lists are taken by value because they must live in this routine across
    // its waits; the stages receive references to that result.
    const auto self = RefAs<VaultixBonusGameUI>();
    // Switched on first, since enabling the screen is what starts the belt's sound; the matching
    // switch-off at the end fades it out.
    gameObject().SetActive(true);
    _openCaseTrigger = false;
    if (caseManager) {
        caseManager->ChangeCaseSprite(tier1CaseSprite, 0);
        caseManager->StartBelt();
    }
    if (screenController) screenController->HideScreenText();
    SoundsExtensions::PlaySound(bonusGameStartSound);
    if (backgroundTransition) co_await backgroundTransition->TransitionToBonusGame();
    if (!self) co_return;
    co_await ShowBonusChoice(bonusGameResult, bet, std::move(betMultiplierRewards));
    if (!self) co_return;
    // The cases build on each other: TIER_1 shows the coins only, TIER_2 adds the free spins, and
    // TIER_3 adds their multiplier as a third case.
    if (bonusGameResult.BonusGameTier() >= BonusGameTier::TIER_2) co_await ShowBonusFreeSpins(bonusGameResult, std::move(freeSpinsRewards));
    if (!self) co_return;
    if (bonusGameResult.BonusGameTier() == BonusGameTier::TIER_3)
        co_await ShowFreeSpinMultiplier(bonusGameResult, std::move(freeSpinsMultiplierRewards));
    if (!self) co_return;
    SoundsExtensions::PlaySound(bonusGameStartSound);
    if (backgroundTransition) co_await backgroundTransition->TransitionToNormalGame();
    if (self) gameObject().SetActive(false);
}

platform::Routine VaultixBonusGameUI::OpenCase(const platform::Sprite* caseSprite, std::unique_ptr<BonusGameStage> stage,
                                               std::int64_t valueMultiplier, std::int64_t wonMultiplier, std::int64_t wonValue) {
    // valueMultiplier scales the flickering values, wonMultiplier is the unscaled reward used to
    // find its colour, and wonValue is the figure shown at the end. Example: at bet 200 with a
    // reward of 15 they are 200, 15 and 3000, and an entry of 5 flickers by as 1000.
    const auto self = RefAs<VaultixBonusGameUI>();
    if (caseSprite != nullptr && caseManager) caseManager->ChangeCaseSprite(*caseSprite, 0.5f);
    co_await platform::WaitSeconds{0.5};
    if (!self) co_return;
    co_await ShowInitialBeltAnimation();
    if (!self) co_return;
    co_await WaitForButtonOpenClick();
    if (!self) co_return;
    // The stage is replaced only after the button wait, when the previous case's flicker and
    // result, which read it, have finished.
    _currentGameStage = std::move(stage);
    co_await StartDrawAnimation(valueMultiplier);
    if (!self) co_return;
    co_await ShowDrawResult(wonMultiplier, wonValue);
}

platform::Routine VaultixBonusGameUI::ShowBonusChoice(const VaultixBonusGameResult& result, std::int64_t bet,
                                                      std::vector<BonusGameConfigurationEntry> rewards) {
    // The same product the round result adds for the bonus, so the screen shows the bonus's coins
    // without the round's ordinary wins. The first case passes no sprite because the sequence has
    // already set it.
    const auto coins = CheckedMul(result.MultiplierReward(), bet);
    co_await OpenCase(nullptr, std::make_unique<BetMultiplierStage>(std::move(rewards)), bet, result.MultiplierReward(), coins);
}

platform::Routine VaultixBonusGameUI::ShowBonusFreeSpins(const VaultixBonusGameResult& result,
                                                         std::vector<BonusGameConfigurationEntry> rewards) {
    // Free spins do not depend on the bet, so the scale is 1 and the reward is also the figure
    // shown; the multiplier case works the same way.
    co_await OpenCase(&tier2CaseSprite, std::make_unique<FreeSpinsStage>(std::move(rewards)), 1, result.FreeSpinsReward(),
                      result.FreeSpinsReward());
}

platform::Routine VaultixBonusGameUI::ShowFreeSpinMultiplier(const VaultixBonusGameResult& result,
                                                             std::vector<BonusGameConfigurationEntry> rewards) {
    co_await OpenCase(&tier3CaseSprite, std::make_unique<FreeSpinsMultiplierStage>(std::move(rewards)), 1,
                      result.FreeSpinsMultiplier(), result.FreeSpinsMultiplier());
}

platform::Routine VaultixBonusGameUI::ShowInitialBeltAnimation() {
    const auto self = RefAs<VaultixBonusGameUI>();
    if (caseManager) caseManager->StartBelt();
    FadeInBeltSound(0.25f);
    if (screenController) {
        screenController->HideScreenText();
        screenController->ShowCaseShadows();
    }
    co_await platform::WaitSeconds{2.5};
    if (!self) co_return;
    // The time StopBelt returns sets both the sound's fade and the wait, which keeps them
    // together; one more second passes before the shadows lift. Without a case manager the stop
    // time is 0.
    const float stop = caseManager ? caseManager->StopBelt(1.5f) : 0.0f;
    FadeOutBeltSound(stop);
    co_await platform::WaitSeconds{static_cast<double>(stop) + 1};
    if (self && screenController) screenController->HideCaseShadows();
}

platform::Routine VaultixBonusGameUI::AutoPlayRoutine() {
    co_await platform::WaitSeconds{AutoOpenDelay};
    // Cleared before the trigger is set, so the waiting routine finds no timer to stop when it was
    // the timer that opened the case.
    _autoPlayRoutine.reset();
    _openCaseTrigger = true;
}

platform::Routine VaultixBonusGameUI::WaitForButtonOpenClick() {
    const auto self = RefAs<VaultixBonusGameUI>();
    // Drops a request left from before the button was offered; otherwise the case would open
    // without waiting.
    _openCaseTrigger = false;
    _autoPlayRoutine = StartRoutine(AutoPlayRoutine());
    SoundsExtensions::PlaySound(buttonsSlideSound);
    if (choiceButtonsGroup)
        platform::MoveAnchoredTo(*choiceButtonsGroup, {choiceButtonsGroup->anchoredPosition().x, 0}, ButtonsSlideDuration)
            .SetTarget(*choiceButtonsGroup);
    if (screenController) screenController->ShowChoiceScreen();
    _waitingForOpen = true;
    auto opened = platform::WaitUntil{[this] { return _openCaseTrigger; }};
    co_await opened;
    if (!self) co_return;
    _waitingForOpen = false;
    // The buttons leave by their own height: a group 120 high slides from y 0 to y −120.
    if (choiceButtonsGroup)
        platform::MoveAnchoredTo(*choiceButtonsGroup,
                                 {choiceButtonsGroup->anchoredPosition().x, -choiceButtonsGroup->rect().height},
                                 ButtonsSlideDuration)
            .SetTarget(*choiceButtonsGroup);
    if (screenController) screenController->HideChoiceScreen();
    // After a click the timer is still running; left alone, it could fire during the next case's
    // wait and open that one too early.
    if (_autoPlayRoutine) StopRoutine(*_autoPlayRoutine);
    _autoPlayRoutine.reset();
}

platform::Routine VaultixBonusGameUI::StartDrawAnimation(std::int64_t valueMultiplier) {
    const auto self = RefAs<VaultixBonusGameUI>();
    // With nothing to flicker the routine ends at once, and the case goes straight to its result.
    if (!_currentGameStage || _currentGameStage->AvailableValues().empty()) co_return;
    // A reference into the current stage, so _currentGameStage must not be replaced while the
    // ticks run.
    const auto& values = _currentGameStage->AvailableValues();
    RandomRobin robin(static_cast<int>(values.size()));
    for (int i = 0; i < DrawTicks; ++i) {
        const auto& entry = values[static_cast<std::size_t>(robin.Next())];
        if (screenController)
            screenController->UpdateScreenValues(_currentGameStage->GetValueString(CheckedMul(entry.Value(), valueMultiplier)),
                                                 _currentGameStage->Subtitle(), entry.ScreenColor());
        SoundsExtensions::PlaySound(tickSound);
        // The curve gives the seconds each tick stays, read at i / DrawTicks: from 0 on the first
        // tick to just short of 1 on the last.
        co_await platform::WaitSeconds{drawAnimationSpeedByTime.Evaluate(static_cast<float>(i) / DrawTicks)};
        if (!self) co_return;
    }
}

platform::Routine VaultixBonusGameUI::ShowDrawResult(std::int64_t wonMultiplier, std::int64_t wonValue) {
    const auto self = RefAs<VaultixBonusGameUI>();
    ScreenColor color = ScreenColor::GRAY;
    if (_currentGameStage)
        for (const auto& entry : _currentGameStage->AvailableValues())
            if (entry.Value() == wonMultiplier) {
                color = entry.ScreenColor();
                break;
            }
    if (screenController && _currentGameStage)
        screenController->UpdateScreenValues(_currentGameStage->GetValueString(wonValue), _currentGameStage->Subtitle(), color);
    co_await platform::WaitSeconds{0.5};
    if (!self) co_return;
    if (screenController) screenController->ShowResultAnimation();
    SoundsExtensions::PlaySound(lineHitSound);
    // The pulse is not awaited; these two seconds cover it and leave the result readable before
    // the next case or the way back.
    co_await platform::WaitSeconds{2};
}

}  // namespace game
