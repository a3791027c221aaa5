/*
 * Fills one row of the ranking in either of two roles, chosen in Start by isCurrentUser. A
 * bettor's row is refreshed through UpdateUI, which also stores the bet that a click on the avatar
 * reads; the own row is set up by InitCurrentUser and then gets only new numbers from
 * UpdateCurrentUser.
 */
#include "bets/betting/PaymentView.h"

#include <algorithm>

#include "bets/betting/BetsData.h"
#include "foundation/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

void OpenProfile(std::optional<std::int64_t> userId) {
    if (auto* spawner = WindowsSpawner::instance()) spawner->PlayerProfile(userId);
}

}  // namespace

float Share(std::int64_t bet, std::int64_t pot) {
    return pot == 0 ? 0.0f : static_cast<float>(bet) / static_cast<float>(pot);
}

std::string PercentText(double share) { return platform::FormatNumber(share * 100, "#,##0.00") + "%"; }

std::string ChanceText(std::int64_t bet, std::int64_t pot) {
    // Divides in double instead of using the float from Share, which keeps the two decimals exact
    // for large amounts.
    return PercentText(pot == 0 ? 0.0 : static_cast<double>(bet) / static_cast<double>(pot));
}

void PaymentView::Start() {
    // The table type is read only here, so it must be known before Start; a later change leaves
    // the icon as it is.
    if (currencyImage) currencyImage->SetSprite(BetsData::TableType == BetCurrency::COINS ? coinSprite : tokenSprite);
    if (isCurrentUser) {
        InitCurrentUser();
        return;
    }
    if (avatarButton)
        avatarButton->onClick()
            .Subscribe([this](platform::Unit) {
                // Reads _bet at the time of the click, so a reused row opens its present bettor
                // and a cleared row opens nothing.
                if (_bet) OpenProfile(_bet->user.id);
            })
            .AddTo(*this);
}

void PaymentView::InitCurrentUser() {
    // Done before the profile check, so the row shows zeros even without a profile.
    ResetCurrentUser();
    if (background) background->SetColor(currentUserBgColor);
    const auto& user = GameData::User();
    if (!user || !user->profile) return;
    if (nicknameText) nicknameText->SetText(platform::EscapeRichText(user->profile->nick.Value()));
    if (avatar) avatar->BindCurrentUser();
    if (avatarButton) avatarButton->onClick().Subscribe([](platform::Unit) { OpenProfile(std::nullopt); }).AddTo(*this);
}

void PaymentView::UpdateUI(std::int32_t place, const Bet& bet, std::int64_t totalReward) {
    if (avatar) avatar->Bind(bet.user.id, bet.user.avatarId, bet.user.frameId, bet.user.avatarUrl);
    _bet = bet;
    // Places count from 1, colours from 0: place 1 takes colour 0, and place 7 becomes 6 and is
    // clamped to 3.
    SetBgColor(place - 1);
    if (percentChanceText) percentChanceText->SetText(ChanceText(bet.betValue, totalReward));
    if (nicknameText) nicknameText->SetText(platform::EscapeRichText(bet.user.nick));
    if (coinsValueTExt) coinsValueTExt->SetText(platform::FormatNumber(bet.betValue, "#,##0"));
}

void PaymentView::SetBgColor(std::int32_t placeIndex) {
    if (background) background->SetColor(topPaymentsColors[static_cast<std::size_t>(std::clamp(placeIndex, 0, 3))]);
}

void PaymentView::UpdateCurrentUser(std::int64_t value, std::int64_t totalReward) {
    if (percentChanceText) percentChanceText->SetText(ChanceText(value, totalReward));
    if (coinsValueTExt) coinsValueTExt->SetText(platform::FormatNumber(value, "#,##0"));
}

void PaymentView::ResetCurrentUser() {
    if (percentChanceText) percentChanceText->SetText("0%");
    if (coinsValueTExt) coinsValueTExt->SetText("0");
}

void PaymentView::Clear() {
    // UpdateUI does not show the row again; whoever reuses it must activate it.
    gameObject().SetActive(false);
    _bet.reset();
    for (auto& text : {percentChanceText, nicknameText, coinsValueTExt})
        if (text) text->SetText("");
    if (background) background->SetColor(topPaymentsColors[3]);
}

}  // namespace game
