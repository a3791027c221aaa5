/*
 * Counts down to the selected period's natural reset and asks the quest source to reset that
 * period early, for tokens or for an advert. Each published state refills the per-period price
 * map, and Refresh redraws price, icon and countdown from it on every frame. A tap reads the same
 * map to choose the advert or the token path, and both end in Reset once the player has confirmed
 * or the advert has finished.
 */
#include "questpass/quests/QuestResetButton.h"

#include <chrono>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/GameObject.h"
#include "store/ads/AdsController.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

using namespace platform;

namespace {

void Reset(QuestTimePeriod period, bool advert, bool coupon) {
    if (auto* source = QuestPassStateFeed::Source()) source->ResetQuests(period, advert, coupon);
}

}  // namespace

// The next boundary is built from the start of the current UTC day, so at exactly midnight the
// daily result is a full 24 hours and not zero. On a Wednesday at 18:00 the daily result is 6
// hours (21,600,000 ms) and the weekly one 4 days 6 hours, up to Monday 00:00.
std::int64_t QuestResetButton::MillisToReset(QuestTimePeriod period, std::int64_t nowMillis) {
    const auto now = DateTimeUtil::FromUnixTime(nowMillis);
    MarkedDateTime next = now.Date().AddDays(1);
    if (period == QuestTimePeriod::WEEKLY) next = DateTimeUtil::StartOfWeek(now.Date()).AddDays(7);
    if (period == QuestTimePeriod::MONTHLY) next = DateTimeUtil::StartOfNextMonth(now);
    return DateTimeUtil::ToUnixMillis(next) - nowMillis;
}

void QuestResetButton::Start() {
    if (button)
        button->onClick()
            .Subscribe([self = RefAs<QuestResetButton>()](Unit) {
                if (self) self->OnTap();
            })
            .AddTo(*this);
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        // Clearing first drops the price of a period that the new state no longer lists.
        _resetPriceByQuestPeriod.clear();
        for (const auto& entry : state.questResetPrices) _resetPriceByQuestPeriod[entry.periodType] = entry;
        Refresh();
    });
    Refresh();
}

void QuestResetButton::Update() { Refresh(); }

void QuestResetButton::ChangeTimePeriod(QuestTimePeriod period) {
    _timePeriod = period;
    Refresh();
}

void QuestResetButton::Refresh() {
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    if (timeText)
        timeText->SetText(TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(MillisToReset(_timePeriod, now))));
    const auto found = _resetPriceByQuestPeriod.find(_timePeriod);
    const bool hasEntry = found != _resetPriceByQuestPeriod.end();
    if (priceText) priceText->SetText(hasEntry ? std::to_string(found->second.cost) : std::string());
    // Without a published state there is no entry: the token look.
    const bool advert = hasEntry && QuestPassStateFeed::Latest() && found->second.isAdResetAvailable;
    if (tokenIcon) tokenIcon->SetActive(!advert);
    if (priceText) priceText->gameObject().SetActive(!advert);
    if (adIcon) adIcon->SetActive(advert);
}

void QuestResetButton::OnTap() {
    const auto found = _resetPriceByQuestPeriod.find(_timePeriod);
    if (found == _resetPriceByQuestPeriod.end()) return;
    if (found->second.isAdResetAvailable)
        ResetForAdvert();
    else
        ResetForTokens(found->second);
}

void QuestResetButton::ResetForAdvert() {
    // Kept by value because the selected period may change while the dialog or advert is open; the
    // reset must go to the period that was tapped.
    const auto period = _timePeriod;
    const auto& user = GameData::User();
    if (user && user->profile->TimeAdCouponExpirationDateTime() > AbsoluteTime::GetUtcTime()) {
        DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("QUESTS_RESET_CONFIRMATION_MESSAGE"))
            .Alert([period] { Reset(period, true, true); }, [] {})
            .Show();
        return;
    }
    AdsController::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement)
        .Subscribe(
            [period](const AdsResult& result) {
                // An advert that did not finish resets nothing. One that finished by being skipped
                // is reported to the source as a coupon reset.
                if (result.result == AdsResultType::FINISHED) Reset(period, true, result.adSkipped);
            },
            [](std::exception_ptr) {})
        .AddTo(*this);
}

void QuestResetButton::ResetForTokens(const QuestPassQuestReset& entry) {
    const auto& user = GameData::User();
    if (!user) return;
    // A balance equal to the cost is enough: with a cost of 50, 50 tokens go on to the question
    // and 49 open the dialog.
    if (user->profile->tokens.Value() < entry.cost) {
        if (StorePurchasesController::instanceExists())
            StorePurchasesController::instance()->ShowNotEnoughTokensDialogWindow(entry.cost);
        return;
    }
    const auto period = _timePeriod;
    const auto shownPrice = priceText ? priceText->text() : std::to_string(entry.cost);
    DialogBuilder(I18n::Get("RESET_QUESTS"), QuestPassStateFeed::FormatKey("RESET_QUESTS_QUESTION", shownPrice))
        .Alert([period] { Reset(period, false, false); }, [] {})
        .Show();
}

}  // namespace game
