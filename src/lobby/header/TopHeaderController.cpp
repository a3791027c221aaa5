/*
 * Connects the shared game data to the header's views. Start subscribes to the player's values,
 * the buttons, the countdown and the periodic refresh, and then sets up the boost once without
 * animation. After that, three triggers lead back to SetUpExpBoost: a refresh, a countdown that
 * has run out, and a changed expiry noticed by Update. SetUpExpBoost reads the boost state afresh
 * on every call, so callers pass no state, just whether to animate. The last seen balances are
 * kept here because the profile view needs a start value to count from.
 */
#include "lobby/header/TopHeaderController.h"

#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "ui/standins/FeatureStandIns.h"
#include "lobby/TutorialHooks.h"
#include "server/RuntimeDataRefreshController.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

// True means that the user and its misc block exist, and the callers below rely on this when they
// dereference them without a check. The comparison is strict: with an expiry of 5000 the boost
// runs at 4999 and is over at 5000.
bool TopHeaderController::TimedBoostAvailable() {
    const auto& user = GameData::User();
    return user && user->misc && AbsoluteTime::GetUTCTimeMillis() < user->misc->expMultiplierExpirationTime;
}

// A missing multiplier and one of exactly 1.0 both count as no boost, since 1.0 would change
// nothing.
bool TopHeaderController::GlobalBoostAvailable() {
    const auto& global = GameData::GlobalExpMultiplier();
    return global && *global > 1.0;
}

void TopHeaderController::Start() {
    // Decided once, when the header starts; with the first part of the tutorial still open, none
    // of the player's values are subscribed here.
    const bool tutorialFirstPart = TutorialHooks::ManagerExists() && TutorialHooks::GameTutorialAvailable() &&
                                   !TutorialHooks::GameTutorialSlotPartDone();
    if (!tutorialFirstPart) BindUserValues();

    auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) button->onClick().Subscribe([action](Unit) { action(); }).AddTo(*this);
    };
    if (auto profile = headerPlayerProfile) {
        profile->OnLevelTooltipButtonClicked()
            .Subscribe([profile](Unit) {
                // Read at the click, not captured at start, so the tooltip uses the current
                // figures. At level 7 with 900 of 1200 points it announces 300 still needed for
                // level 8.
                const auto& user = GameData::User();
                if (!profile || !user || !user->profile) return;
                const auto& p = *user->profile;
                profile->ShowLevelTooltip(p.level.Value() + 1, p.requiredPoints - p.points);
            })
            .AddTo(*this);
    }
    bind(settingsButton, [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->SettingsWindow();
    });
    bind(avatarButton, [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile();
    });
    bind(storeButton, [this] {
        if (stopAutoSpins) stopAutoSpins();
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->Store();
    });
    if (auto view = expBoostView) {
        bind(view->button, [view] {
            if (!view) return;
            const auto& user = GameData::User();
            std::optional<double> current;
            if (TimedBoostAvailable()) current = user->misc->expMultiplier;
            std::optional<double> global;
            if (GlobalBoostAvailable()) global = GameData::GlobalExpMultiplier();
            view->ShowTooltip(current, global);
        });
    }

    if (expBoostTimer)
        expBoostTimer->OnTick().Subscribe([this](std::chrono::milliseconds left) { OnBoostTick(left); }).AddTo(*this);
    if (RuntimeDataRefreshController::instanceExists())
        RuntimeDataRefreshController::instance()
            ->OnRuntimeDataRefreshed()
            .Subscribe([this](Unit) { SetUpExpBoost(true); })
            .AddTo(*this);
    SetUpExpBoost(false);
    _started = true;
}

void TopHeaderController::BindUserValues() {
    const auto& user = GameData::User();
    auto profile = headerPlayerProfile;
    if (!user || !user->profile || !profile) return;
    auto& p = *user->profile;
    // The current values are written without animation and remembered before subscribing. A first
    // callback that merely repeats the balance then has equal start and end, so neither particles
    // nor a count are started.
    profile->UpdateCoinsValue(0, p.coins.Value(), false);
    profile->UpdateTokensValue(0, p.tokens.Value(), false);
    profile->UpdateLevelProgress(p.pointsNorm.Value(), false);
    _lastCoinsValue = p.coins.Value();
    _lastTokensValue = p.tokens.Value();
    p.coins
        .Subscribe([this](std::int64_t coins) {
            if (headerPlayerProfile) headerPlayerProfile->UpdateCoinsValue(_lastCoinsValue, coins, true);
            // Stored even when there is no view. The next count starts from this target and not
            // from the number on screen: if 100 to 200 is still counting when 300 arrives, the new
            // count runs from 200 to 300.
            _lastCoinsValue = coins;
        })
        .AddTo(*this);
    p.tokens
        .Subscribe([this](std::int64_t tokens) {
            if (headerPlayerProfile) headerPlayerProfile->UpdateTokensValue(_lastTokensValue, tokens, true);
            _lastTokensValue = tokens;
        })
        .AddTo(*this);
    p.pointsNorm
        .Subscribe([this](double norm) {
            if (headerPlayerProfile) headerPlayerProfile->UpdateLevelProgress(norm, true);
        })
        .AddTo(*this);
    p.level
        .Subscribe([this](std::int32_t level) {
            if (headerPlayerProfile) headerPlayerProfile->SetLevelText(level);
        })
        .AddTo(*this);
}

void TopHeaderController::Update() {
    if (!_started) return;
    const auto& user = GameData::User();
    // SetUpExpBoost stores the expiry it sees, so this comparison holds for one frame per change
    // and not on every frame.
    if (user && user->misc && user->misc->expMultiplierExpirationTime != _lastExpirationTime) SetUpExpBoost(true);
}

void TopHeaderController::SetUpExpBoost(bool animate) {
    const bool timed = TimedBoostAvailable();
    const bool global = GlobalBoostAvailable();
    const bool available = timed || global;
    const auto& user = GameData::User();
    // Remembered whether or not it runs, so that only a new expiry sets the boost up again.
    if (user && user->misc) _lastExpirationTime = user->misc->expMultiplierExpirationTime;
    auto view = expBoostView;
    // The expiry has to be stored before this exit, otherwise a header without a boost view would
    // run the setup again in every frame.
    if (!view) return;
    // The timed boost takes precedence for the time line because it has an end to count to; both
    // multipliers are still passed on below. The remaining time is written at once so that the
    // text does not wait for the first tick.
    if (timed) {
        const auto expiry = user->misc->expMultiplierExpirationTime;
        view->UpdateTime(TimeSpanExtensions::StandardFormat(
            std::chrono::milliseconds(expiry - AbsoluteTime::GetUTCTimeMillis())));
        if (expBoostTimer) expBoostTimer->StartCountdown(DateTimeUtil::FromUnixTime(expiry), 1.0f);
    } else if (global) {
        view->UpdateTime("EVENT");
    }
    std::optional<double> current;
    if (timed) current = user->misc->expMultiplier;
    std::optional<double> globalMultiplier;
    if (global) globalMultiplier = GameData::GlobalExpMultiplier();
    view->UpdateMultiplierView(
        current, globalMultiplier,
        [view, available] {
            if (view) view->SetBadgeShown(available);
        },
        animate);
}

void TopHeaderController::OnBoostTick(std::chrono::milliseconds remaining) {
    // Both boosts are checked again instead of just hiding the badge, because a global boost may
    // outlast the timed one and then takes over with its "EVENT" text.
    if (remaining.count() <= 0) {
        SetUpExpBoost(true);
        return;
    }
    if (expBoostView) expBoostView->UpdateTime(TimeSpanExtensions::StandardFormat(remaining));
}

}  // namespace game
