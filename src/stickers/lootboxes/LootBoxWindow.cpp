/*
 * Runs the loot box window from loading a box, through obtaining and spinning it, to showing the
 * reward and then moving on to the premium box or closing. The current box, the owned count and
 * the loading flag are the shared state; SetupSpinButton redraws the button from them, so code
 * changes the state first and calls it afterwards. Ads and purchases both end in OnBoxObtained, a
 * spin ends in the AfterSpin routine. The premium box is fetched ahead into _nextBox while the
 * current one is being played. Asynchronous callbacks hold a reference to the window and test it
 * before touching its members.
 */
#include "stickers/lootboxes/LootBoxWindow.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/tween/WaitForTween.h"
#include "stickers/lootboxes/LootBoxDataSource.h"
#include "store/ads/AdsController.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// Upper case of the English and Polish texts: ASCII letters and the Polish letters with diacritics.
std::string Upper(const std::string& text) {
    // These letters take more than one byte in UTF-8, so upper-casing byte by byte would miss
    // them. The loop compares the whole letter at position i and steps on by its full length:
    // "łup" becomes "ŁUP".
    static const std::pair<std::string_view, std::string_view> kPolish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"}, {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [lower, upper] : kPolish)
            if (text.compare(i, lower.size(), lower) == 0) {
                out += upper;
                i += lower.size();
                replaced = true;
                break;
            }
        if (replaced) continue;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes of other multi-byte letters can be.
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        ++i;
    }
    return out;
}

// An empty reference counts as gone, so AfterSpin does not wait when no rewards window was opened.
// A pending destroy request on the component or its object is enough as well.
bool Gone(const Ref<RewardsWindow>& window) {
    const auto* live = window.get();
    return !live || live->IsDestroyRequested() || live->gameObject().IsDestroyRequested();
}

}  // namespace

// A spin box needs a known minimum, enough spins and its time requirement: with a minimum of 10, a
// counter of 10 passes and 9 does not, and a missing user counts as 0. Other boxes need a store
// product that can be bought now, and a real-money one also needs a package the purchaser knows.
// True for a box that is not a spin box therefore means storeProduct is set, which SetupSpinButton
// relies on.
bool LootBoxWindow::IsBoxReadyToObtain(const LootBoxResponse& box) {
    if (box.type == LootBoxType::SPIN_BOX) {
        const auto& minimum = GameData::SpinBoxMinSpinsToDrawReward();
        const auto& user = GameData::User();
        const std::int32_t counter = user && user->misc ? user->misc->spinBoxSpinsCounter : 0;
        return minimum && counter >= *minimum && box.TimeRequirementsMet();
    }
    if (!box.storeProduct || !box.storeProduct->IsNextPurchaseAvailable()) return false;
    if (box.storeProduct->priceType != StorePriceType::IAP) return true;
    return box.storeProduct->iapPackage && Purchaser::GetIapPackageById(*box.storeProduct->iapPackage).has_value();
}

// Takes the count of the entry with this id, else that of the first entry, else 0. With box 7
// counted 2 and box 9 counted 5, asking for 9 gives 5, asking for 4 gives 2.
std::int32_t LootBoxWindow::OrderedCount(const CollectRewardResponse& claim, std::int64_t boxId) {
    const auto boxes = LootBoxDataSource::UserLootBoxes(claim);
    const auto named = std::find_if(boxes.begin(), boxes.end(), [boxId](const auto& box) { return box.boxId == boxId; });
    if (named != boxes.end()) return static_cast<std::int32_t>(named->count);
    return boxes.empty() ? 0 : static_cast<std::int32_t>(boxes.front().count);
}

void LootBoxWindow::Awake() {
    BaseWindowScript::Awake();
    auto self = RefAs<LootBoxWindow>();
    // The purchase events are not tied to one product or window: a purchase started anywhere sets
    // the loading flag here while this window lives.
    StorePurchasesController::OnPurchaseStarted()
        .Subscribe([self](const StoreStateProduct&) {
            if (!self) return;
            self->_loading = true;
            self->SetupSpinButton();
        })
        .AddTo(*this);
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self](const CompletedOrder& order) {
            if (!self) return;
            const auto& claim = order.CollectionResponse;
            // Only an order placed from this window changes the owned count. OnBoxObtained also
            // updates the shared user, hence the return before the plain update below.
            if (order.PurchaseInvoker == PurchaseInvoker::LOOTBOX_WINDOW && self->_currentBox) {
                self->OnBoxObtained(OrderedCount(claim, self->_currentBox->id), claim.updatedUser);
                return;
            }
            if (const auto& user = GameData::User()) user->UpdateAll(claim.updatedUser);
        })
        .AddTo(*this);
    StorePurchasesController::OnPurchaseCancelled()
        .Subscribe([self](Unit) {
            if (!self) return;
            self->_loading = false;
            self->SetupSpinButton();
        })
        .AddTo(*this);
}

void LootBoxWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<LootBoxWindow>()](Unit) {
                if (self) self->OnCloseButtonClicked();
            })
            .AddTo(*this);
    if (spinButton && spinButton->button())
        spinButton->button()
            ->onClick()
            .Subscribe([self = RefAs<LootBoxWindow>()](Unit) {
                if (self) self->OnSpinButtonClicked();
            })
            .AddTo(*this);
    if (countdown) {
        countdown->onTick = [self = RefAs<LootBoxWindow>()](std::chrono::milliseconds left) {
            if (self) self->OnTimerTick(left);
        };
        // The end of the countdown changes no state itself. The redraw checks the box's time
        // requirement again and picks the new look.
        countdown->onCountdownCompleted = [self = RefAs<LootBoxWindow>()] {
            if (self) self->SetupSpinButton();
        };
    }
    if (accelerationToggle) {
        // The saved state goes in before the subscription below, so restoring it is not written
        // back as a new choice.
        accelerationToggle->SwitchState(Accelerated(), false);
        accelerationToggle->OnValueChanged()
            .Subscribe([self = RefAs<LootBoxWindow>()](bool on) {
                // The choice is stored before the window is looked at, so it is kept even without
                // a reel. The calls below affect a spin already under way; the next spin reads the
                // preference through Accelerated.
                auto& preferences = Engine::Current().Service<Preferences>();
                preferences.SetString(kAccelerationPreference, on ? "True" : "False");
                preferences.Save();
                if (!self || !self->rewardsReel) return;
                if (on)
                    self->rewardsReel->TryToAccelerateCurrentTween();
                else
                    self->rewardsReel->TryToResetSpinTweenSpeed();
            })
            .AddTo(*this);
    }
}

bool LootBoxWindow::Accelerated() const {
    // Has to match the strings written by the switch's handler in Start. Any other value counts as
    // off.
    return Engine::Current().Service<Preferences>().GetString(kAccelerationPreference) == "True";
}

// The window stays hidden until the data is there, and both outcomes take the loading screen down
// first. On failure the window's object is destroyed directly after the message, without going
// through NotifyAndClose, so _closed does not fire.
void LootBoxWindow::Init(std::int64_t boxId) {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    gameObject().SetActive(false);
    auto self = RefAs<LootBoxWindow>();
    LootBoxDataSource::GetBoxData(boxId)
        .Subscribe(
            [self](const LootBoxResponse& box) {
                LoadingScreenManager::HideLoadingScreen();
                if (self) self->Init(box);
            },
            [self](std::exception_ptr error) {
                LoadingScreenManager::HideLoadingScreen();
                ExceptionExtensions::LogException(error);
                DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
                if (self) GameObject::Destroy(self->gameObject().ref());
            })
        .AddTo(*this);
}

// The reel gets its rewards before SetupUi, which passes the theme to it and asks whether it is
// spinning, and the entry animation starts only after that. The premium box is requested right
// away so that its data can arrive during play.
void LootBoxWindow::Init(const LootBoxResponse& box) {
    gameObject().SetActive(true);
    _currentBox = box;
    _availableBoxes = box.ownedCount;
    if (rewardsReel) rewardsReel->Init(box.rewardsInBox, box.availableRewards);
    SetupUi();
    if (rewardsReel) rewardsReel->StartEntryAnimation();
    if (box.premiumBoxId) LoadNextBoxData(*box.premiumBoxId);
}

void LootBoxWindow::LoadNextBoxData(std::int64_t boxId) {
    // Both are cleared before the request because AfterSpin waits until one of them is set. A
    // value left over from an earlier load would end that wait at once.
    _nextBox.reset();
    _nextBoxFailed = false;
    LootBoxDataSource::GetBoxData(boxId)
        .Subscribe(
            [self = RefAs<LootBoxWindow>()](const LootBoxResponse& box) {
                if (self) self->_nextBox = box;
            },
            [self = RefAs<LootBoxWindow>()](std::exception_ptr error) {
                ExceptionExtensions::LogException(error);
                if (self) self->_nextBoxFailed = true;
            })
        .AddTo(*this);
}

void LootBoxWindow::SetOwnedText(std::int32_t count) {
    if (ownedBoxesText) ownedBoxesText->SetText(I18n::Get("OWNED") + ": " + std::to_string(count));
}

void LootBoxWindow::SetupUi() {
    if (!_currentBox) return;
    const auto& box = *_currentBox;
    // The timer runs only when waiting is what holds the box back: an ad box that is not due yet,
    // with none owned that could be spun instead.
    if (countdown && box.IsBoxForAd() && !box.TimeRequirementsMet() && _availableBoxes <= 0)
        countdown->StartCountdown(MarkedDateTime::FromFieldsUnixMillis(box.NextPurchaseAvailableAt(), DateTimeKind::Utc), 1.0f);
    if (boxThumbnail && icons) boxThumbnail->SetSprite(icons->GetLootBoxThumbnail(box.id, box.type));
    SetOwnedText(_availableBoxes);
    if (title) title->SetText(box.title);
    SetupSpinButton();
    if (premiumHint) premiumHint->Init(box.upToMultiplier);
    if (themeSetter)
        themeSetter->SetTheme(box.primaryColor, box.secondaryColor, box.backgroundsColor, box.highlightColor, box.textColor);
    if (probabilitiesPanel) probabilitiesPanel->Init(box.availableRewards, box.rewardsInBox);
}

// The first matching state wins: spinning, loading, owned, obtainable, short of spins, waiting for
// time. With 2 boxes owned and a request running, the button shows the loading text. The first two
// states change only the text and leave the button's interactable state alone; OnSpinButtonClicked
// drops clicks during them.
void LootBoxWindow::SetupSpinButton() {
    if (!spinButton || !_currentBox) return;
    const auto& box = *_currentBox;
    if (_availableBoxes <= 0) spinButton->StopLightUpAnimation();
    if (rewardsReel && rewardsReel->PlayingSpinTween()) {
        spinButton->ShowSimpleText(I18n::Get("SPINNING") + "...");
        return;
    }
    if (_loading) {
        spinButton->ShowSimpleText(I18n::Get("LOADING") + "...");
        return;
    }
    if (_availableBoxes > 0) {
        spinButton->ShowSimpleText("SPIN");
        spinButton->SetInteractable(true);
        spinButton->StartLightUpAnimation();
        return;
    }
    if (IsBoxReadyToObtain(box)) {
        spinButton->SetInteractable(true);
        if (box.type == LootBoxType::SPIN_BOX) {
            spinButton->ShowSimpleText(I18n::Get("WATCH_AD"));
            // Has to follow the text, since ShowSimpleText hides the icon.
            spinButton->ShowAdIcon();
        } else {
            // This text stands if there is no price display; otherwise SetPrice writes the
            // display's own label over it. The display is unbound once its text has been copied.
            spinButton->ShowSimpleText(StorePriceButton::PriceText(*box.storeProduct));
            spinButton->SetPrice(*box.storeProduct);
            spinButton->UnbindPrice();
        }
        return;
    }
    spinButton->SetInteractable(false);
    // Reached when time is not the obstacle. With 3 spins of 10 the second line reads 3/10. While
    // the minimum is unknown, nothing follows the slash.
    if (box.TimeRequirementsMet()) {
        const auto& user = GameData::User();
        const std::int32_t counter = user && user->misc ? user->misc->spinBoxSpinsCounter : 0;
        const auto& minimum = GameData::SpinBoxMinSpinsToDrawReward();
        spinButton->ShowSimpleText(Upper(I18n::Get("PLAY_TO_UNLOCK")) + "\n" + std::to_string(counter) + "/" +
                                   (minimum ? std::to_string(*minimum) : std::string()));
        return;
    }
    // Both values are UTC milliseconds: a box due 90000 ms from now shows a minute and a half.
    const auto left = std::chrono::milliseconds(box.NextPurchaseAvailableAt() - AbsoluteTime::GetUTCTimeMillis());
    spinButton->ShowSimpleText(TimeSpanExtensions::StandardFormat(left));
    if (box.type != LootBoxType::SPIN_BOX && box.storeProduct) spinButton->SetPrice(*box.storeProduct);
}

void LootBoxWindow::OnTimerTick(std::chrono::milliseconds remaining) {
    if (spinButton) spinButton->ShowSimpleText(TimeSpanExtensions::StandardFormat(remaining));
}

// Owned boxes are used up before an ad or a purchase is offered, so the paths below run only with
// none left. Clicks during a spin, a request or a loading ad are dropped.
void LootBoxWindow::OnSpinButtonClicked() {
    if (!_currentBox) return;
    if ((rewardsReel && rewardsReel->PlayingSpinTween()) || _loading) return;
    if (AdsController::instanceExists() && AdsController::instance()->Loading()) return;
    if (_availableBoxes > 0) {
        OpenCurrentBox();
        return;
    }
    if (!IsBoxReadyToObtain(*_currentBox)) return;
    if (_currentBox->type == LootBoxType::SPIN_BOX) {
        // Set before the ad is requested so that a second click is ignored. OnAdResults clears it,
        // or, after a finished ad, the answer to ObtainSpinBox.
        _loading = true;
        SetupSpinButton();
        AdsController::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement)
            .Subscribe(
                [self = RefAs<LootBoxWindow>()](const AdsResult& result) {
                    if (self) self->OnAdResults(result);
                },
                [self = RefAs<LootBoxWindow>()](std::exception_ptr error) {
                    ExceptionExtensions::LogException(error);
                    // A thrown error is turned into a failed result, so OnAdResults cleans up in
                    // one place.
                    if (self) self->OnAdResults(AdsResult{false, AdsResultType::ERROR_FAILED});
                })
            .AddTo(*this);
        return;
    }
    if (_currentBox->storeProduct) {
        // The loading flag is not set here: the OnPurchaseStarted subscription made in Awake does
        // that, and the finished or cancelled event clears it.
        StorePurchasesController::StartPurchase(*_currentBox->storeProduct, 1, PurchaseInvoker::LOOTBOX_WINDOW);
        return;
    }
    _loading = false;
}

// The caller must have checked that there is a current box, as it is dereferenced without a test.
void LootBoxWindow::OpenCurrentBox() {
    _loading = true;
    if (spinButton) spinButton->ShowSimpleText(I18n::Get("SPINNING") + "...");
    auto self = RefAs<LootBoxWindow>();
    LootBoxDataSource::OpenBox(_currentBox->id)
        .Subscribe(
            [self](const LootBoxOpenBoxResponse& response) {
                if (!self) return;
                self->_loading = false;
                const auto& claim = response.claimRewardResponse;
                // Kept aside and not applied yet: AfterSpin updates the shared user once the
                // rewards window is gone, so balances do not give the prize away during the spin.
                self->_updatedUser = claim.updatedUser;
                // Uses the old count, so it has to come before the next line. With 3 owned the
                // text drops to 2 at once; if the answer says 4, the text shows that only when
                // AfterSpin refreshes it.
                self->SetOwnedText(self->_availableBoxes - 1);
                self->_availableBoxes = response.userBox.ownedCount;
                // A claim without a reward becomes an empty one. It is copied, like the level
                // update, because the spin's callback runs long after the response is gone.
                const Reward claimed = claim.claimedReward.value_or(Reward{});
                const auto levelUpdate = claim.levelUpdate;
                if (self->rewardsReel)
                    self->rewardsReel->StartSpinAnimation(response.drawnRewards, self->Accelerated(), [self, claimed, levelUpdate] {
                        if (self) self->StartRoutine(self->AfterSpin(claimed, levelUpdate));
                    });
                else
                    self->StartRoutine(self->AfterSpin(claimed, levelUpdate));
                // Called after the spin has started so that the button takes its spinning look.
                // That path leaves the glow running while boxes remain, so the glow is stopped
                // separately.
                self->SetupSpinButton();
                if (self->spinButton) self->spinButton->StopLightUpAnimation();
                GameAnalytics::LogLootBoxOpened(response.userBox.lootBoxId);
            },
            [self](std::exception_ptr error) {
                if (!self) return;
                self->_loading = false;
                self->SetupSpinButton();
                self->ShowError(error);
            })
        .AddTo(*this);
}

void LootBoxWindow::ShowError(std::exception_ptr error) {
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void LootBoxWindow::ShowOverlay(bool shown) {
    if (loadingOverlay) loadingOverlay->SetActive(shown);
}

// Runs after the reel stops: rewards window, user update, level-up effect, then the next spin, the
// premium box or closing. The parameters are taken by value because the routine outlives its
// caller across the waits.
Routine LootBoxWindow::AfterSpin(Reward claimed, std::optional<PrizeResources> levelUpdate) {
    if (WindowsSpawner::instanceExists()) {
        _rewardsWindow = WindowsSpawner::instance()->RewardsWindow();
        if (_rewardsWindow) _rewardsWindow->ShowRewardsWindow(claimed, "");
    }
    WaitUntil rewardsGone{[this] { return Gone(_rewardsWindow); }};
    co_await rewardsGone;
    // Comes before the level-up effect, which reads the new level from the shared user.
    if (const auto& user = GameData::User(); user && _updatedUser) user->UpdateAll(*_updatedUser);
    if (levelUpdate && levelUpEffect) {
        Ref<LevelUpEffect> effect;
        // A failing effect is logged and must not stop the routine. If nothing was created, effect
        // stays empty and the wait below ends at once.
        try {
            effect = levelUpEffect.Instantiate(gameObject().ref());
            const auto& user = GameData::User();
            if (effect && user && user->profile) effect->Init(user->profile->level.Value());
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
        WaitUntil effectGone{[effect] { return !effect || effect->gameObject().IsDestroyRequested(); }};
        co_await effectGone;
    }
    SetOwnedText(_availableBoxes);
    // With boxes left, the same box is offered again and the routine ends here.
    if (_availableBoxes > 0) {
        SetupSpinButton();
        if (rewardsReel) rewardsReel->StartEntryAnimation();
        co_return;
    }
    if (_availableBoxes == 0 && _currentBox && _currentBox->premiumBoxId) {
        // The overlay appears only if the box fetched ahead has not arrived yet. A failed load
        // ends the wait too, so the window cannot hang here.
        if (!_nextBox && !_nextBoxFailed) {
            ShowOverlay(true);
            WaitUntil arrived{[this] { return _nextBox.has_value() || _nextBoxFailed; }};
            co_await arrived;
        }
        ShowOverlay(false);
        // A premium box that could not be loaded leaves nothing to move on to.
        if (_nextBox) {
            // Moving the box out leaves _nextBox empty for the one after it, whose load starts
            // before the transition.
            _currentBox = std::exchange(_nextBox, std::nullopt);
            _availableBoxes = _currentBox->ownedCount;
            if (_currentBox->premiumBoxId) LoadNextBoxData(*_currentBox->premiumBoxId);
            // Input is blocked for the whole transition, during which the box's data and the
            // elements on screen do not match yet.
            CanvasGroup().SetInteractable(false);
            co_await NextBoxTransition();
            if (rewardsReel) rewardsReel->StartEntryAnimation();
            CanvasGroup().SetInteractable(true);
            co_return;
        }
    }
    // Reached with no boxes left and no premium box to move on to, also when its load failed.
    NotifyAndClose();
}

// Expects _currentBox to be the new box already. The old cells fade out, the reel takes the new
// rewards, the other elements shrink, SetupUi fills them while they have no size, and they grow
// back.
Routine LootBoxWindow::NextBoxTransition() {
    const double d = singleRewardScaleAnimationDuration;
    const double i = rewardScaleAnimationInterval;
    if (rewardsReel) rewardsReel->ChangeRewardsVisibility(0, static_cast<float>(d), false, 0);
    // The fade above is not awaited, so this waits for its length. The cells are then invisible
    // when their contents are exchanged.
    co_await WaitSecondsRealtime(d);
    const auto& box = *_currentBox;
    if (rewardsReel) {
        rewardsReel->Init(box.rewardsInBox, box.availableRewards);
        // The reel needs the new colours now, as its cells fade in before SetupUi themes the rest.
        rewardsReel->SetTheme(box.primaryColor, box.secondaryColor, box.backgroundsColor, box.highlightColor, box.textColor);
        rewardsReel->ChangeRewardsVisibility(1, static_cast<float>(d), true, static_cast<float>(i));
    }
    if (boxTransition) {
        auto shrinking = WaitForTween(boxTransition->ScaleTransition(0, d));
        co_await shrinking;
    }
    SetupUi();
    if (boxTransition) {
        const auto cells = rewardsReel ? rewardsReel->RewardsCount() : 1;
        // Growing takes as long as the cells' staggered fade-in: with d at 0.3, i at 0.1 and 5
        // cells it is 0.3 + 4 * 0.1 = 0.7 seconds. With one cell, none or no reel it is just d.
        auto growing = WaitForTween(boxTransition->ScaleTransition(1, d + i * static_cast<double>(cells > 0 ? cells - 1 : 0)));
        co_await growing;
    }
}

void LootBoxWindow::OnAdResults(const AdsResult& result) {
    switch (result.result) {
        case AdsResultType::FINISHED:
            // A finished ad keeps the loading flag and shows the overlay, since the box still has
            // to be granted. The other results clear both, and only the errors open a dialog.
            ShowOverlay(true);
            SetupSpinButton();
            ObtainSpinBox(result.adSkipped);
            return;
        case AdsResultType::SKIPPED:
            _loading = false;
            SetupSpinButton();
            ShowOverlay(false);
            return;
        case AdsResultType::ERROR_NOT_READY:
        case AdsResultType::ERROR_FAILED:
            _loading = false;
            SetupSpinButton();
            ShowOverlay(false);
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get(
                result.result == AdsResultType::ERROR_NOT_READY ? "NO_ADS_AVAILABLE" : "ERROR_OCCURED_TRY_AGAIN_LATER"));
            return;
    }
}

void LootBoxWindow::ObtainSpinBox(bool adSkipped) {
    LootBoxDataSource::ObtainSpinBox(adSkipped)
        .Subscribe(
            [self = RefAs<LootBoxWindow>()](const LootBoxObtainResponse& answer) {
                if (self) self->OnBoxObtained(answer.userBox.ownedCount, answer.user);
            },
            // Only a refusal for good reaches here: the call itself asks again after no answer.
            [self = RefAs<LootBoxWindow>()](std::exception_ptr error) {
                if (!self) return;
                self->_loading = false;
                self->ShowOverlay(false);
                self->SetupSpinButton();
                self->ShowError(error);
            })
        .AddTo(*this);
}

// Shared end of the ad and purchase paths. The flag and count are set before the redraw, which
// would otherwise still show the loading text.
void LootBoxWindow::OnBoxObtained(std::int32_t count, const User& user) {
    _loading = false;
    ShowOverlay(false);
    _availableBoxes = count;
    if (const auto& shared = GameData::User()) shared->UpdateAll(user);
    SetOwnedText(_availableBoxes);
    SetupSpinButton();
}

void LootBoxWindow::NotifyAndClose() {
    // The exchange lets observers hear of the closing only once, even if this runs twice, and they
    // hear of it before the window closes.
    if (!std::exchange(_closedNotified, true)) _closed.OnNext(Unit{});
    CloseWindow();
}

void LootBoxWindow::OnCloseButtonClicked() {
    // The player cannot close during a spin or a request. AfterSpin calls NotifyAndClose directly
    // and is not held back by this test.
    if ((rewardsReel && rewardsReel->PlayingSpinTween()) || _loading) return;
    NotifyAndClose();
}

}  // namespace game
