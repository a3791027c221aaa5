/*
 * Runs the reward popup from layout to the player's answer, plus a dialog that lists a reward.
 * Both ways of showing go through Show, which clears the state of the previous showing; deferred
 * mode then creates the subject its caller listens to. The buttons feed that subject through
 * Publish: Collect sends a plain choice, while DoubleReward starts an advert whose result may send
 * a doubling one. _deferredMode, _wasRewardDoubled and the subject together decide whether a
 * choice is still owed.
 */
#include "ui/rewards/RewardsWindow.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

namespace {

// An empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter keeps negative values away from isspace, for which they are undefined.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void RewardsWindow::Awake() {
    BaseWindowScript::Awake();
    auto self = RefAs<RewardsWindow>();
    if (collectButton)
        collectButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->Collect();
            })
            .AddTo(*this);
    if (doubleButton)
        doubleButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->DoubleReward();
            })
            .AddTo(*this);
    if (buttonText) buttonText->SetText(I18n::Get("COLLECT"));
}

platform::Tween RewardsWindow::WindowEntryAnimation() {
    CanvasGroup().SetAlpha(0);
    return platform::FadeTo(CanvasGroup(), 1, 0.5);
}

void RewardsWindow::ShowRewardsWindow(const Reward& reward, const std::string& title) {
    Show(reward, title, false, false);
}

platform::Observable<RewardsWindow::DeferredModeCallback> RewardsWindow::ShowRewardsWindowInDeferredMode(
    const Reward& reward, bool showDoubleButton, const std::string& title) {
    Show(reward, title, true, showDoubleButton);
    // Created only after Show, which takes and completes whatever subject is stored; made earlier,
    // the new one would be completed before the caller could subscribe.
    _deferredModeSubject = std::make_shared<platform::Subject<DeferredModeCallback>>();
    return _deferredModeSubject->AsObservable();
}

void RewardsWindow::Show(const Reward& reward, const std::string& title, bool deferred, bool showDoubleButton) {
    _deferredMode = deferred;
    // A caller still waiting on an earlier showing gets a completion without a choice. Its handler
    // may throw, and that must not stop the new reward from being shown.
    if (auto earlier = std::exchange(_deferredModeSubject, nullptr)) {
        try {
            earlier->OnCompleted();
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    _wasRewardDoubled = false;
    if (titleText) {
        titleText->gameObject().SetActive(!IsBlank(title));
        titleText->SetText(title);
    }
    if (rewardsSpawner) rewardsSpawner->Init(reward);
    gameObject().SetActive(true);
    if (doubleButton) doubleButton->gameObject().SetActive(deferred && showDoubleButton);
    if (rewardsShowSound) SoundsExtensions::PlaySound(rewardsShowSound);
}

void RewardsWindow::Publish(DeferredModeCallback choice) {
    // The member is emptied before anyone is notified, so a choice goes out once even if a
    // subscriber calls back into the window; a later call finds null and returns.
    auto subject = std::exchange(_deferredModeSubject, nullptr);
    if (!subject) return;
    subject->OnNext(choice);
    subject->OnCompleted();
}

void RewardsWindow::Collect() {
    // After doubling, the choice has already gone out, so this tap only closes the window.
    if (_deferredMode && !_wasRewardDoubled) Publish({false, false});
    if (_destroyOnClose)
        CloseWindow();
    else
        CloseSubWindow();
}

void RewardsWindow::DoubleReward() {
    // One advert at a time: a second tap while the request runs changes nothing.
    if (_adRequestRunning || _wasRewardDoubled) return;
    _adRequestRunning = true;
    auto self = RefAs<RewardsWindow>();
    NeighbourServices::ShowAd(I18n::Get("WATCH_AD"), kDoubleRewardPlacement)
        .Subscribe(
            [self](const AdsResult& result) {
                if (self) self->OnAdResult(result.result, result.adSkipped);
            },
            [self](std::exception_ptr error) {
                // Another feature's advert is running: the window stays as it was.
                if (self) self->_adRequestRunning = false;
                ExceptionExtensions::LogException(error);
            },
            [self] {
                if (self) self->_adRequestRunning = false;
            })
        .AddTo(*this);
}

void RewardsWindow::OnAdResult(AdsResultType result, bool adSkipped) {
    _adRequestRunning = false;
    switch (result) {
        case AdsResultType::ERROR_NOT_READY:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ADS_AVAILABLE"));
            break;
        case AdsResultType::FINISHED:
            // Set before Publish: a subscriber that answers at once with UpdateWithDoubledReward
            // would otherwise be turned away by its check of this flag. With adSkipped true, the
            // choice sent is {true, true}: double, and use a coupon.
            _wasRewardDoubled = true;
            if (doubleButton) doubleButton->gameObject().SetActive(false);
            Publish({true, adSkipped});
            break;
        // Nothing is published, so the player can still collect or try the advert again.
        case AdsResultType::SKIPPED: break;
        case AdsResultType::ERROR_FAILED:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER"));
            break;
    }
}

void RewardsWindow::UpdateWithDoubledReward(const Reward& reward) {
    if (!_wasRewardDoubled || !rewardsSpawner) return;
    rewardsSpawner->Init(reward);
}

void RewardsWindow::UpdateWithDoubledReward(const platform::Ref<RewardsWindow>& window, const Reward& reward) {
    // The second test covers a window whose destruction has been requested while the reference
    // still tests true.
    if (window && !window->gameObject().IsDestroyRequested()) window->UpdateWithDoubledReward(reward);
}

platform::Ref<RewardsWindow> RewardsWindow::DestroyOnClose() {
    _destroyOnClose = true;
    return RefAs<RewardsWindow>();
}

platform::Ref<AllRewardsDialog> AllRewardsDialog::ShowRewards(const Reward& reward) {
    if (rewardsSpawner) rewardsSpawner->Init(reward);
    gameObject().SetActive(true);
    return RefAs<AllRewardsDialog>();
}

}  // namespace game
