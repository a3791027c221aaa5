/*
 * Shows the first-bankruptcy offer, a free gift beside a token package, and carries out whichever
 * the player picks. The template builds the scene objects, Awake binds the buttons and the
 * purchase events, and Init then fills in texts and product from the server's response. Both paths
 * block the window's input first and release it on failure or cancellation; on success they mark
 * their button as claimed and either close the window or, when both options are allowed, unblock
 * it for the other one. A separate timer component only drives the countdown label.
 */
#include "store/bankruptcy/FirstBankruptcyAdWindow.h"

#include <cstdio>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "store/bankruptcy/FirstBankruptcyDataSource.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

void FirstBankruptcyAdWindow::Awake() {
    BaseWindowScript::Awake();
    // Must be known before Init, which uses it to decide on the OR text. It is read once, so a
    // later change of the remote switch does not affect a window that is already open.
    bothOptionsAvailable = RemoteConfig::GetBoolean(RemoteConfig::Keys::BothOptionsInFirstBankruptcyAdAvailable);
    auto self = RefAs<FirstBankruptcyAdWindow>();
    if (freeCoinsButton)
        freeCoinsButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->ClaimFreeCoins();
            })
            .AddTo(*this);
    if (purchaseTokensButton)
        purchaseTokensButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->PurchaseTokens();
            })
            .AddTo(*this);
    // This stream reports purchases of every origin, so the handler itself filters by invoker.
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self](const CompletedOrder& order) {
            if (self) self->OnPurchaseFinished(order);
        })
        .AddTo(*this);
    // A cancellation carries no order. It only gives the input back and leaves the offer as it
    // was, so the player can try again.
    StorePurchasesController::OnPurchaseCancelled()
        .Subscribe([self](Unit) {
            if (self) self->SetInputBlocked(false);
        })
        .AddTo(*this);
}

void FirstBankruptcyAdWindow::Init(const BankruptcyOfferResponse& response) {
    tokensPromoStoreProduct = StandaloneStoreController::GetStoreProductById(response.premiumOfferStoreProductId);
    // A product that gives nothing is no offer.
    if (tokensPromoStoreProduct && (!tokensPromoStoreProduct->reward || tokensPromoStoreProduct->reward->components.empty()))
        tokensPromoStoreProduct.reset();
    // Stays empty without a product, which the button text below relies on.
    std::optional<IapPackage> package;
    if (tokensPromoStoreProduct) package = Purchaser::GetIapPackageById(tokensPromoStoreProduct->iapPackage.value_or(""));

    if (freeCoinsTextValue)
        freeCoinsTextValue->SetText(I18n::Get("FREE") + " <color=#FFDA00>" +
                                    ToEngineeringNotation(response.freeCoinsReward, 4) + "</color><sprite name=\"coin\">");
    // Reading the first component needs no check here, because a product with no reward or an
    // empty one was dropped above.
    const std::int64_t value =
        tokensPromoStoreProduct ? tokensPromoStoreProduct->reward->components.front().value : kValueWithoutProduct;
    // The new value is 1000% more than the struck one, hence the divisor 11: 1100 tokens show 100
    // struck through. Integer division rounds down, so 1000 tokens show 90. Without a product
    // nothing is divided and both numbers are the same constant.
    const std::int64_t struck = tokensPromoStoreProduct ? value / kStruckDivisor : kValueWithoutProduct;
    if (tokensValueText)
        tokensValueText->SetText("1000% " + I18n::Get("MORE") + "!\n<s><color=#96191D>" + std::to_string(struck) +
                                 "</color></s> <color=#D52228>" + std::to_string(value) + "</color><sprite name=\"token\">");
    // The price text comes from the package. A missing product, a missing package or an empty
    // price all read UNAVAILABLE.
    if (purchaseTokensButtonText)
        purchaseTokensButtonText->SetText(package && !package->LocalizedPrice.empty()
                                              ? I18n::Get("COLLECT_FOR") + " " + package->LocalizedPrice
                                              : I18n::Get("UNAVAILABLE"));
    // Hidden until the gift has been claimed; OnFreeCoinsClaimed shows it again.
    if (closeButtonObject) closeButtonObject->SetActive(false);
    if (orTextObject) orTextObject->SetActive(!bothOptionsAvailable);
}

void FirstBankruptcyAdWindow::ClaimFreeCoins() {
    SetInputBlocked(true);
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    auto self = RefAs<FirstBankruptcyAdWindow>();
    // Drops the subscription of an earlier claim, so that at most one claim reports back to this
    // window.
    _claim.Clear();
    _claim.Add(FirstBankruptcyDataSource::ClaimFreeReward().Subscribe(
        [self](const UserProfile&) {
            if (self) self->OnFreeCoinsClaimed();
        },
        [self](std::exception_ptr error) {
            if (self) self->OnClaimFailed(error);
        }));
}

void FirstBankruptcyAdWindow::OnFreeCoinsClaimed() {
    if (coinsCollectionSound) SoundsExtensions::PlaySound(coinsCollectionSound);
    // The button is disabled on its own, besides the blocked window. Unblocking the window below
    // therefore does not make the gift claimable again.
    MarkClaimed(freeCoinsButton, freeCoinsButtonText, buttonDisabledSprite);
    LoadingScreenManager::HideLoadingScreen();
    if (closeButtonObject) closeButtonObject->SetActive(true);
    if (bothOptionsAvailable)
        SetInputBlocked(false);
    else
        CloseWindow();
}

// Undoes both steps of ClaimFreeCoins, the loading screen and the input block, before the dialog
// appears. The gift button is not marked, so the player can claim again.
void FirstBankruptcyAdWindow::OnClaimFailed(std::exception_ptr error) {
    LoadingScreenManager::HideLoadingScreen();
    SetInputBlocked(false);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void FirstBankruptcyAdWindow::PurchaseTokens() {
    // Leaves before the input is blocked: with no purchase started, no finished or cancelled event
    // would follow to unblock it.
    if (!tokensPromoStoreProduct) return;
    SetInputBlocked(true);
    StandaloneStoreController::StartPurchase(*tokensPromoStoreProduct, PurchaseInvoker::BANKRUPTCY);
}

void FirstBankruptcyAdWindow::OnPurchaseFinished(const CompletedOrder& order) {
    if (order.PurchaseInvoker != PurchaseInvoker::BANKRUPTCY) return;
    MarkClaimed(purchaseTokensButton, purchaseTokensButtonText, buttonDisabledSprite);
    // The rewards shown are those of the product kept since Init, not read from the order. This
    // happens before the window may close below.
    if (tokensPromoStoreProduct && tokensPromoStoreProduct->reward)
        if (auto* spawner = WindowsSpawner::instance())
            if (auto rewards = spawner->RewardsWindow())
                rewards->ShowRewardsWindow(*tokensPromoStoreProduct->reward, I18n::Get("PURCHASE_FINISHED"));
    // The order brings the changed user data, which is merged into the shared user when one is
    // present.
    if (const auto& user = GameData::User()) user->UpdateAll(order.CollectionResponse.updatedUser);
    if (bothOptionsAvailable)
        SetInputBlocked(false);
    else
        CloseWindow();
}

// Acts on the whole window through its canvas group and leaves each button's own state alone. It
// is a plain switch, not a counter: one unblock releases the input however often it was blocked.
void FirstBankruptcyAdWindow::SetInputBlocked(bool blocked) { CanvasGroup().SetInteractable(!blocked); }

void FirstBankruptcyAdWindow::MarkClaimed(const Ref<Button>& button, const Ref<Text>& text, const Sprite& sprite) {
    if (button) {
        if (auto image = button->gameObject().GetComponent<Image>()) image->SetSprite(sprite);
        button->SetInteractable(false);
    }
    if (text) text->SetText(I18n::Get("CLAIMED"));
}

void FirstBankruptcyAdTokensPromoTimer::Start() {
    // Destroying the timer's own object also removes the time label, which the template makes its
    // child.
    if (!RemoteConfig::GetBoolean(RemoteConfig::Keys::ShowTimerInBankruptcyAd)) {
        GameObject::Destroy(gameObject().ref());
        return;
    }
    if (!timer) return;
    // The callbacks capture the label itself and so never touch this component.
    auto text = timeLeftText;
    timer->OnTick()
        .Subscribe([text](std::chrono::milliseconds left) {
            if (!text) return;
            // Whole seconds, rounded down and never below zero: 59,400 ms gives "00:59", and a
            // late tick of -200 ms gives "00:00".
            const auto seconds = std::max<std::int64_t>(0, left.count() / 1000);
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                          static_cast<long long>(seconds % 60));
            text->SetText(buffer);
        })
        .AddTo(*this);
    // Sets the final text explicitly, so the label ends on zero whatever the last tick showed.
    timer->OnCountDownComplete()
        .Subscribe([text](Unit) {
            if (text) text->SetText("00:00");
        })
        .AddTo(*this);
    // Started after both subscriptions, so neither misses an event. The end is counted from now,
    // so each newly opened window gets a full minute.
    timer->StartCountdown(AbsoluteTime::GetUtcTime().AddMilliseconds(kCountdownMillis), 1);
}

Template<FirstBankruptcyAdWindow> FirstBankruptcyAdWindowTemplate() {
    return Template<FirstBankruptcyAdWindow>::Of<FirstBankruptcyAdWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("FirstBankruptcyAdWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.7f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1300, 720});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<FirstBankruptcyAdWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {1100, 80}, {0, 300}, ui::Key("OUT_OF_COINS"));
        window->freeCoinsTextValue = ui::Label("FreeCoins", panel, {520, 160}, {-330, 110});
        window->freeCoinsTextValue->SetRichText(true);
        window->freeCoinsButton =
            ui::MakeButton("FreeCoinsButton", panel, {420, 110}, {-330, -170}, I18n::Get("COLLECT"), &window->freeCoinsButtonText);
        auto orText = ui::Label("Or", panel, {120, 80}, {0, 0}, ui::Key("OR"));
        window->orTextObject = orText->gameObject().ref();
        window->tokensValueText = ui::Label("TokensValue", panel, {520, 160}, {330, 110});
        window->tokensValueText->SetRichText(true);
        window->purchaseTokensButton = ui::MakeButton("PurchaseTokensButton", panel, {420, 110}, {330, -170}, "",
                                                      &window->purchaseTokensButtonText);
        auto timerObject = GameObject::Create("PromoTimer", panel);
        ui::Centred(timerObject, {240, 60}, {330, -60});
        auto promoTimer = timerObject->AddComponent<FirstBankruptcyAdTokensPromoTimer>();
        // Shown until the first tick; it has to match kCountdownMillis.
        promoTimer->timeLeftText = ui::Label("TimeLeft", timerObject, {240, 60}, {}, "01:00");
        promoTimer->timer = timerObject->AddComponent<CountdownTimer>();
        auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {590, 310}, "X");
        window->closeButtonObject = close->gameObject().ref();
        auto weak = window;
        close->onClick()
            .Subscribe([weak](Unit) {
                if (weak) weak->CloseWindow();
            })
            .AddTo(*window);
        window->buttonDisabledSprite = "Store/button_disabled";
        window->coinsCollectionSound = MakeClip("coins_collection");
        // Activated last: Awake skips a button whose field is still empty, so the fields must be
        // filled first.
        root->SetActive(true);
        return window;
    });
}

Ref<FirstBankruptcyAdWindow> OpenFirstBankruptcyAdWindow(const BankruptcyOfferResponse& response) {
    auto* spawner = WindowsSpawner::instance();
    if (!spawner) return {};
    auto window = spawner->OpenWindow(FirstBankruptcyAdWindowTemplate());
    // Init comes after opening because it uses the switch value that Awake reads.
    if (window) window->Init(response);
    return window;
}

}  // namespace game
