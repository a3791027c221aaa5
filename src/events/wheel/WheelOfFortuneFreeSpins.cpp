/*
 * Two components keep the free-spin displays in step with two different sources. The controller
 * works from the shared GameData user: a change of a stored spin time runs the subscriptions made
 * in Start, which re-evaluate the labels and start or stop a single countdown routine. The advert
 * button works from the last wheel state the server sent, kept in _user, and ignores taps while a
 * request is out. A tap on an available spin leads through a fresh wheel request and the advert to
 * OnAdResult, which hands over to the selector.
 */
#include "events/wheel/WheelOfFortuneFreeSpins.h"

#include <algorithm>
#include <cstdio>

#include "events/wheel/WheelOfFortuneSelector.h"
#include "events/wheel/WheelOfFortuneView.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "server/rest/RestClient.h"
#include "store/ads/AdsController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/wheel/WheelOfFortuneIntervals.h"

namespace game {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

// The start of the UTC day of a time (milliseconds since 1970-01-01).
std::int64_t UtcDayStart(std::int64_t millis) {
    // Integer division rounds towards zero, so times before 1970 are shifted first to round down.
    // For -1 the shifted value is exactly -86,400,000, which gives day -1; plain division would
    // give day 0.
    const auto day = millis >= 0 ? millis / kDayMillis : (millis - kDayMillis + 1) / kDayMillis;
    return day * kDayMillis;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Hours, minutes and seconds of a duration, never below zero.
std::string Clock(std::int64_t millis, const char* format) {
    // 3,725,000 ms become 3725 seconds, printed as 1, 2 and 5. Hours are not wrapped at 24. The
    // format has to take exactly three long long values, in the order hours, minutes, seconds.
    const auto seconds = std::max<std::int64_t>(0, millis) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

// ---- WheelOfFortuneFreeSpinsController ----

std::int64_t WheelOfFortuneFreeSpinsController::Now() {
    return platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
}

bool WheelOfFortuneFreeSpinsController::HasBronzeFreeSpinsAvailable() const {
    const auto& user = GameData::User();
    if (!user || !user->misc) return false;
    const auto now = Now();
    const auto last = user->misc->freeBronzeWheelSpinTime.Value();
    // The count and the wait matter only within the same UTC day; on a different day a spin is due
    // even with a count of 0. The comparison is strict, so exactly 3 hours after the last spin the
    // answer is still false.
    return (user->misc->freeBronzeWheelSpinsLeft > 0 && last + kBronzeSpinWaitMillis < now) ||
           UtcDayStart(last) != UtcDayStart(now);
}

bool WheelOfFortuneFreeSpinsController::HasSilverFreeSpinsAvailable() const {
    const auto& user = GameData::User();
    if (!user || !user->misc || !user->profile) return false;
    // The wait runs to the next UTC midnight, not for 24 hours: after a spin at 23:00 the next one
    // is due an hour later.
    return user->profile->level.Value() >= kSilverWheelLevel &&
           UtcDayStart(user->misc->freeSilverWheelSpinTime.Value()) + kDayMillis <= Now();
}

void WheelOfFortuneFreeSpinsController::Start() {
    const auto& user = GameData::User();
    if (!user || !user->misc) return;
    auto self = RefAs<WheelOfFortuneFreeSpinsController>();
    // ShowBronze also reads freeBronzeWheelSpinsLeft, which is not observed here, so the count has
    // to be up to date by the time the spin time changes.
    user->misc->freeBronzeWheelSpinTime.AsObservable()
        .Subscribe([self](std::int64_t time) {
            if (!self) return;
            // Set before ShowBronze, which compares it with the clock and may start a countdown
            // towards it.
            self->_targetTime = time + kBronzeSpinWaitMillis;
            self->ShowBronze();
        })
        .AddTo(*this);
    user->misc->freeSilverWheelSpinTime.AsObservable()
        .Subscribe([self](std::int64_t) {
            if (self) self->ShowSilver();
        })
        .AddTo(*this);
}

void WheelOfFortuneFreeSpinsController::ShowBronze() {
    // Ending the previous countdown first keeps at most one routine writing to the timer;
    // otherwise an old one could later switch the label on against the state chosen below.
    StopRoutine(_countdown);
    _countdown = {};
    const auto& user = GameData::User();
    if (!user || !user->misc) return;
    const auto now = Now();
    // The day is tested first because a new one overrides both the used-up count and the wait.
    // With the last spin at 23:30, a check at 00:10 shows the label although the target time is
    // 02:30.
    if (UtcDayStart(user->misc->freeBronzeWheelSpinTime.Value()) != UtcDayStart(now)) {
        SetActive(bronzeFreeSpinsLabel, true);
        SetActive(bronzeTimerPanel, false);
    } else if (user->misc->freeBronzeWheelSpinsLeft < 1) {
        SetActive(bronzeFreeSpinsLabel, false);
        SetActive(bronzeTimerPanel, false);
    } else if (_targetTime >= now) {
        SetActive(bronzeFreeSpinsLabel, false);
        SetActive(bronzeTimerPanel, true);
        _countdown = StartRoutine(Countdown());
    } else {
        SetActive(bronzeFreeSpinsLabel, true);
        SetActive(bronzeTimerPanel, false);
    }
}

platform::Routine WheelOfFortuneFreeSpinsController::Countdown() {
    // The remaining time is taken from the clock on every pass, so late wake-ups do not add up.
    // With 90,500 ms left the text is 0:01:30.
    while (_targetTime > Now()) {
        if (bronzeTimerText) bronzeTimerText->SetText(Clock(_targetTime - Now(), "%lld:%02lld:%02lld"));
        co_await platform::WaitSeconds{1};
    }
    // Reached only when the wait has run out, since ShowBronze stops the routine in the other
    // cases.
    SetActive(bronzeFreeSpinsLabel, true);
    SetActive(bronzeTimerPanel, false);
}

void WheelOfFortuneFreeSpinsController::ShowSilver() { SetActive(silverFreeSpinsLabel, HasSilverFreeSpinsAvailable()); }

// ---- WheelOfFortuneFreeSpinForAd ----

void WheelOfFortuneFreeSpinForAd::Awake() {
    _button = GetComponent<platform::Button>();
    if (_button)
        _button->onClick()
            .Subscribe([self = RefAs<WheelOfFortuneFreeSpinForAd>()](platform::Unit) {
                if (self) self->OnClick();
            })
            .AddTo(*this);
}

void WheelOfFortuneFreeSpinForAd::Start() {
    auto self = RefAs<WheelOfFortuneFreeSpinForAd>();
    // A finished spin brings a new user state with it, so the button is refreshed without another
    // request.
    if (bronzeWheel)
        bronzeWheel->OnSpinCompleted()
            .Subscribe([self](const WheelOfFortuneSpinResult& result) {
                if (self) self->IsFreeSpinAvailable(result.wheelUser);
            })
            .AddTo(*this);
    // Set before subscribing, so that an answer arriving at once still leaves it cleared. Both
    // callbacks clear it, because OnClick ignores taps for as long as it is set.
    _waitingForResponse = true;
    // 1 is the id the scene builder gives the bronze wheel.
    RestClient::WheelOfFortune()
        .GetWheelById(1)
        .Subscribe(
            [self](const WheelOfFortuneWheelResponse& wheel) {
                if (!self) return;
                self->_waitingForResponse = false;
                self->IsFreeSpinAvailable(wheel.wheelUser);
            },
            [self](std::exception_ptr) {
                if (self) self->_waitingForResponse = false;
            })
        .AddTo(*this);
}

bool WheelOfFortuneFreeSpinForAd::IsFreeSpinAvailable(const std::optional<WheelOfFortuneWheelUserResponse>& user) {
    // Without a state the last known one and the button's look stay as they are.
    if (!user) return false;
    _user = user;
    // A missing time counts as unavailable; only an explicit 0 makes the spin available.
    const bool available = user->adSpinTimeLeft && *user->adSpinTimeLeft == 0;
    SetActive(buttonEffect, !available);
    SetActive(activityBadge, available);
    return available;
}

void WheelOfFortuneFreeSpinForAd::OnClick() {
    if (_waitingForResponse) return;
    if (AdsController::instanceExists() && AdsController::instance()->Loading()) return;
    const bool available = _user && _user->adSpinTimeLeft && *_user->adSpinTimeLeft == 0;
    if (!available) {
        const auto& user = GameData::User();
        // With no stored time this is 0, which puts the end of the wait far in the past; Clock
        // then shows 0h 00m 00s.
        const std::int64_t last = user && user->misc ? user->misc->freeBronzeWheelSpinForAdTime.Value() : 0;
        // Worked out anew at each tap from the stored time of the last advert spin, as
        // adSpinTimeLeft in _user stays what it was when the response came.
        const auto remaining = last + GetFreeSpinTimeIntervalInMillis() - AbsoluteTime::GetUTCTimeMillis();
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("WHEEL_FREE_SPIN_AD_NOT_AVAILABLE_YET") + " \n " +
                                                   Clock(remaining, "%lldh %02lldm %02llds"));
        return;
    }
    _waitingForResponse = true;
    auto self = RefAs<WheelOfFortuneFreeSpinForAd>();
    RestClient::WheelOfFortune()
        .GetWheelById(1)
        .Subscribe(
            [self](const WheelOfFortuneWheelResponse& wheel) {
                if (!self) return;
                self->_waitingForResponse = false;
                // The state that let the tap through may be old by now, so the fresh answer
                // decides before an advert is played. The call also updates the button.
                if (!self->IsFreeSpinAvailable(wheel.wheelUser)) {
                    DialogBuilder::ShowSimpleInformationDialog(I18n::Get("CONNECTION_ERROR_MSG"));
                    return;
                }
                AdsController::ShowAd(I18n::Get("WATCH_AD"), Placement)
                    .Subscribe(
                        [self](const AdsResult& result) {
                            if (self) self->OnAdResult(result);
                        },
                        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
                    .AddTo(*self);
            },
            [self](std::exception_ptr) {
                if (self) self->_waitingForResponse = false;
                // Shown even when the button is gone, since the dialog needs nothing from it.
                DialogBuilder::ShowSimpleInformationDialog(I18n::Get("CONNECTION_ERROR_MSG"));
            })
        .AddTo(*this);
}

// Only a finished advert leads to a spin. A skipped one ends without a message, while the two
// error results each tell the player.
void WheelOfFortuneFreeSpinForAd::OnAdResult(const AdsResult& result) {
    switch (result.result) {
        case AdsResultType::ERROR_NOT_READY:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ADS_AVAILABLE"));
            break;
        case AdsResultType::FINISHED:
            // adSkipped travels with the request and ends up in the wheel's IsFSSkipped.
            if (wheelSelector && bronzeWheel) wheelSelector->SelectWheelForFreeSpin(bronzeWheel, result.adSkipped);
            break;
        case AdsResultType::ERROR_FAILED:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER"));
            break;
        case AdsResultType::SKIPPED:
            break;
    }
}

}  // namespace game
