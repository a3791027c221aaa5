// RivaDera's configuration: the common machine fields, the wild variants of ordinary symbols (each
// with the matching name of the symbol it stands for), the wild that fills a wild reel, and the gift
// pick's prize table, read from the file's "machine" section as {"wildSymbolVariants": [names],
// "wildSymbol": name, "bonusGameConfig": {"availablePrizes": [{"name", "sprite", "type", "bonusValue",
// "weight"}, ...]}}; the free-spin rounds draw from the file's "freeSpins" table. Reels are counted
// from 0, so a REEL_WILD prize names a reel from 1 to the last (the first reel is never wild). The
// loader refuses a variant or wild the file lacks, no variant whose name holds "elf", "snowman" or
// "snowflake", a variant whose matching name no other symbol has, an empty prize table or one of total
// weight below 3 (three distinct draws could never be made), a REEL_WILD value outside 1 to the last
// reel, and bonus purchase switched on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/toolkit/Sprites.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RivaDeraBonusGamePrize {
public:
    enum class Type {
        WILD_SNOWMAN = 0,
        WILD_ELF = 1,
        WILD_SNOWFLAKE = 2,
        REEL_WILD = 3,
        FREE_SPINS = 4,
        FREE_SPINS_MUTTIPLIER = 5,
        ONE_TIME_MULTIPLIER = 6,
    };

    std::string name;
    platform::Sprite sprite;
    Type type = Type::FREE_SPINS;
    std::int32_t bonusValue = 0;
    std::int32_t weight = 0;

    const std::string& Name() const { return name; }
    const platform::Sprite& Sprite() const { return sprite; }
    Type PrizeType() const { return type; }
    std::int32_t BonusValue() const { return bonusValue; }
    std::int32_t Weight() const { return weight; }
};

struct RivaDeraBonusGameConfig {
    std::vector<RivaDeraBonusGamePrize> availablePrizes;
    const std::vector<RivaDeraBonusGamePrize>& AvailablePrizes() const { return availablePrizes; }
};

class RivaDeraConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int64_t MinPrizesWeight = 3;

    const std::vector<const SlotSymbol*>& WildSymbolVariants() const { return wildSymbolVariants; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }
    const RivaDeraBonusGameConfig& BonusGameConfig() const { return bonusGameConfig; }
    // The variant entered under the matching name; none when there is none.
    const SlotSymbol* GetSymbolByMatchingName(std::string_view matchingName) const;
    // The first variant whose symbol name, in lower case, holds kind ("elf"); none when none does.
    const SlotSymbol* FirstVariantNamed(std::string_view kind) const;
    // Every variant's matching name is the matching name of some other configured symbol.
    bool ValidateSymbolVariantsList() const;

    // The base Initialize, then the variants by matching name (a later one replaces an earlier one).
    void Initialize() override;
    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);

    std::vector<const SlotSymbol*> wildSymbolVariants;
    const SlotSymbol* wildSymbol = nullptr;
    RivaDeraBonusGameConfig bonusGameConfig;

private:
    void EnterVariants();
    std::unordered_map<std::string, const SlotSymbol*> _wildSymbolVariantsByMatchingName;
};

}  // namespace game
