/*
 * Drives a wheel from the button press to the stop and, in auto spin, on to the next press. Spin
 * settles who pays, Request picks the matching server call, and Rotate turns the wheel to the
 * prize in the answer. When the turn ends, Rotate's completion handler publishes the result on
 * _wwwSub, whose subscriber from Awake starts SpinCompleted, which either frees the buttons or
 * calls Spin again. The flags IsSpinning, IsFreeSpin and IsFreeSpinForAd carry the state between
 * these steps, so a path that ends a spin has to clear them.
 */
#include "events/wheel/WheelOfFortuneView.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "events/wheel/WheelOfFortuneButton.h"
#include "events/wheel/WheelOfFortuneFreeSpins.h"
#include "events/wheel/WheelOfFortuneSelector.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/HttpExceptions.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/HeaderBackAction.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Routine;

// ---- WheelOfFortuneLevelUpEffect ----

void WheelOfFortuneLevelUpEffect::Awake() {
    // Without a signed-in profile there is no level to watch, and the component then stays idle
    // for its whole life, as nothing subscribes later.
    const auto& user = GameData::User();
    if (!user || !user->profile) return;
    user->profile->level.AsObservable()
        .Subscribe([self = RefAs<WheelOfFortuneLevelUpEffect>()](std::int32_t level) {
            if (!self) return;
            // The first value delivered just clears the flag, so a celebration needs a second one.
            // The starting level is thereby not mistaken for a level gained.
            if (self->_firstInvoke) {
                self->_firstInvoke = false;
                return;
            }
            if (!self->levelUpEffect) return;
            self->_currentLevelUpEffect = self->levelUpEffect.Instantiate(self->parent ? self->parent : self->gameObject().ref());
            if (self->_currentLevelUpEffect) self->_currentLevelUpEffect->Init(level);
        })
        .AddTo(*this);
}

bool WheelOfFortuneLevelUpEffect::IsLevelUpEffectActive() const {
    // An effect that is being destroyed or is hidden counts as finished. The spin routines wait on
    // this answer, so a leftover reference to a finished effect must not keep it true.
    return _currentLevelUpEffect && !_currentLevelUpEffect->IsDestroyRequested() &&
           _currentLevelUpEffect->gameObject().activeInHierarchy();
}

// ---- WheelOfFortuneView ----

void WheelOfFortuneView::Awake() {
    // The effect component is optional: with none in the scene LevelUpShown stays false and no
    // spin waits for a celebration.
    auto effects = platform::Engine::Current().FindObjectsOfType<WheelOfFortuneLevelUpEffect>(true);
    if (!effects.empty()) _levelUpEffect = effects.front();
    // The end of a turn reaches SpinCompleted through this subscription, so a wheel whose Awake
    // has not run would turn but never hand its button back.
    _wwwSub.AsObservable()
        .Subscribe([self = RefAs<WheelOfFortuneView>()](const WheelOfFortuneSpinResult& result) {
            if (self) self->StartRoutine(self->SpinCompleted(result));
        })
        .AddTo(*this);
}

// A wheel without a button manager counts as not auto spinning, so it stops after one spin.
bool WheelOfFortuneView::AutoSpinOn() const { return wheelOfFortuneButtonManger && wheelOfFortuneButtonManger->IsAutoSpin; }

bool WheelOfFortuneView::LevelUpShown() const { return _levelUpEffect && _levelUpEffect->IsLevelUpEffectActive(); }

void WheelOfFortuneView::SetBackInteractable(bool interactable) const {
    if (auto* header = HeaderBackAction::Find()) header->SetBackButtonInteractable(interactable);
}

void WheelOfFortuneView::ResetSpinButton() const {
    if (wheelOfFortuneButtonManger) wheelOfFortuneButtonManger->ResetButton();
}

void WheelOfFortuneView::PlaySound(const platform::AudioClipPtr& clip) const {
    if (clip) platform::Engine::Current().Service<platform::Audio>().PlayOneShot(platform::AudioChannel::InterfaceSounds, clip, 1);
}

void WheelOfFortuneView::Spin() {
    // During auto spin the back button is left as it is; a single spin locks it until
    // SpinCompleted, RunOutOfTokens or ReturnToIdle unlocks it.
    if (!_autoSpinEnable) SetBackInteractable(false);
    const bool controller = WheelOfFortuneFreeSpinsController::instanceExists();
    // Decided afresh at each spin, so a free spin that becomes due during auto spin is used before
    // tokens are. Ids 1 and 2 are the bronze and silver wheels; another id is never free here.
    IsFreeSpin = controller && ((wheelOfFortuneId == 1 && WheelOfFortuneFreeSpinsController::instance()->HasBronzeFreeSpinsAvailable()) ||
                                (wheelOfFortuneId == 2 && WheelOfFortuneFreeSpinsController::instance()->HasSilverFreeSpinsAvailable()));
    const auto& user = GameData::User();
    const std::int64_t tokens = user && user->profile ? user->profile->tokens.Value() : 0;
    // A balance equal to the cost is enough: with spinCost 50, 50 tokens spin and 49 open the
    // store. No tokens are deducted here; the balance changes when the player in the answer is
    // merged.
    if (tokens >= spinCost || IsFreeSpin || IsFreeSpinForAd) {
        Request();
        return;
    }
    StartRoutine(RunOutOfTokens());
}

Routine WheelOfFortuneView::RunOutOfTokens() {
    // Waiting a frame lets the call that led to Spin finish before the button is reset and the
    // wheel deselected.
    co_await platform::NextFrame{};
    _autoSpinEnable = false;
    ResetSpinButton();
    SetBackInteractable(true);
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->Store();
    if (wheelOfFortuneSelector) wheelOfFortuneSelector->Deselect();
    IsSpinning = false;
}

void WheelOfFortuneView::Request() {
    // Checked before IsSpinning is set and before any request goes out, so a wrongly marked wheel
    // sends nothing.
    if (IsFreeSpinForAd && wheelOfFortuneId != 1) throw std::logic_error(AdSpinOnlyBronze);
    IsSpinning = true;
    auto& wheels = RestClient::WheelOfFortune();
    auto self = RefAs<WheelOfFortuneView>();
    auto onAnswer = [self](const WheelOfFortuneSpinResult& result) {
        if (self) self->Rotate(result);
    };
    // The advert spin is tested first: if a daily free spin is due as well, both flags are true
    // and the advert call is the one sent.
    if (IsFreeSpinForAd) {
        wheels.WheelAdSpin(wheelOfFortuneId)
            .Subscribe(onAnswer,
                       [](std::exception_ptr error) {
                           ExceptionExtensions::LogException(error);
                           DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
                       })
            .AddTo(*this);
    } else if (IsFreeSpin) {
        wheels.WheelFreeSpin(wheelOfFortuneId)
            .Subscribe(onAnswer,
                       [self](std::exception_ptr error) {
                           if (self) self->OnFreeSpinFailed(error);
                       })
            .AddTo(*this);
    } else {
        IsFreeSpin = false;
        wheels.WheelSpin(wheelOfFortuneId)
            .Subscribe(onAnswer,
                       [](std::exception_ptr error) {
                           ExceptionExtensions::LogException(error);
                           DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
                           LoadingScreenManager::HideLoadingScreen();
                       })
            .AddTo(*this);
    }
}

void WheelOfFortuneView::OnFreeSpinFailed(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    try {
        std::rethrow_exception(error);
    } catch (const HttpErrorException& http) {
        // With exceptions turned off, a body that is not JSON gives a discarded value, which fails
        // is_object and leads to the critical error below.
        const auto body = nlohmann::json::parse(http.Text(), nullptr, false);
        if (body.is_object() && body.contains("timeLeft") && body["timeLeft"].is_number()) {
            const auto millis = body["timeLeft"].get<std::int64_t>();
            // Whole minutes, seconds dropped: 5430000 ms is 90 minutes and reads "1h 30m", while
            // anything under 60000 ms reads "0h 0m".
            const auto totalMinutes = millis / 60000;
            const std::string message = I18n::Get("REQUIRED_TIME") + "\n " + I18n::Get("TIME_LEFT") + ": " +
                                        std::to_string(totalMinutes / 60) + "h " + std::to_string(totalMinutes % 60) + "m";
            DialogBuilder(I18n::Get("INFORMATION"), message).Simple(nullptr).Show();
            ReturnToIdle();
        } else {
            DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
        }
    } catch (...) {
        // No reply at all: nothing is shown, the wheel is simply ready again.
        ReturnToIdle();
    }
}

void WheelOfFortuneView::ReturnToIdle() {
    IsSpinning = false;
    IsFreeSpin = false;
    IsFreeSpinForAd = false;
    IsFSSkipped = false;
    SetBackInteractable(true);
    // Auto spin is switched off before the button is reset, so the reset button does not find the
    // mode still on.
    if (wheelOfFortuneButtonManger) wheelOfFortuneButtonManger->IsAutoSpin = false;
    ResetSpinButton();
}

void WheelOfFortuneView::Rotate(const WheelOfFortuneSpinResult& result) {
    PlaySound(spinningSound);
    // A turn still running is finished before _lastAngle is read below, because that turn's
    // completion handler is what writes it.
    if (_wheelSeq.IsActive()) _wheelSeq.Complete();
    // Prize ids count from 1, and 22.5 degrees a segment makes 16 segments. From rest with 3 extra
    // spins, prize 3 turns 0 + 1080 - 45 = 1035 and leaves _lastAngle at 45. Prize 5 then turns 45
    // + 1080 - 90 = 1035, ending at 2070, which is 90 short of six whole turns. Without the
    // _lastAngle term the offsets of successive prizes would add up.
    const float turn = _lastAngle + static_cast<float>(extraSpins) * 360.0f +
                       static_cast<float>(result.prize.id - 1) * (-SegmentAngle);
    _lastTurn = turn;
    if (wheel) {
        auto rect = wheel;
        const float start = rect->localRotationZ();
        auto tween = platform::Tweens::To<float>([rect] { return rect ? rect->localRotationZ() : 0.0f; },
                                                 [rect](const float& z) {
                                                     if (rect) rect->SetLocalRotationZ(z);
                                                 },
                                                 start + turn, spinDuration)
                         .SetTarget(*wheel);
        if (settings.Ease.length() > 0) tween = tween.SetEase(settings.Ease);
        _wheelSeq = platform::Tweens::NewSequence().Append(tween).SetTarget(*this);
    } else {
        // With no wheel graphic an empty interval of the same length stands in, so the completion
        // handler still runs and the spin still ends.
        _wheelSeq = platform::Tweens::NewSequence().AppendInterval(spinDuration).SetTarget(*this);
    }
    _wheelSeq.OnComplete([self = RefAs<WheelOfFortuneView>(), result] {
        if (!self) return;
        // Set before the result is published, since publishing starts the routine that may begin
        // the next spin, and the next Rotate builds on this angle.
        self->_lastAngle = static_cast<float>(result.prize.id - 1) * SegmentAngle;
        if (self->markText) self->markText->SetText(WheelOfFortuneSceneInit::PrizeLabel(result.prize.prizeValue));
        self->_wwwSub.OnNext(result);
        if (const auto& user = GameData::User()) user->UpdateAll(result.user);
        self->PlaySound(self->winningSound);
    });
    // Sent once _lastTurn and the sequence are set, so a subscriber can already read LastTurn for
    // this spin.
    _onSpinCompleted.OnNext(result);
}

// The result is taken by value because the routine outlives the call that starts it and may be
// suspended for seconds.
Routine WheelOfFortuneView::SpinCompleted(WheelOfFortuneSpinResult result) {
    // In auto spin the flag stays true between spins, so the wheel does not look idle in the gap.
    if (!AutoSpinOn()) IsSpinning = false;
    if (const auto& user = GameData::User()) user->UpdateAll(result.user);
    if (result.prize.prizeType == RewardType::COINS && coinsFx) coinsFx->Play();
    if (result.prize.prizeType == RewardType::TOKENS && tokensFx) tokensFx->Play();
    if (!IsFreeSpin && !IsFreeSpinForAd) {
        if (!AutoSpinOn()) ResetSpinButton();
    } else {
        IsFreeSpin = false;
        IsFreeSpinForAd = false;
        IsFSSkipped = false;
        // A free or advert spin keeps the back button locked until the celebration is over and a
        // further 1.5 seconds have passed. The test also ends when the view is gone, so the wait
        // cannot hang on a destroyed wheel.
        auto celebration = platform::WaitUntil{[self = RefAs<WheelOfFortuneView>()] { return !self || !self->LevelUpShown(); }};
        co_await celebration;
        co_await platform::WaitSeconds{1.5};
        SetBackInteractable(true);
        // Auto spin is read again because the player may have changed it during the wait.
        if (!AutoSpinOn()) {
            ResetSpinButton();
            co_return;
        }
    }
    if (!wheelOfFortuneButtonManger || !AutoSpinOn()) {
        // Auto spin ended while this spin ran: the wheel is idle now (the button waits for that).
        IsSpinning = false;
        SetBackInteractable(true);
        co_return;
    }
    if (LevelUpShown()) {
        auto celebration = platform::WaitUntil{[self = RefAs<WheelOfFortuneView>()] { return !self || !self->LevelUpShown(); }};
        co_await celebration;
    }
    Spin();
}

}  // namespace game
