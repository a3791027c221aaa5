/*
 * Reads and checks the machine section so that the bonus game can rely on it without testing
 * again. The grid is checked first, then the named symbols, the multiplier additions and the
 * shield variants; the free-round draw comes last. Symbols are resolved by name to pointers, and
 * the shield variants are stored in file order, which later decides which finishing variant closes
 * a stage. The checks across all variants can run only after the whole list is read.
 */
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderConfiguration.h"

#include <nlohmann/json.hpp>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

std::int32_t RovudoraDirOrezaderConfiguration::FreeSpinShieldSymbolConfig::GetWeightByColumnsAmount(
    std::int32_t columnsAmount) const {
    // The first match wins, so a second entry for the same column count has no effect. A count
    // without an entry weighs 0, which means the variant is not drawn for it.
    for (const auto& entry : weightsByShieldsColumnsAmount)
        if (entry.columnsAmount == columnsAmount) return entry.weight;
    return 0;
}

void RovudoraDirOrezaderConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // Comes first because the later checks use Reels and Rows as the real size of the grid.
    RequireGrid(root, *this, Reels, Rows);
    const SlotConfigField providers = root.Required("symbolsProviders");
    // This field is kept for the wild check at the end; the shield draw is only required to be
    // present.
    const SlotConfigField freeRounds = providers.Required(FreeSpinsProvider);
    (void)providers.Required(ShieldsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"freeSpinsShieldSymbol", "bonusGameSymbol", "wildSymbol", "jackpotSymbol",
                          "singleWildMultiplierBonus", "columnWildMultiplierBonus", "largeWildMultiplierBonus",
                          "freeSpinsVariants"});
    freeSpinsShieldSymbol = ReadSymbolByName(*this, machine.Required("freeSpinsShieldSymbol"));
    const SlotConfigField bonus = machine.Required("bonusGameSymbol");
    bonusGameSymbol = ReadSymbolByName(*this, bonus);
    // Both properties are needed: the payout type is what GetBonusRound looks for on the screen,
    // and the payouts decide whether a stage opens.
    if (bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::FREE_SPINS)
        bonus.Fail("\"" + bonus.Text() + "\" is not a scatter whose payoutType is FREE_SPINS");
    // The shield stage reads the bonus payouts by premium reels, 3 to 5.
    if (bonusGameSymbol->Payouts().size() < static_cast<std::size_t>(Reels))
        bonus.Fail("\"" + bonus.Text() + "\" has no payout for every count of premium reels from 3 to 5");
    const SlotConfigField wild = machine.Required("wildSymbol");
    wildSymbol = ReadSymbolByName(*this, wild);
    // InsertWildsFromStickyLayer writes this symbol over every sticky cell, so another kind of
    // symbol there would take the wilds off the screen.
    if (!wildSymbol->IsWild()) wild.Fail("\"" + wild.Text() + "\" is not a wild");
    const SlotConfigField jackpot = machine.Required("jackpotSymbol");
    jackpotSymbol = ReadSymbolByName(*this, jackpot);
    // The test for empty payouts has to come before the last entry is read below, since back() on
    // an empty list is undefined.
    if (jackpotSymbol->matchType != SlotSymbol::KVMatchType::SCATTER || jackpotSymbol->Payouts().empty())
        jackpot.Fail("\"" + jackpot.Text() + "\" is not a scatter with payouts");
    // A last payout of 300 passes, while 250 leaves a remainder of 50 and is refused.
    if (jackpotSymbol->Payouts().back() % 100 != 0)
        jackpot.Fail("\"" + jackpot.Text() + "\" pays a last entry that is not a multiple of 100, which the label divides first");
    // Zero is allowed and turns that addition off; negative values are refused, so the multiplier
    // never falls during a session.
    singleWildMultiplierBonus = machine.Required("singleWildMultiplierBonus").Int32(0);
    columnWildMultiplierBonus = machine.Required("columnWildMultiplierBonus").Int32(0);
    largeWildMultiplierBonus = machine.Required("largeWildMultiplierBonus").Int32(0);

    const SlotConfigField variants = machine.Required("freeSpinsVariants");
    const std::size_t count = variants.ExpectArray();
    // Clearing keeps a second read from appending to the first. Shields made earlier hold views of
    // these variants' sprite texts, so none may still be in use when the list is rebuilt.
    freeSpinsVariants.clear();
    bool finishing = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = variants.Item(i);
        item.ExpectObject({"freeSpinsAmountSprite", "weightsByShieldsColumnsAmount", "isFinishingSymbol", "freeSpinsAdded"});
        FreeSpinShieldSymbolConfig variant;
        variant.freeSpinsAmountSprite = item.TextOr("freeSpinsAmountSprite", "");
        variant.isFinishingSymbol = item.BoolOr("isFinishingSymbol", false);
        variant.freeSpinsAdded = item.Required("freeSpinsAdded").Int32(0);
        // With this check a finishing shield adds 0 to the stage's sum, whether it was drawn or
        // placed as the last shield.
        if (variant.isFinishingSymbol && variant.freeSpinsAdded != 0)
            item.Child("freeSpinsAdded").Fail("is not 0 on a finishing shield, whose spins the last shield would drop");
        finishing = finishing || variant.isFinishingSymbol;
        const SlotConfigField weights = item.Required("weightsByShieldsColumnsAmount");
        const std::size_t weightsCount = weights.ExpectArray();
        for (std::size_t j = 0; j < weightsCount; ++j) {
            const SlotConfigField entry = weights.Item(j);
            entry.ExpectObject({"columnsAmount", "weight"});
            variant.weightsByShieldsColumnsAmount.push_back(
                {entry.Required("columnsAmount").Int32(0), entry.Required("weight").Int32(0)});
        }
        freeSpinsVariants.push_back(std::move(variant));
    }
    // PlayFreeSpinsShieldsRound looks up the first finishing variant before it draws and throws
    // when there is none; this moves that failure to load time.
    if (!finishing) variants.Fail("has no finishing shield, so a shield stage could never end");
    for (std::int32_t columns = 3; columns <= Reels; ++columns) {
        // Summed in 64 bits, so large 32-bit weights cannot overflow. One variant with a weight
        // above 0 is enough for each column count.
        std::int64_t sum = 0;
        for (const auto& variant : freeSpinsVariants) sum += variant.GetWeightByColumnsAmount(columns);
        if (sum == 0)
            variants.Fail("gives every shield a weight of 0 for " + std::to_string(columns) +
                          " columns, so nothing could be drawn from it");
    }
    // Sticky wilds count on the three middle reels only.
    const SlotConfigField weights = freeRounds.Required("symbolDrawWeights");
    for (const auto& entry : weights.json()) {
        // An entry without the field counts as enabled; disabled ones are skipped, whatever their
        // weights.
        if (!entry.value("enabled", true)) continue;
        const auto* symbol = GetSymbolByName(entry.at("symbolName").get<std::string>());
        if (symbol == nullptr || !symbol->IsWild()) continue;
        const auto& perReel = entry.at("weightPerReel");
        // Checks reels 0 and 4. Weights of 0, 5, 5, 5, 0 pass, while 1, 5, 5, 5, 0 are refused for
        // reel 0. A list too short to reach a reel is taken as giving it no weight.
        for (const std::size_t reel : {std::size_t{0}, static_cast<std::size_t>(Reels - 1)})
            if (reel < perReel.size() && perReel[reel].get<std::int64_t>() > 0)
                weights.Fail("can put the wild \"" + symbol->symbolName + "\" on reel " + std::to_string(reel) +
                             ", where no sticky wild is counted");
    }
}

}  // namespace game
