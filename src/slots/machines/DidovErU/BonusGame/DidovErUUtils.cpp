/*
 * Maps reward types to fixed texts that callers place around a number, so a label is prefix, value
 * and suffix joined. The returned strings are literals, so callers never free them. Each switch
 * returns for the four types, and any other value falls through to the shared throw.
 */
#include "slots/machines/DidovErU/BonusGame/DidovErUUtils.h"

#include <stdexcept>

namespace game::DidovErUUtils {

namespace {

[[noreturn]] void OutOfRange() { throw std::out_of_range("rewardType: not a wheel reward type"); }

}  // namespace

// With GetSuffix, RESPIN 3 reads "+ 3 Respins" and BET_MULTIPLIER 5 reads "Bet x5".
const char* GetPrefix(WheelSegment::Reward rewardType) {
    switch (rewardType) {
        case WheelSegment::Reward::BET_MULTIPLIER: return "Bet x";
        case WheelSegment::Reward::RESPIN: return "+ ";
        case WheelSegment::Reward::FREE_SPINS: return "+";
        case WheelSegment::Reward::WON_COINS_MULTIPLIER: return "Won coins x";
    }
    OutOfRange();
}

const char* GetSuffix(WheelSegment::Reward rewardType) {
    switch (rewardType) {
        case WheelSegment::Reward::BET_MULTIPLIER: return "";
        case WheelSegment::Reward::RESPIN: return " Respins";
        case WheelSegment::Reward::FREE_SPINS: return " Free Spins";
        case WheelSegment::Reward::WON_COINS_MULTIPLIER: return "";
    }
    OutOfRange();
}

// Differs from GetPrefix: free spins have no plus sign here, and both multipliers show a bare "x".
const char* GetDisplayedPrefixOnWheel(WheelSegment::Reward rewardType) {
    switch (rewardType) {
        case WheelSegment::Reward::BET_MULTIPLIER: return "x";
        case WheelSegment::Reward::RESPIN: return "+ ";
        case WheelSegment::Reward::FREE_SPINS: return "";
        case WheelSegment::Reward::WON_COINS_MULTIPLIER: return "x";
    }
    OutOfRange();
}

}  // namespace game::DidovErUUtils
