// Vaultix's configuration: the common machine fields plus, from the file's "machine" section, the
// bonus scatter that a bought round puts on the screen, the wild kept off that screen, and the three
// reward lists of the case-opening bonus (first case: coin multipliers in bets; second: free spins;
// third: free-spin multipliers), each entry a value, a draw weight and the bonus screen's colour for
// it; optionally the partner's address and the game's referral code for the partner window (none:
// no partner button). Free-spin rounds draw on "freeSpins" under "symbolsProviders".
// Refused at load, naming the field: a reward list that is empty, repeats a value or has no weight
// above 0; a coin multiplier or a free-spin count below 0, a free-spin multiplier below 1 or beyond
// 32 bits; a bonus symbol that is not a CUSTOM scatter; a missing wild; a reel of fewer than five
// rows; a partner address that is not an http(s) address; and with bonus purchase on no packages, a
// tier sold twice, or a bonus symbol whose payouts do not make three, four and five of it a hit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

enum class ScreenColor { GRAY = 0, BLUE = 1, YELLOW = 2, PINK = 3 };

const char* ScreenColorName(ScreenColor color);

// One possible content of a case.
class BonusGameConfigurationEntry {
public:
    BonusGameConfigurationEntry() = default;
    BonusGameConfigurationEntry(std::int64_t value_, std::int32_t weight_, ::game::ScreenColor color)
        : value(value_), weight(weight_), screenColor(color) {
        VerboseNameSetter();
    }

    std::string verboseName;
    std::int64_t value = 0;
    std::int32_t weight = 1;
    ::game::ScreenColor screenColor = ::game::ScreenColor::GRAY;

    std::int64_t Value() const { return value; }
    std::int32_t Weight() const { return weight; }
    ::game::ScreenColor ScreenColor() const { return screenColor; }
    // The editor's label "{weight} - {colour}: {value}".
    bool VerboseNameSetter();
};

class VaultixConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    // A bought round writes its bonus symbols on rows 0 to 4.
    static constexpr std::int32_t MinRows = 5;

    const SlotSymbol* bonusGameSymbol = nullptr;
    const SlotSymbol* wildSymbol = nullptr;
    std::vector<BonusGameConfigurationEntry> multiplierRewards;
    std::vector<BonusGameConfigurationEntry> freeSpinRewards;
    std::vector<BonusGameConfigurationEntry> freeSpinMultiplierRewards;

    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }
    const std::vector<BonusGameConfigurationEntry>& MultiplierRewards() const { return multiplierRewards; }
    const std::vector<BonusGameConfigurationEntry>& FreeSpinRewards() const { return freeSpinRewards; }
    const std::vector<BonusGameConfigurationEntry>& FreeSpinMultiplierRewards() const { return freeSpinMultiplierRewards; }
    // Deployment settings; an empty address: the machine shows no partner button.
    const std::string& PartnerHomePage() const { return partnerHomePage; }
    const std::string& ReferralCode() const { return referralCode; }
    // The address the partner window opens: the home page with the referral code as "ref".
    std::string PartnerVisitAddress() const;

    // Editor checks: the list is not empty and no two entries share a value.
    bool ValidateMultiplierRewards() const { return IsValidRewardList(multiplierRewards); }
    bool ValidateFreeSpinRewardsRewards() const { return IsValidRewardList(freeSpinRewards); }
    bool ValidateFreeSpinMultiplierRewards() const { return IsValidRewardList(freeSpinMultiplierRewards); }
    static bool IsValidRewardList(const std::vector<BonusGameConfigurationEntry>& list);

    // The loader's hook: "machine": {"bonusGameSymbol", "wildSymbol": names; "multiplierRewards",
    // "freeSpinRewards", "freeSpinMultiplierRewards": [{"value": integer, "weight": integer >= 0
    // (1), "screenColor": "GRAY" | "BLUE" | "YELLOW" | "PINK" ("GRAY")}, ...]; "partnerHomePage",
    // "referralCode": texts (optional)}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::string partnerHomePage;
    std::string referralCode;
};

}  // namespace game
