/*
 * Runs the free-coins and experience-boost cards, and a badge that shows when a reward is waiting.
 * A click checks whether the reward can be had, shows an advert if one is needed and redeems
 * through UserRewardsDataSource; the answer then plays the coin effects or restarts the boost's
 * countdown. The coins card works out its state from the user record on each update, while the
 * boost card follows its timer's events. The badge works apart from both cards, combining the
 * store's free items with the user's streak rewards.
 */
#include "store/others/StoreOtherPackages.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/toolkit/RectTransform.h"
#include "store/state/StoreDataSource.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

// Derived cards call this first from their own Start, which binds the small button, and then bind
// their big button themselves.
void OtherStorePackage::Start() {
    if (auto rect = gameObject().GetComponent<RectTransform>()) rect->SetLocalScale(Vector3::one());
    BindAction(actionButton);
}

// Both buttons of a card end in the same OnActionButtonClick, and a card may lack either one.
void OtherStorePackage::BindAction(const Ref<Button>& button) {
    if (!button) return;
    auto self = RefAs<OtherStorePackage>();
    button->onClick()
        .Subscribe([self](Unit) {
            if (self) self->OnActionButtonClick();
        })
        .AddTo(*this);
}

// Returns true when the result was an error and has been reported. Finished and skipped adverts
// give false without a dialog and are left to the caller.
bool OtherStorePackage::ShowAdvertError(AdsResultType result) {
    if (result == AdsResultType::ERROR_NOT_READY) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ADS_AVAILABLE"));
        return true;
    }
    if (result == AdsResultType::ERROR_FAILED) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER"));
        return true;
    }
    return false;
}

// Uses no card state, so the error handlers can call it without capturing the card.
void OtherStorePackage::ShowRedeemError(std::exception_ptr error) {
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

// Free coins.

double StoreOtherPackageFreeCoins::ClubTimeRewardsMultiplier(const User& user) {
    // A user without a club or its skills waits the plain interval, hence the neutral 1.
    if (!user.profile || !user.profile->club) return 1;
    const auto& skills = user.profile->club->skillMultipliers;
    if (!skills) return 1;
    // Infinity would cut the wait to 0, and NaN cannot be converted to a whole number of
    // milliseconds, so both count as 1 as well.
    const double value = skills->memberTimeRewardsMultiplier;
    // A multiplier of 0 or below would make the wait endless or negative.
    return std::isfinite(value) && value > 0 ? value : 1;
}

// Negative while waiting and positive once due; callers test for more than 0, so exactly 0 still
// waits. With an interval of 60000 and a multiplier of 1.5 the wait is 40000: a last claim at
// 100000 seen at 130000 gives -10000, ten seconds to go. A user with no recorded claim counts from
// 0 and so is long since due.
std::int64_t StoreOtherPackageFreeCoins::TimeSinceFreeRewardDue(const User& user, std::int64_t nowMillis) {
    const std::int64_t last = user.misc ? user.misc->lastTimeShopFreeCoins : 0;
    const auto wait = static_cast<std::int64_t>(static_cast<double>(kIntervalMillis) / ClubTimeRewardsMultiplier(user));
    return nowMillis - (last + wait);
}

void StoreOtherPackageFreeCoins::Start() {
    OtherStorePackage::Start();
    BindAction(bigActionButton);
    // Update swaps this picture for the advert icon, so the original is kept to be put back. It
    // must be set before Start runs.
    if (activityIndicatorImage) _indicatorSprite = activityIndicatorImage->sprite();
}

void StoreOtherPackageFreeCoins::Update() {
    const auto& user = GameData::User();
    if (!user) return;
    const auto since = TimeSinceFreeRewardDue(*user, AbsoluteTime::GetUTCTimeMillis());
    const bool free = since > 0;
    // A remaining skip lets the user watch an advert instead of waiting; it matters only while the
    // free reward is not yet due.
    const bool advert = user->misc && user->misc->freeCoinsSkipsLeft > 0;
    if (quantityText) quantityText->SetText(ToEngineeringNotation(_freeCoinsReward, 4));
    // The free claim wins over the advert, and the advert over the clock. The value is negative in
    // the last case, so its sign is turned to give the time left.
    if (timerText)
        timerText->SetText(free     ? I18n::Get("GET_NOW")
                           : advert ? I18n::Get("WATCH_AD")
                                    : TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(-since)));
    // Grey matches the case in which a click does nothing.
    if (grayscaleImageEffect) grayscaleImageEffect->SetEnabled(!free && !advert);
    if (activityIndicatorImage) activityIndicatorImage->SetSprite(!free && advert ? adIconSprite : _indicatorSprite);
}

void StoreOtherPackageFreeCoins::OnActionButtonClick() {
    const auto& user = GameData::User();
    if (!user) return;
    // The due time is checked again at the click, since the label shows only the state at the last
    // update. No advert was shown on this path, hence the false.
    if (TimeSinceFreeRewardDue(*user, AbsoluteTime::GetUTCTimeMillis()) > 0) {
        Redeem(UserFreeRewardType::STORE_COINS_PRIZE, false);
        return;
    }
    if (!user->misc || user->misc->freeCoinsSkipsLeft <= 0) return;
    auto self = RefAs<StoreOtherPackageFreeCoins>();
    // Only a finished advert redeems, and under its own reward type, so it stays distinct from the
    // timed claim. A skipped one is explained here because ShowAdvertError does not cover it.
    NeighbourServices::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement)
        .Subscribe(
            [self](const AdsResult& result) {
                if (!self) return;
                if (result.result == AdsResultType::FINISHED)
                    self->Redeem(UserFreeRewardType::STORE_COINS_PRIZE_AD, result.adSkipped);
                else if (result.result == AdsResultType::SKIPPED)
                    DialogBuilder::ShowSimpleInformationDialog(I18n::Get("AD_SKIPPED_ERROR"));
                else
                    ShowAdvertError(result.result);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

// Leaves the card's look alone; Update follows the user record once that changes.
void StoreOtherPackageFreeCoins::Redeem(UserFreeRewardType type, bool adSkipped) {
    auto self = RefAs<StoreOtherPackageFreeCoins>();
    UserRewardsDataSource::RedeemFreeReward(type, adSkipped)
        .Subscribe(
            [self](const UserRewardResult& result) {
                if (self) self->OnRedeemed(result);
            },
            [](std::exception_ptr error) { ShowRedeemError(error); })
        .AddTo(*this);
}

void StoreOtherPackageFreeCoins::OnRedeemed(const UserRewardResult& result) {
    // Results for other rewards must not set off the coin effects.
    if (result.rewardType != UserFreeRewardType::STORE_COINS_PRIZE &&
        result.rewardType != UserFreeRewardType::STORE_COINS_PRIZE_AD)
        return;
    if (moneySound) SoundsExtensions::PlaySound(moneySound);
    // The animation may be absent from a scene; the sound does not depend on it.
    if (auto* animation = CurrencyAcquisitionAnimation::instance())
        animation->StartAnimation(CurrencyAcquisitionAnimation::CurrencyType::CURRENCY_COIN,
                                  gameObject().GetComponent<RectTransform>(), Ref<RectTransform>{});
}

// Experience boost.

std::string StoreOtherPackageExpBoostForAd::FormatTimeLeft(std::chrono::milliseconds left) {
    // Time already past is shown as zero. Hours are not wrapped into days: 3725000 ms is 3725 s
    // and gives 1:02:05, while 100 hours give 100:00:00.
    const auto seconds = std::max<std::int64_t>(0, left.count() / 1000);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buffer;
}

void StoreOtherPackageExpBoostForAd::Start() {
    OtherStorePackage::Start();
    BindAction(bigActionButton);
    // The handlers are attached before StartCountdown is called below, so an event raised right at
    // the start would not be missed.
    if (countdownTimer) {
        auto self = RefAs<StoreOtherPackageExpBoostForAd>();
        countdownTimer->OnTick()
            .Subscribe([self](std::chrono::milliseconds left) {
                if (!self) return;
                // The card is locked by the ticks, not by StartCountdown, so a countdown that
                // never ticks leaves the buttons usable.
                self->SetCounting(true);
                if (self->timerText) self->timerText->SetText(FormatTimeLeft(left));
            })
            .AddTo(*this);
        countdownTimer->OnCountDownComplete()
            .Subscribe([self](Unit) {
                if (!self) return;
                self->SetCounting(false);
                if (self->timerText) self->timerText->SetText(I18n::Get("WATCH_AD"));
            })
            .AddTo(*this);
    }
    StartCountdown();
}

// The end is read afresh from the user record on each call, so after a redeem the record must
// already hold the new bonus time. Without a timer or a user record nothing starts.
void StoreOtherPackageExpBoostForAd::StartCountdown() {
    const auto& user = GameData::User();
    if (!countdownTimer || !user || !user->misc) return;
    const auto end = MarkedDateTime::FromFieldsUnixMillis(user->misc->lastExperienceBonusTime + kIntervalMillis,
                                                          DateTimeKind::Utc);
    countdownTimer->StartCountdown(end, 1);
}

void StoreOtherPackageExpBoostForAd::SetCounting(bool counting) {
    if (grayscaleImageEffect) grayscaleImageEffect->SetEnabled(counting);
    // Both buttons have to be locked, as either one would start the advert.
    for (const auto& button : {actionButton, bigActionButton})
        if (button) button->SetInteractable(!counting);
}

void StoreOtherPackageExpBoostForAd::OnActionButtonClick() {
    // Checked before the advert, so the user does not watch one while another redemption is still
    // running.
    if (UserRewardsDataSource::RedeemingReward()) return;
    auto self = RefAs<StoreOtherPackageExpBoostForAd>();
    NeighbourServices::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement)
        .Subscribe(
            [self](const AdsResult& result) {
                // The order matters: a destroyed card shows nothing, an error gets its dialog, and
                // a skipped advert then ends quietly without a reward.
                if (!self || ShowAdvertError(result.result) || result.result != AdsResultType::FINISHED) return;
                UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType::USER_EXP_BOOST, result.adSkipped)
                    .Subscribe(
                        [self](const UserRewardResult& redeemed) {
                            // A new boost restarts the countdown, whose ticks lock the card again.
                            if (self && redeemed.rewardType == UserFreeRewardType::USER_EXP_BOOST) self->StartCountdown();
                        },
                        [](std::exception_ptr error) { ShowRedeemError(error); })
                    .AddTo(*self);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

// The group and the badge.

void OthersStoreGroup::Initialize(std::int64_t freeCoinsReward) {
    // Only stores the amount; the coins card writes it to its label on its next update.
    if (freeCoinsPackage) freeCoinsPackage->_freeCoinsReward = freeCoinsReward;
}

void StoreFreeBadge::Start() {
    auto* store = StoreDataSource::instance();
    if (!store) return;
    // Asks for data only when none is loaded and no forced refresh is flagged, to avoid a needless
    // second request.
    if (!store->StoreState().Value() && !store->IsForcedRefresh()) store->RefreshStoreData(false);
    auto self = RefAs<StoreFreeBadge>();
    store->AreFreeItemsAvailable()
        .Subscribe([self](bool free) {
            if (!self) return;
            self->_freeItems = free;
            self->Evaluate();
        })
        .AddTo(*this);
    if (const auto& user = GameData::User(); user && user->misc) {
        // Pointers are listed because a braced list of the streaks themselves would copy them. The
        // new value is ignored: a change is only a cue to evaluate both streaks again.
        for (const auto* streak : {&user->misc->adStreak, &user->misc->purchasesStreak})
            streak->Changes()
                .Subscribe([self](std::int32_t) {
                    if (self) self->Evaluate();
                })
                .AddTo(*this);
    }
    // Sets the badge once even if none of the subscriptions has delivered a value yet.
    Evaluate();
}

// During a tutorial the badge keeps its last state until a later change evaluates it again.
void StoreFreeBadge::Evaluate() {
    // Scenes without tutorials (the clubs screen) carry the header too.
    if (TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive()) return;
    const auto& user = GameData::User();
    const bool streak = user && user->misc &&
                        (user->misc->IsAdStreakRewardAvailable() || user->misc->IsPurchasesStreakRewardAvailable());
    if (badgeObject) badgeObject->SetActive(_freeItems || streak);
}

// Templates.

namespace {

Ref<GameObject> PackageObject(const char* name, const Ref<GameObject>& parent, Vector2 offset) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, {300, 170}, offset);
    object->AddComponent<Image>();
    return object;
}

}  // namespace

Template<OthersStoreGroup> OthersStoreGroupTemplate(std::int64_t freeCoinsReward) {
    return Template<OthersStoreGroup>::Of<OthersStoreGroup>([freeCoinsReward](const Ref<GameObject>& parent) {
        auto row = GameObject::Create("OtherPackages", parent);
        // Cards 300 wide centred at -160 and 160 span -310 to -10 and 10 to 310, which leaves a
        // gap of 20 between them and 10 at each end of the row.
        ui::Centred(row, {640, 170});
        auto group = row->AddComponent<OthersStoreGroup>();

        auto coinsObject = PackageObject("FreeCoins", row, {-160, 0});
        auto coins = coinsObject->AddComponent<StoreOtherPackageFreeCoins>();
        coins->_freeCoinsReward = freeCoinsReward;
        coins->packageImage = coinsObject->GetComponent<Image>();
        coins->packageImage->SetSprite("Store/free_coins");
        coins->quantityText = ui::Label("Quantity", coinsObject, {260, 50}, {0, 50});
        // The whole card is the big button, with the small one lying on it as a child.
        coins->bigActionButton = coinsObject->AddComponent<Button>();
        // The button's caption becomes timerText, so the claim, advert or time text appears on the
        // button itself.
        coins->actionButton = ui::MakeButton("FreeCoinsActionButton", coinsObject, {260, 60}, {0, -45}, "", &coins->timerText);
        coins->grayscaleImageEffect = coinsObject->AddComponent<GreyscaleEffect>();
        coins->grayscaleImageEffect->SetEnabled(false);
        auto indicator = GameObject::Create("ActivityIndicator", coinsObject);
        ui::Centred(indicator, {40, 40}, {130, 65});
        coins->activityIndicatorImage = indicator->AddComponent<Image>();
        coins->activityIndicatorImage->SetSprite("Store/activity_indicator");
        coins->adIconSprite = "Store/advert";
        coins->moneySound = MakeClip("money");
        group->freeCoinsPackage = coins;

        auto boostObject = PackageObject("ExpBoost", row, {160, 0});
        auto boost = boostObject->AddComponent<StoreOtherPackageExpBoostForAd>();
        boost->packageImage = boostObject->GetComponent<Image>();
        boost->packageImage->SetSprite("Store/exp_boost");
        boost->quantityText = ui::Label("Quantity", boostObject, {260, 50}, {0, 50}, I18n::Get("STORE_EXP_BOOST"));
        boost->bigActionButton = boostObject->AddComponent<Button>();
        boost->actionButton = ui::MakeButton("ExpBoostActionButton", boostObject, {260, 60}, {0, -45}, "", &boost->timerText);
        boost->grayscaleImageEffect = boostObject->AddComponent<GreyscaleEffect>();
        boost->grayscaleImageEffect->SetEnabled(false);
        boost->countdownTimer = boostObject->AddComponent<CountdownTimer>();
        group->expBoostPackage = boost;
        return group;
    });
}

Ref<StoreFreeBadge> AddStoreFreeBadge(const Ref<GameObject>& parent) {
    auto badgeObject = GameObject::Create("FreeBadge", parent);
    ui::Centred(badgeObject, {40, 40}, {60, 40});
    badgeObject->AddComponent<Image>()->SetSprite("Store/free_badge");
    // Hidden until the first evaluation finds something to claim.
    badgeObject->SetActive(false);
    // The component sits on the parent, so that hiding the badge object does not also switch off
    // the listener that has to show it again.
    auto badge = parent->AddComponent<StoreFreeBadge>();
    badge->badgeObject = badgeObject;
    return badge;
}

}  // namespace game
