/*
 * Draws the map state held by TreasureHuntMapDataSource and turns the player's clicks into
 * requests whose answers come back as events. The controller wires itself to the source, the store
 * and the widgets in Start, and each new map state goes through OnMapStateChanged, which repaints
 * the board, counters and offers. While _spinning is set those repaints are skipped, so a running
 * animation is not overwritten. A spin's result, an unplayable answer and a failure all pass
 * through BackToIdle, which clears the flag and draws the state currently held. The window class
 * only displays values and forwards pack clicks.
 */
#include "events/treasure/TreasureHuntWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// Only the first component counts. A missing or empty reward gives 0, so such a product sorts as
// the smallest pack.
std::int64_t FirstComponentValue(const std::optional<Reward>& reward) {
    return reward && !reward->components.empty() ? reward->components.front().value : 0;
}

// A window counts as gone as soon as its destruction is requested, on the component or on its
// object, so the wait does not depend on when the engine really removes it. An empty reference
// also counts as gone, which keeps ShowResult from waiting for a window that was not created.
bool Gone(const Ref<RewardsWindow>& window) {
    const auto* live = window.get();
    return !live || live->IsDestroyRequested() || live->gameObject().IsDestroyRequested();
}

}  // namespace

// ---- the purchase views and the dialog ----

void TreasureHuntCompassesPurchaseView::Init(const StoreStateProduct& product, std::function<void()> onClick) {
    // Init only stores the handler; Start holds the one subscription. Init can therefore run again
    // for each map state, replacing the handler instead of adding a second purchase to the same
    // click.
    _onClick = std::move(onClick);
    if (compassesCountText) compassesCountText->SetText(std::to_string(FirstComponentValue(product.reward)));
    if (priceButton) priceButton->UpdatePrice(product);
}

void TreasureHuntCompassesPurchaseView::Start() {
    if (purchaseButton)
        purchaseButton->onClick()
            .Subscribe([self = RefAs<TreasureHuntCompassesPurchaseView>()](Unit) {
                // The handler is read at the moment of the click, so Init may come before or after
                // Start. A click before the first Init does nothing.
                if (self && self->_onClick) self->_onClick();
            })
            .AddTo(*this);
}

void PurchaseCompassesDialog::Init(const std::string& price, std::int64_t compassesValue) {
    if (compassesValueText) compassesValueText->SetText(std::to_string(compassesValue));
    if (priceText) priceText->SetText(price);
}

// Without a button the stream stays silent, so the controller can subscribe without a check of its
// own.
Observable<Unit> PurchaseCompassesDialog::OnConfirmButtonClicked() const {
    return confirmButton ? confirmButton->onClick() : Observable<Unit>::Never();
}

// ---- the window ----

void TreasureHuntWindow::SetCompassesValue(std::int64_t value) {
    if (compassesText) compassesText->SetText(std::to_string(value));
}

// Writes the new count and pulses the text once. SetCompassesValue is the version without the
// pulse, used when the map is merely redrawn.
void TreasureHuntWindow::UpdateCompassesValue(std::int64_t value) {
    SetCompassesValue(value);
    if (!compassesText) return;
    auto rect = compassesText->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    _compassesValueUpdateTween.Kill();
    // A pulse cut short leaves the text enlarged, so the scale returns to 1 before the next one
    // begins.
    rect->SetLocalScale({1, 1, 1});
    // Two yoyo loops of half the duration each: with the default 0.5 the text grows to 1.3 in 0.25
    // seconds and shrinks back to 1 in another 0.25.
    _compassesValueUpdateTween = Tweens::Value(1.0f, 1.3f, compassesValueUpdateAnimationDuration / 2, [rect](float s) {
                                     if (rect) rect->SetLocalScale({s, s, 1});
                                 })
                                     .SetLoops(2, LoopType::Yoyo)
                                     .SetTarget(*this);
}

// Zero or less reads SPIN, while 3 reads 3 FREE SPINS.
void TreasureHuntWindow::SetupSpinButton(std::int64_t freeSpinsValue) {
    if (spinButtonText) spinButtonText->SetText(freeSpinsValue <= 0 ? "SPIN" : std::to_string(freeSpinsValue) + " FREE SPINS");
}

void TreasureHuntWindow::UpdateTimer(const std::string& text) {
    if (timeToRefreshText) timeToRefreshText->SetText(text);
}

// Pairs views and products by index and stops at the shorter list. An empty view slot uses up its
// index, so the product at that place is not shown elsewhere.
void TreasureHuntWindow::BindPremiumCompassesPurchaseViews(const std::vector<StoreStateProduct>& products) {
    for (std::size_t i = 0; i < compassesPurchaseViews.size(); ++i) {
        if (i >= products.size()) break;
        if (!compassesPurchaseViews[i]) continue;
        // The product is captured by value because the list belongs to a map state that may be
        // replaced before the click comes.
        compassesPurchaseViews[i]->Init(products[i], [self = RefAs<TreasureHuntWindow>(), product = products[i]] {
            if (self) self->_onCompassesPurchaseViewClicked.OnNext(product);
        });
    }
}

void TreasureHuntWindow::BindAdCompassView(const std::optional<StoreStateProduct>& product) {
    if (!compassesForAdButton) return;
    compassesForAdButton->gameObject().SetActive(product.has_value());
    if (product) compassesForAdButton->UpdatePrice(*product);
}

// The routine ends when the effect's object goes away, which lets ShowResult hold back the next
// step until the level-up has been seen. A throw is logged and not passed on, because ShowResult
// still has to reach BackToIdle; if Instantiate throws, the reference stays empty and the wait
// ends at once.
Routine TreasureHuntWindow::ShowLevelUpEffect(std::int32_t level) {
    if (!levelUpEffect) co_return;
    Ref<LevelUpEffect> effect;
    try {
        effect = levelUpEffect.Instantiate(gameObject().ref());
        if (effect) effect->Init(level);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    WaitUntil gone{[effect] { return !effect || effect->gameObject().IsDestroyRequested(); }};
    co_await gone;
}

// The button accepts or refuses clicks at once; only its tint takes 0.3 seconds to follow.
void TreasureHuntWindow::SetCloseButtonInteractable(bool interactable) {
    if (!closeButton) return;
    closeButton->SetInteractable(interactable);
    auto image = closeButton->gameObject().GetComponent<Image>();
    if (!image) return;
    // The old fade is stopped first, or two tweens would write the same colour. The new one starts
    // from the colour shown now, so a change of direction halfway causes no jump.
    _closeButtonStateChangeTween.Kill();
    const Color from = image->color();
    const Color to = interactable ? Color::white() : closeButtonDisabledColor;
    _closeButtonStateChangeTween = Tweens::Value(0, 1, 0.3, [image, from, to](float t) {
                                       if (image)
                                           image->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                                            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
                                   }).SetTarget(*this);
}

Observable<Unit> TreasureHuntWindow::OnCloseButtonClicked() const {
    return closeButton ? closeButton->onClick() : Observable<Unit>::Never();
}

// The tweens stop before the base class tears the window down, so they no longer touch its text
// and image.
void TreasureHuntWindow::OnDestroy() {
    _compassesValueUpdateTween.Kill();
    _closeButtonStateChangeTween.Kill();
    BaseWindowScript::OnDestroy();
}

// ---- the controller ----

const TreasureHuntMapDataSource::State& TreasureHuntWindowController::MapState() const {
    // The function returns a reference, so the empty state for a scene without a source must
    // outlive the call.
    static const TreasureHuntMapDataSource::State kNone;
    auto* source = TreasureHuntMapDataSource::Current();
    return source ? source->MapState().Value() : kNone;
}

// A missing source counts as not loading, so callers that need the source must test for it
// separately.
bool TreasureHuntWindowController::IsLoading() const {
    auto* source = TreasureHuntMapDataSource::Current();
    return source && source->IsLoading().Value();
}

void TreasureHuntWindowController::Awake() {
    if (!window) window = gameObject().GetComponent<TreasureHuntWindow>();
}

// Every enabling asks for the map again, so a window shown anew does not rely on what an earlier
// load left behind.
void TreasureHuntWindowController::OnEnable() {
    if (auto* source = TreasureHuntMapDataSource::Current())
        source->LoadData();
    else
        Log::Error("The treasure hunt has no map holder in this scene");
}

// Each subscription is tied to this component by AddTo, and each handler tests self first, since
// an event may arrive once the component is gone.
void TreasureHuntWindowController::Start() {
    auto self = RefAs<TreasureHuntWindowController>();
    if (mapRefreshTimer)
        mapRefreshTimer->OnTick()
            .Subscribe([self](std::chrono::milliseconds left) {
                if (self && self->window) self->window->UpdateTimer(TimeSpanExtensions::StandardFormat(left));
            })
            .AddTo(*this);
    if (spinButton)
        spinButton->onClick().Subscribe([self](Unit) { if (self) self->OnSpinButtonClicked(); }).AddTo(*this);
    if (freeSpinForAdButton)
        freeSpinForAdButton->onClick().Subscribe([self](Unit) { if (self) self->OnFreeSpinForAdButtonClicked(); }).AddTo(*this);
    if (window) {
        window->OnCompassesPurchaseViewClicked()
            .Subscribe([self](const StoreStateProduct& product) { if (self) self->StartPurchase(product); })
            .AddTo(*this);
        window->OnCloseButtonClicked().Subscribe([self](Unit) { if (self) self->OnCloseButtonClicked(); }).AddTo(*this);
    }
    if (auto* source = TreasureHuntMapDataSource::Current()) {
        source->IsLoading().Subscribe([self](bool loading) { if (self) self->LoadingStateChanged(loading); }).AddTo(*this);
        source->MapState()
            .Subscribe([self](const TreasureHuntMapDataSource::State& state) { if (self) self->OnMapStateChanged(state); })
            .AddTo(*this);
        source->OnMapStateLoadingError()
            .Subscribe([self](std::exception_ptr error) { if (self) self->OnMapStateLoadingFail(error); })
            .AddTo(*this);
    }
    StorePurchasesController::OnPurchaseStarted()
        .Subscribe([self](const StoreStateProduct&) { if (self) self->_purchasingProduct = true; })
        .AddTo(*this);
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self](const CompletedOrder& order) { if (self) self->OnPurchaseFinished(order); })
        .AddTo(*this);
    StorePurchasesController::OnPurchaseCancelled()
        .Subscribe([self](Unit) { if (self) self->_purchasingProduct = false; })
        .AddTo(*this);
    // The dialog closes on confirm even when StartPurchase turns the request down.
    if (purchaseCompassesDialog)
        purchaseCompassesDialog->OnConfirmButtonClicked()
            .Subscribe([self](Unit) {
                if (!self) return;
                if (self->_cheapestCompassesPackage) self->StartPurchase(*self->_cheapestCompassesPackage);
                if (self->purchaseCompassesDialog) self->purchaseCompassesDialog->CloseSubWindow();
            })
            .AddTo(*this);
}

// The pack views, the dialog and the advert button all buy through here, so this one test keeps
// purchases apart from loads and spins. The invoker passed on is the one OnPurchaseFinished looks
// for; with a different value the finished order would be ignored there.
void TreasureHuntWindowController::StartPurchase(const StoreStateProduct& product) {
    if (IsLoading() || _purchasingProduct || _spinning) return;
    StorePurchasesController::StartPurchase(product, 1, PurchaseInvoker::TREASURE_HUNT);
}

// An empty state is ignored and the last drawing stays. A state arriving during a spin is not
// lost, because BackToIdle calls this again with whatever the source holds by then.
void TreasureHuntWindowController::OnMapStateChanged(const TreasureHuntMapDataSource::State& state) {
    if (_spinning || !state) return;
    if (board) board->Init(*state);
    const auto& user = *state->mapUser;
    const auto& products = *state->userProducts;
    if (window) {
        window->SetCompassesValue(user.compassesPremium);
        window->SetupSpinButton(user.compasses);
        window->BindPremiumCompassesPurchaseViews(products);
    }
    // An empty product list leaves both remembered offers as they were, and the advert button and
    // countdown are still refreshed below.
    if (!products.empty()) {
        _compassesForAdProduct = AdCompassProduct(products);
        std::vector<StoreStateProduct> packs;
        for (const auto& product : products)
            if (product.priceType == StorePriceType::IAP) packs.push_back(product);
        // Cheapest means the fewest compasses in the base reward, not the lowest price: packs of
        // 50, 10 and 25 put the 10 first. The stable sort keeps the given order for equal packs,
        // and it works on a copy, so the map state is untouched.
        std::stable_sort(packs.begin(), packs.end(), [](const StoreStateProduct& a, const StoreStateProduct& b) {
            return FirstComponentValue(a.baseReward) < FirstComponentValue(b.baseReward);
        });
        // Without a pack the advert button and the countdown keep what they showed.
        if (packs.empty()) return;
        _cheapestCompassesPackage = packs.front();
    }
    if (window) window->BindAdCompassView(_compassesForAdProduct);
    // The reset time is read as Unix milliseconds in UTC.
    if (mapRefreshTimer)
        mapRefreshTimer->StartCountdown(MarkedDateTime::FromFieldsUnixMillis(user.nextMapResetTime, DateTimeKind::Utc), 1.0f);
}

// Spends a compass if there is one of either kind; otherwise opens the dialog offering the
// smallest pack.
void TreasureHuntWindowController::OnSpinButtonClicked() {
    if (IsLoading() || _purchasingProduct || _spinning) return;
    auto* source = TreasureHuntMapDataSource::Current();
    const auto& state = MapState();
    if (!source || !state) return;
    // The player's counts are copied, because the state belongs to the source and may be replaced
    // while the spin is under way.
    const auto user = *state->mapUser;
    if (user.compassesPremium > 0 || user.compasses > 0) {
        // The flag goes up before the request, so a map state or a second click arriving from here
        // on already finds the spin running.
        _spinning = true;
        if (window) {
            window->SetCloseButtonInteractable(false);
            window->LockWindowClosing();
        }
        // The marker starts moving before the answer is known. ShowSpinningResults later leads it
        // to the real field, and OnSpinFailed stops it.
        if (board) board->ShowInfiniteSpinAnimation(user.position);
        if (window) {
            // The count is lowered ahead of the answer, free compasses first. With 2 free and 5
            // premium the button shows 1 and the premium count stays at 5; with 0 free and 5
            // premium the text goes to 4.
            if (user.compasses > 0)
                window->SetupSpinButton(user.compasses - 1);
            else
                window->UpdateCompassesValue(user.compassesPremium - 1);
        }
        auto self = RefAs<TreasureHuntWindowController>();
        source->Spin()
            .Subscribe(
                [self](const TreasureMapSpinResponse& answer) {
                    if (!self) return;
                    // Without a board there is no walk to wait for, so the result is shown
                    // directly.
                    if (!self->board) {
                        self->StartRoutine(self->ShowResult(answer));
                        return;
                    }
                    self->board->ShowSpinningResults(
                        answer.mapUser.position,
                        [self, answer] { if (self) self->StartRoutine(self->ShowResult(answer)); },
                        [self, answer] { if (self) self->OnSpinUnplayable(answer); });
                },
                [self](std::exception_ptr error) { if (self) self->OnSpinFailed(error); })
            .AddTo(*this);
        return;
    }
    // The price shown is the store's localized one, so the pack needs an IAP package that
    // Purchaser knows as well as a reward to count.
    const auto& pack = _cheapestCompassesPackage;
    if (!pack || !pack->reward || pack->reward->components.empty() || !pack->iapPackage) return;
    const auto package = Purchaser::GetIapPackageById(*pack->iapPackage);
    if (!package || !purchaseCompassesDialog) return;
    purchaseCompassesDialog->Init(package->LocalizedPrice, pack->reward->components.front().value);
    purchaseCompassesDialog->gameObject().SetActive(true);
    purchaseCompassesDialog->ShowWindow();
}

// Plays the result strictly in order, each step waiting for the one before. The answer is taken by
// value because the routine outlives the callback that started it; claim refers to that copy and
// so stays valid across each co_await.
Routine TreasureHuntWindowController::ShowResult(TreasureMapSpinResponse answer) {
    const auto& claim = answer.claimedReward;
    if (claim.claimedReward && WindowsSpawner::instanceExists()) {
        auto rewards = WindowsSpawner::instance()->RewardsWindow();
        if (rewards) rewards->ShowRewardsWindow(*claim.claimedReward, "");
        WaitUntil collected{[rewards] { return Gone(rewards); }};
        co_await collected;
    }
    // The player is merged only once the rewards window has gone. The level is read after the
    // merge, so the effect shows the new level.
    if (const auto& user = GameData::User()) {
        user->UpdateAll(claim.updatedUser);
        user->LastLevelUpReward = claim.levelUpdate;
        if (claim.levelUpdate && window && user->profile) co_await window->ShowLevelUpEffect(user->profile->level.Value());
    }
    if (board) {
        // The landed field shows its new tier first; only then does a jackpot take the board back
        // down.
        co_await board->UpdateField(answer.nextTierField);
        if (answer.nextTierField.type == TreasureMapFieldType::JACKPOT) co_await board->UpdateToMinLevel();
    }
    BackToIdle();
}

void TreasureHuntWindowController::BackToIdle() {
    // Must be cleared before OnMapStateChanged below, which returns at once while a spin is marked
    // as running.
    _spinning = false;
    if (window) {
        window->UnlockWindowClosing();
        window->SetCloseButtonInteractable(true);
    }
    OnMapStateChanged(MapState());
}

void TreasureHuntWindowController::OnSpinUnplayable(const TreasureMapSpinResponse& answer) {
    // The server has spent the compass and granted the field: take its player and ask for the map.
    if (const auto& user = GameData::User()) user->UpdateAll(answer.claimedReward.updatedUser);
    // Going idle first gives the player a usable window on the held map, even when the reload has
    // to wait.
    BackToIdle();
    ReloadMap();
}

void TreasureHuntWindowController::ReloadMap() {
    auto* source = TreasureHuntMapDataSource::Current();
    if (!source) return;
    // The spin's own request may still be ending; the holder drops a load asked meanwhile.
    if (source->IsLoading().Value()) {
        // Update picks the flag up and loads once the source has finished.
        _reloadWhenLoaded = true;
        return;
    }
    source->LoadData();
}

void TreasureHuntWindowController::OnSpinFailed(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    if (board) board->KillInfiniteSpinAnimation();
    // Takes back the early decrement from OnSpinButtonClicked: a premium count lowered from 5 to 4
    // shows 5 again if the held state still says 5.
    if (window && MapState()) {
        window->SetCompassesValue(MapState()->mapUser->compassesPremium);
        window->SetupSpinButton(MapState()->mapUser->compasses);
    }
    BackToIdle();
    bool answered = false;
    try {
        // Rethrowing is how the type inside an exception_ptr is learned. Only
        // std::invalid_argument leads to a quiet reload; any other type is swallowed here and
        // reported in the dialog below.
        std::rethrow_exception(error);
    } catch (const std::invalid_argument&) {
        answered = true;
    } catch (...) {
    }
    if (answered) {
        // The server answered with a field the map does not have: the map held is out of date.
        ReloadMap();
        return;
    }
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

// The advert compass must also be available again by its own product's rule; until then a click
// has no effect.
void TreasureHuntWindowController::OnFreeSpinForAdButtonClicked() {
    if (IsLoading() || _purchasingProduct) return;
    if (_compassesForAdProduct && !_spinning && _compassesForAdProduct->IsNextPurchaseAvailable())
        StartPurchase(*_compassesForAdProduct);
}

void TreasureHuntWindowController::OnPurchaseFinished(const CompletedOrder& order) {
    if (order.PurchaseInvoker != PurchaseInvoker::TREASURE_HUNT) return;
    _purchasingProduct = false;
    const auto& claim = order.CollectionResponse;
    // Unlike ShowResult, this does not wait for the rewards window: the player is merged at once
    // and the map loaded again, which brings the new compass count to the screen.
    if (claim.claimedReward && WindowsSpawner::instanceExists())
        if (auto rewards = WindowsSpawner::instance()->RewardsWindow()) rewards->ShowRewardsWindow(*claim.claimedReward, "");
    if (const auto& user = GameData::User()) user->UpdateAll(claim.updatedUser);
    if (auto* source = TreasureHuntMapDataSource::Current()) source->LoadData();
}

void TreasureHuntWindowController::LoadingStateChanged(bool loading) {
    // During a spin the board's own animation shows the waiting, so the progress bar is left
    // alone.
    if (!_spinning && progressBar) progressBar->SetActive(loading);
}

// Checks each frame for a reload put off by ReloadMap. The flag is cleared before loading, so
// several requests made during one load end in a single new load.
void TreasureHuntWindowController::Update() {
    if (!_reloadWhenLoaded || IsLoading()) return;
    _reloadWhenLoaded = false;
    if (auto* source = TreasureHuntMapDataSource::Current()) source->LoadData();
}

void TreasureHuntWindowController::OnMapStateLoadingFail(std::exception_ptr error) {
    const auto text = ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message;
    ExceptionExtensions::LogException(error);
    // The window closes before the message opens, leaving the player with the explanation and not
    // with a board that has no map.
    if (window) window->CloseWindow();
    DialogBuilder::ShowSimpleInformationDialog(text);
}

void TreasureHuntWindowController::OnCloseButtonClicked() {
    if (_purchasingProduct || _spinning) return;
    if (window) window->CloseWindow();
}

}  // namespace game
