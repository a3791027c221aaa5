/*
 * Reads the machine section of the configuration file, refuses values the game could not play
 * with, and keeps an index of the wild variants by matching name. The variants and the wild are
 * plain pointers to symbols found by name, so the common symbols must be loaded before
 * ReadMachineSettings runs. The index is derived from wildSymbolVariants and has to be rebuilt
 * whenever that list changes.
 */
#include "slots/machines/RivaDera/RivaDeraConfiguration.h"

#include <algorithm>
#include <cctype>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

// Searches in list order. Only the symbol name is lowered, so kind must already be in lower case:
// "elf" finds "WildElf", while "Elf" would find nothing.
const SlotSymbol* RivaDeraConfiguration::FirstVariantNamed(std::string_view kind) const {
    for (const auto* variant : wildSymbolVariants) {
        std::string lower = variant->symbolName;
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find(kind) != std::string::npos) return variant;
    }
    return nullptr;
}

const SlotSymbol* RivaDeraConfiguration::GetSymbolByMatchingName(std::string_view matchingName) const {
    const auto found = _wildSymbolVariantsByMatchingName.find(std::string(matchingName));
    return found == _wildSymbolVariantsByMatchingName.end() ? nullptr : found->second;
}

// Variants are configured symbols themselves, so the pointer comparison keeps one from being
// accepted on its own matching name. An empty list passes.
bool RivaDeraConfiguration::ValidateSymbolVariantsList() const {
    return std::all_of(wildSymbolVariants.begin(), wildSymbolVariants.end(), [this](const SlotSymbol* variant) {
        return std::any_of(Symbols().begin(), Symbols().end(), [variant](const std::shared_ptr<SlotSymbol>& symbol) {
            return symbol.get() != variant && symbol->MatchingName() == variant->MatchingName();
        });
    });
}

void RivaDeraConfiguration::EnterVariants() {
    // Both Initialize and ReadMachineSettings come here, so entries from an earlier list must not
    // survive.
    _wildSymbolVariantsByMatchingName.clear();
    for (const auto* variant : wildSymbolVariants)
        _wildSymbolVariantsByMatchingName[std::string(variant->MatchingName())] = variant;
}

void RivaDeraConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    EnterVariants();
}

void RivaDeraConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"wildSymbolVariants", "wildSymbol", "bonusGameConfig"});

    const SlotConfigField variants = machine.Required("wildSymbolVariants");
    const std::size_t count = variants.ExpectArray();
    wildSymbolVariants.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = variants.Item(i);
        const auto* symbol = GetSymbolByName(item.Text());
        // Fail must not return: the next line would store a null pointer, which FirstVariantNamed
        // then dereferences.
        if (symbol == nullptr) item.Fail("\"" + item.Text() + "\" is not a configured symbol");
        wildSymbolVariants.push_back(symbol);
    }
    // Checked while loading, so that a later FirstVariantNamed call for one of these three kinds
    // finds a variant.
    for (const char* kind : {"elf", "snowman", "snowflake"})
        if (FirstVariantNamed(kind) == nullptr) variants.Fail(std::string("has no variant whose name holds \"") + kind + "\"");
    if (!ValidateSymbolVariantsList()) variants.Fail("holds a variant whose matching name no other symbol has");

    const SlotConfigField wild = machine.Required("wildSymbol");
    wildSymbol = GetSymbolByName(wild.Text());
    if (wildSymbol == nullptr) wild.Fail("\"" + wild.Text() + "\" is not a configured symbol");

    const SlotConfigField bonus = machine.Required("bonusGameConfig");
    bonus.ExpectObject({"availablePrizes"});
    const SlotConfigField prizes = bonus.Required("availablePrizes");
    const std::size_t prizeCount = prizes.ExpectArray();
    if (prizeCount == 0) prizes.Fail("must hold at least one prize");
    // Round results keep their prizes by pointer, and any pointer into this table is dead once it
    // is refilled.
    bonusGameConfig.availablePrizes.clear();
    // 64 bits wide because the sum of several 32-bit weights can exceed 32 bits.
    std::int64_t total = 0;
    for (std::size_t i = 0; i < prizeCount; ++i) {
        const SlotConfigField item = prizes.Item(i);
        item.ExpectObject({"name", "sprite", "type", "bonusValue", "weight"});
        RivaDeraBonusGamePrize prize;
        prize.name = item.Required("name").Text();
        // The sprite is the one optional field of a prize; without it the name is empty.
        prize.sprite = item.TextOr("sprite", "");
        using Type = RivaDeraBonusGamePrize::Type;
        prize.type = item.Required("type").Enum<Type>({{"WILD_SNOWMAN", Type::WILD_SNOWMAN},
                                                       {"WILD_ELF", Type::WILD_ELF},
                                                       {"WILD_SNOWFLAKE", Type::WILD_SNOWFLAKE},
                                                       {"REEL_WILD", Type::REEL_WILD},
                                                       {"FREE_SPINS", Type::FREE_SPINS},
                                                       {"FREE_SPINS_MUTTIPLIER", Type::FREE_SPINS_MUTTIPLIER},
                                                       {"ONE_TIME_MULTIPLIER", Type::ONE_TIME_MULTIPLIER}});
        const SlotConfigField value = item.Required("bonusValue");
        switch (prize.type) {
            case Type::REEL_WILD:
                // With five reels the accepted values are 1 to 4.
                prize.bonusValue = value.Int32(1, ReelsCount() - 1);
                break;
            case Type::FREE_SPINS_MUTTIPLIER:
                // Starts at 1 because a factor of 0 would wipe out whatever it multiplies.
                prize.bonusValue = value.Int32(1);
                break;
            default:
                // Covers the three wild variants, added free spins and the one-time multiplier,
                // where 0 is accepted.
                prize.bonusValue = value.Int32(0);
                break;
        }
        // A weight of 0 is accepted for a single prize; only the total has a higher minimum.
        prize.weight = item.Required("weight").Int32(0);
        total += prize.weight;
        bonusGameConfig.availablePrizes.push_back(std::move(prize));
    }
    // The limit is on weight, not on the number of prizes: a single prize of weight 3 passes,
    // while weights 2 and 0 make 2 and are refused.
    if (total < MinPrizesWeight)
        prizes.Fail("must weigh 3 or more in all: the three gifts are drawn from distinct targets");
    // The list has just been replaced, so the index is rebuilt here too and lookups do not depend
    // on a later Initialize.
    EnterVariants();
}

}  // namespace game
