/*
 * Asks the player how to pay for a free reward and passes the answer to a one-time callback. Each
 * way out reports first and closes second, and destruction reports a cancel if nothing was
 * reported before. Whether skipping is possible is read from the live user profile at each update
 * and click, so coupons bought from this window take effect while it stays open. Without coupons
 * the skip button turns into an offer for a remotely configured package.
 */
#include "store/ads/FreeRewardsWindow.h"

#include <utility>

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/ui/CommonUtils.h"
#include "platform/services/NumberFormat.h"
#include "platform/toolkit/Image.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Null without a user or without a profile. The pointer leads into the shared user data, so fetch
// it anew for each use.
const UserProfile* Profile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

}  // namespace

bool FreeRewardsWindow::TimeCouponRunning() {
    const auto* profile = Profile();
    return profile && profile->timeAdCouponExpirationTime.Value() > AbsoluteTime::GetUTCTimeMillis();
}

// Either kind of coupon is enough: with 0 coupons and a time coupon ending 5000 ms from now, the
// difference is 5000 and the answer is true.
bool FreeRewardsWindow::CanSkip() {
    const auto* profile = Profile();
    if (!profile) return false;
    return profile->adCoupons.Value() > 0 ||
           profile->timeAdCouponExpirationTime.Value() - AbsoluteTime::GetUTCTimeMillis() >= 0;
}

std::string FreeRewardsWindow::SkipButtonText() {
    if (!CanSkip()) return CouponOfferText();
    // No null check is needed here, because CanSkip is false without a profile.
    const auto* profile = Profile();
    // A running time coupon wins over the count: with 3 coupons and time left the label shows the
    // infinity sign, and 3 once the time has run out.
    const std::string left = TimeCouponRunning() ? "\u221E" : FormatNumber(std::int64_t{profile->adCoupons.Value()}, "##,###");
    return I18n::Get("COUPONS_LEFT") + ": " + left;
}

void FreeRewardsWindow::Awake() {
    BaseWindowScript::Awake();
    FollowCouponPurchases();
    auto self = RefAs<FreeRewardsWindow>();
    if (playAdButton)
        playAdButton->onClick()
            .Subscribe([self](Unit) {
                if (!self) return;
                // Reported before closing, since OnDestroy reports CANCELLED and the first report
                // wins.
                self->Report(Result::SHOW_AD);
                self->CloseWindow();
            })
            .AddTo(*this);
    if (skipAdButton)
        skipAdButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->OnSkipClicked();
            })
            .AddTo(*this);
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->CloseAdsWindow();
            })
            .AddTo(*this);
}

void FreeRewardsWindow::Init(const std::string& message, ResultAction adResultAction) {
    if (messageText) messageText->SetText(message);
    // Stored before the time-coupon check, because Report has nothing to call until then.
    _adResultAction = std::move(adResultAction);
    if (TimeCouponRunning()) {
        // The contents are hidden so that the dialog is not seen while a window answered on the
        // player's behalf closes.
        if (dialogWindow) dialogWindow->SetActive(false);
        if (background) background->SetActive(false);
        Report(Result::SKIP_AD);
        CloseWindow();
        return;
    }
    // Fills the skip label at once, without waiting for the next update.
    Update();
}

void FreeRewardsWindow::CloseAdsWindow() {
    Report(Result::CANCELLED);
    CloseWindow();
}

// Without coupons a click starts a purchase and reports nothing. The window stays open, and once
// the coupons have arrived another click skips the advert.
void FreeRewardsWindow::OnSkipClicked() {
    if (CanSkip()) {
        Report(Result::SKIP_AD);
        CloseWindow();
        return;
    }
    BuyCoupons();
}

void FreeRewardsWindow::Update() {
    if (skipAdButtonCouponsText) skipAdButtonCouponsText->SetText(SkipButtonText());
}

void FreeRewardsWindow::OnDestroy() {
    // Covers a window removed without a button click; the request in AdsController would otherwise
    // wait forever. After an earlier report this does nothing.
    Report(Result::CANCELLED);
    BaseWindowScript::OnDestroy();
}

void FreeRewardsWindow::Report(Result result) {
    // The callback is taken out before it is called, so it runs at most once even if it leads back
    // here.
    if (auto action = std::exchange(_adResultAction, nullptr)) action(result);
}

// Describes the package by its first coupon component, in the order the reward lists them. An
// AD_COUPON of 5 gives "5", the translated FOR and the local price; a time-limited one shows its
// hours as formatted time. If the product, its reward, the store package or a coupon component is
// missing, the label falls back to zero coupons left.
std::string FreeRewardsWindow::CouponOfferText() {
    const std::string none = I18n::Get("COUPONS_LEFT") + ": 0";
    const auto packageName = RemoteConfig::GetString(RemoteConfig::Keys::AdCouponDialogPackage);
    const auto product = StandaloneStoreController::GetStoreProductByIapPackageName(packageName);
    const auto package = Purchaser::GetIapPackageById(packageName);
    if (!product || !package || !product->reward) return none;
    for (const auto& component : product->reward->components) {
        if (component.type == RewardType::TIME_LIMITED_AD_COUPON)
            return CommonUtils::FormatAdCouponTimeFromHours(component.value) + " " + I18n::Get("FOR") + " " + package->LocalizedPrice;
        if (component.type == RewardType::AD_COUPON)
            return std::to_string(component.value) + " " + I18n::Get("FOR") + " " + package->LocalizedPrice;
    }
    return none;
}

void FreeRewardsWindow::BuyCoupons() {
    // Uses the same configuration key as CouponOfferText, so the button sells what its label
    // offers.
    const auto product = StandaloneStoreController::GetStoreProductByIapPackageName(
        RemoteConfig::GetString(RemoteConfig::Keys::AdCouponDialogPackage));
    if (!product) return;
    GameAnalytics::LogEvent(GameAnalytics::Events::AdDialogPurchaseInitiated);
    StandaloneStoreController::StartPurchase(*product, PurchaseInvoker::FREE_REWARDS_WINDOW);
}

void FreeRewardsWindow::FollowCouponPurchases() {
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([](const CompletedOrder& order) {
            // Purchases begun elsewhere are left alone; this window handles just the ones it
            // started.
            if (order.PurchaseInvoker != PurchaseInvoker::FREE_REWARDS_WINDOW) return;
            const auto& bought = order.CollectionResponse.updatedUser.profile;
            const auto& user = GameData::User();
            if (!bought || !user || !user->profile) return;
            // The server's totals replace the local values instead of being added, so handling the
            // same order twice does not count coupons twice. Other profile fields are not touched
            // here.
            user->profile->adCoupons.SetValue(bought->adCoupons.Value());
            user->profile->timeAdCouponExpirationTime.SetValue(bought->timeAdCouponExpirationTime.Value());
        })
        .AddTo(*this);
}

Template<FreeRewardsWindow> FreeRewardsWindowTemplate() {
    return Template<FreeRewardsWindow>::Of<FreeRewardsWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("FreeRewardsWindow", parent);
        auto shade = ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Dialog", root);
        auto panelRect = ui::Centred(panel, {1000, 560});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<FreeRewardsWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::SIMPLE;
        window->contentWindow = panelRect;
        window->dialogWindow = panel;
        window->background = shade->gameObject().ref();
        window->messageText = ui::Label("Message", panel, {880, 120}, {0, 150});
        window->playAdButton = ui::MakeButton("PlayAdButton", panel, {400, 110}, {-220, -120}, ui::Key("WATCH_AD"));
        // The label starts empty and its text object is handed to the window, which writes the
        // coupon count or the offer into it.
        window->skipAdButton = ui::MakeButton("SkipAdButton", panel, {400, 110}, {220, -120}, "",
                                              &window->skipAdButtonCouponsText);
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {450, 230}, "X");
        // Activation stays last, after the references are wired: Awake passes over a button that
        // is still null, and that button would then never react.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
