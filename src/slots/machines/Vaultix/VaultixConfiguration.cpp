/*
 * Reads and checks the machine's own part of its configuration, so that a faulty file is refused
 * while loading instead of failing during play. ReadMachineSettings drives it: it resolves the two
 * special symbols, loads the three reward lists through ReadRewards, then the partner values, and
 * finally checks the purchase packages against the bonus symbol. It relies on the reel sizes and
 * the symbols of the base configuration being loaded already. Errors are reported on the field
 * concerned, so the message can point to the place in the file.
 */
#include "slots/machines/Vaultix/VaultixConfiguration.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "server/rest/PathValue.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Callers dereference the result without a test, so they depend on Fail not returning for an
// unknown name.
const SlotSymbol* ReadSymbol(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

// A reward list as the editor checks it, refused at load: not empty, no value twice, some weight
// above 0 (else nothing could be drawn), every value within [min, max].
std::vector<BonusGameConfigurationEntry> ReadRewards(const SlotConfigField& list, std::int64_t min, std::int64_t max) {
    const std::size_t count = list.ExpectArray();
    if (count == 0) list.Fail("must hold at least one reward");
    std::vector<BonusGameConfigurationEntry> entries;
    std::set<std::int64_t> values;
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = list.Item(i);
        item.ExpectObject({"value", "weight", "screenColor"});
        const SlotConfigField value = item.Required("value");
        BonusGameConfigurationEntry entry;
        entry.value = value.Int(min, max);
        // The set's insert reports false for a value already present, so the later of two equal
        // rewards is the one named in the error.
        if (!values.insert(entry.value).second) value.Fail("repeats the value of an earlier reward");
        // A missing weight counts as 1, while an explicit 0 is accepted and keeps the entry listed
        // without a chance of being drawn. Weights 0, 0 and 3 pass; 0 and 0 fail after the loop.
        entry.weight = item.Has("weight") ? item.Child("weight").Int32(0) : 1;
        if (item.Has("screenColor"))
            entry.screenColor = item.Child("screenColor")
                                    .Enum<ScreenColor>({{"GRAY", ScreenColor::GRAY},
                                                        {"BLUE", ScreenColor::BLUE},
                                                        {"YELLOW", ScreenColor::YELLOW},
                                                        {"PINK", ScreenColor::PINK}});
        (void)entry.VerboseNameSetter();
        anyWeight = anyWeight || entry.weight > 0;
        entries.push_back(entry);
    }
    if (!anyWeight) list.Fail("has no reward with a weight above 0");
    return entries;
}

}  // namespace

// The switch has no default label, so a compiler can warn when a new colour lacks a case. A value
// outside the four falls through to "?".
const char* ScreenColorName(ScreenColor color) {
    switch (color) {
        case ScreenColor::GRAY: return "GRAY";
        case ScreenColor::BLUE: return "BLUE";
        case ScreenColor::YELLOW: return "YELLOW";
        case ScreenColor::PINK: return "PINK";
    }
    return "?";
}

// Builds a label such as "5 - BLUE: 10" for weight 5 and value 10. It is a snapshot: it must run
// after the three fields are set, and again if one of them changes.
bool BonusGameConfigurationEntry::VerboseNameSetter() {
    verboseName = std::to_string(weight) + " - " + ScreenColorName(screenColor) + ": " + std::to_string(value);
    return true;
}

// Accepts a list that is not empty and has no repeated value. Weights play no part in this test,
// whereas ReadRewards also demands one above 0.
bool VaultixConfiguration::IsValidRewardList(const std::vector<BonusGameConfigurationEntry>& list) {
    std::set<std::int64_t> values;
    for (const auto& entry : list)
        if (!values.insert(entry.Value()).second) return false;
    return !list.empty();
}

std::string VaultixConfiguration::PartnerVisitAddress() const {
    // Without a code the plain page is returned, and without a page the result is empty, so a code
    // alone never forms an address.
    if (partnerHomePage.empty() || referralCode.empty()) return partnerHomePage;
    // A page that already has a query gets its parameter joined with '&'. For a page ending in
    // "?lang=en" and the code "a&b" the result ends in "?lang=en&ref=a%26b"; unencoded, the code's
    // own '&' would start another parameter.
    const char joint = partnerHomePage.find('?') == std::string::npos ? '?' : '&';
    return partnerHomePage + joint + "ref=" + rest::PercentEncode(referralCode);
}

void VaultixConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // Checked on each reel, since one short reel is enough to break a bought round. The free-spins
    // provider is demanded right after, so its absence also shows at load.
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel)
        if (reelsSizes[reel] < MinRows)
            root.Child("reelsSizes").Fail("reel " + std::to_string(reel) + " has " + std::to_string(reelsSizes[reel]) +
                                          " rows: a bought round needs " + std::to_string(MinRows) + " on every reel");
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameSymbol", "wildSymbol", "multiplierRewards", "freeSpinRewards",
                          "freeSpinMultiplierRewards", "partnerHomePage", "referralCode"});

    const SlotConfigField bonus = machine.Required("bonusGameSymbol");
    bonusGameSymbol = ReadSymbol(*this, bonus);
    // Both conditions must hold: a scatter with another payout type is refused just like a line
    // symbol with CUSTOM.
    if (bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::CUSTOM)
        bonus.Fail("\"" + bonus.Text() + "\" is not a scatter whose payoutType is CUSTOM");
    const SlotConfigField wild = machine.Required("wildSymbol");
    wildSymbol = ReadSymbol(*this, wild);
    if (wildSymbol->matchType != SlotSymbol::KVMatchType::WILD && wildSymbol->matchType != SlotSymbol::KVMatchType::WILD_LINE)
        wild.Fail("\"" + wild.Text() + "\" is not a wild");

    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // Coin multipliers and free spins may be 0, but the free-spin multiplier starts at 1, the
    // value that leaves a win unchanged. Its upper bound is that of 32 bits because
    // VaultixBonusGameResult stores it as an int32, while the other two are 64-bit there.
    multiplierRewards = ReadRewards(machine.Required("multiplierRewards"), 0, most);
    freeSpinRewards = ReadRewards(machine.Required("freeSpinRewards"), 0, most);
    freeSpinMultiplierRewards =
        ReadRewards(machine.Required("freeSpinMultiplierRewards"), 1, std::numeric_limits<std::int32_t>::max());

    partnerHomePage = machine.TextOr("partnerHomePage", "");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. It is case-sensitive, and an empty address is allowed because the partner page
    // is optional.
    if (!partnerHomePage.empty() && partnerHomePage.rfind("https://", 0) != 0 && partnerHomePage.rfind("http://", 0) != 0)
        machine.Child("partnerHomePage").Fail("\"" + partnerHomePage + "\" is not an http(s) address");
    referralCode = machine.TextOr("referralCode", "");

    // A machine that sells no bonus games skips all of these checks, so its packages and bonus
    // payouts are not examined here.
    if (BonusGamePurchaseAvailable()) {
        const auto& packages = BonusGamePurchasePackages();
        if (packages.empty()) root.Child("bonusGamePurchasePackages").Fail("must sell at least one tier");
        std::set<BonusGameTier> tiers;
        for (std::size_t i = 0; i < packages.size(); ++i)
            if (!tiers.insert(packages[i].Tier()).second)
                root.Child("bonusGamePurchasePackages").Item(i).Child("tier").Fail("sells a tier an earlier package sells");
        // Chains of 3, 4 and 5 are all tested, whichever tiers the packages sell. A payout of 0
        // for 4, say, refuses the file even if only one other tier is on offer.
        for (std::int32_t count = 3; count <= 5; ++count)
            if (bonusGameSymbol->GetPayoutForChainHitLength(count) <= 0)
                bonus.Fail("\"" + bonus.Text() + "\" pays nothing for " + std::to_string(count) +
                           ", so a bought screen of that tier would open no bonus game");
    }
}

}  // namespace game
