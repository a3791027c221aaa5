/*
 * Reads and writes the balance directly on the signed-in profile, through one adapter for coins
 * and one for tokens. Profile looks the user up on each call, so an adapter kept across a change
 * of user works on the present one. Both kinds of change go through Write.
 */
#include "bets/common/TableUserResources.h"

#include <stdexcept>
#include <string>

#include "foundation/GameData.h"

namespace game {

namespace {

UserProfile* Profile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

void Write(platform::ReactiveProperty<std::int64_t>& balance, std::int64_t& oldValue, std::int64_t value) {
    // Must come before SetValue, which overwrites the balance: going from 500 to 450 leaves
    // oldValue at 500.
    oldValue = balance.Value();
    balance.SetValue(value);
}

}  // namespace

std::int64_t BetTableUserCoinsResources::GetAvailableResources() const {
    const auto* profile = Profile();
    return profile ? profile->coins.Value() : 0;
}

void BetTableUserCoinsResources::RemoveBettingResources(std::int64_t value) {
    // The result is not limited at zero, so the caller compares stake and balance first: 50 less
    // 80 would give -30.
    if (auto* profile = Profile()) Write(profile->coins, profile->coinsOldVal, profile->coins.Value() - value);
}

void BetTableUserCoinsResources::SetResources(std::int64_t value) {
    if (auto* profile = Profile()) Write(profile->coins, profile->coinsOldVal, value);
}

std::int64_t BetTableUserTokensResources::GetAvailableResources() const {
    const auto* profile = Profile();
    return profile ? profile->tokens.Value() : 0;
}

void BetTableUserTokensResources::RemoveBettingResources(std::int64_t value) {
    if (auto* profile = Profile()) Write(profile->tokens, profile->tokensOldVal, profile->tokens.Value() - value);
}

void BetTableUserTokensResources::SetResources(std::int64_t value) {
    if (auto* profile = Profile()) Write(profile->tokens, profile->tokensOldVal, value);
}

std::shared_ptr<ITableUserResources> MakeTableUserResources(BetCurrency currency) {
    switch (currency) {
        case BetCurrency::TOKENS: return std::make_shared<BetTableUserTokensResources>();
        case BetCurrency::COINS: return std::make_shared<BetTableUserCoinsResources>();
    }
    // Reached only by a number cast to the enum that matches neither member.
    throw std::out_of_range("BetCurrency " + std::to_string(static_cast<int>(currency)) + " is no table currency");
}

}  // namespace game
