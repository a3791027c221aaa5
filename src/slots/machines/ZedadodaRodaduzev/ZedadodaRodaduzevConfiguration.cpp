/*
 * Finds the bonus and wild symbols in the base symbol list, then reads and checks the "machine"
 * section. Initialize must run before ReadMachineSettings, which tests the two pointers that
 * Initialize sets. Kinds are read in two passes, first the kinds and then their ignored lists, and
 * the board symbols afterwards, since symbols and ignored lists hold plain pointers to kinds. The
 * code after a Fail call counts on it not returning.
 */
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigCurve.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// A weight table from which something can always be drawn: not empty, no weight below 0, not all 0.
std::vector<std::int32_t> ReadDrawWeights(const SlotConfigField& table) {
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("is empty, so nothing could be drawn from it");
    std::vector<std::int32_t> weights;
    // Summed in 64 bits so that large weights cannot wrap round to 0; as no weight is negative, a
    // sum of 0 means that they are all 0.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        weights.push_back(table.Item(i).Int32(0));
        sum += weights.back();
    }
    if (sum == 0) table.Fail("has only weights of 0, so nothing could be drawn from it");
    return weights;
}

}  // namespace

void ZedadodaRodaduzevConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    // Cleared so that a repeated call does not keep pointers to an earlier list; the loop then
    // takes the first match for each.
    _bonusGameSymbol = nullptr;
    _wildSymbol = nullptr;
    for (const auto& symbol : symbols) {
        if (_bonusGameSymbol == nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::CUSTOM)
            _bonusGameSymbol = symbol.get();
        if (_wildSymbol == nullptr && symbol->matchType == SlotSymbol::KVMatchType::WILD) _wildSymbol = symbol.get();
    }
}

void ZedadodaRodaduzevConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (root.Required("hitChecker").Text() != "MultiwaysLineHitChecker")
        root.Child("hitChecker").Fail("must be \"MultiwaysLineHitChecker\": ZedadodaRodaduzev is a ways machine");
    const SlotConfigField symbolsField = root.Required("symbols");
    // Initialize stops at the first CUSTOM symbol whatever its match type, so a CUSTOM symbol that
    // is no scatter, placed before one that is, also gets the file refused.
    if (_bonusGameSymbol == nullptr || _bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER)
        symbolsField.Fail("has no scatter whose payoutType is CUSTOM (the board game's bonus symbol) as its first CUSTOM symbol");
    if (_wildSymbol == nullptr) symbolsField.Fail("has no symbol whose matchType is WILD");
    if (BonusGamePurchaseAvailable()) {
        if (static_cast<std::int32_t>(reelsSizes.size()) < PurchaseReels)
            root.Child("reelsSizes").Fail("has fewer than five reels, too few for a bought screen");
        // The null check above has to come first, as the symbol is dereferenced here.
        if (_bonusGameSymbol->GetPayoutForChainHitLength(BoughtBonusSymbols) <= 0)
            symbolsField.Fail("\"" + _bonusGameSymbol->symbolName +
                              "\" pays nothing for three, so a bought screen would start no board game");
    }

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"maxBonusGameMultiplierValue", "symbolTypes", "symbols", "symbolsDropWeights",
                          "symbolDropMultiplierBySymbolsCount", "symbolDropAdditionBySymbolsCount",
                          "multiplierRangesKeyPointsToDisplay"});
    // Without the field the value already held stays. The minimum of 1 matters because the game
    // loop runs while the total is below the cap, so a cap of 0 would play no round.
    if (machine.Has("maxBonusGameMultiplierValue"))
        maxBonusGameMultiplierValue = machine.Required("maxBonusGameMultiplierValue").Int32(1);

    const SlotConfigField types = machine.Required("symbolTypes");
    const std::size_t typesCount = types.ExpectArray();
    symbolTypes.clear();
    for (std::size_t i = 0; i < typesCount; ++i) {
        const SlotConfigField item = types.Item(i);
        item.ExpectObject({"name", "activation", "effect", "target", "ignoredTargets"});
        // Each kind has its own allocation, so its address stays the same while the list grows.
        auto kind = std::make_unique<GnBonusSymbolType>();
        kind->name = item.Required("name").Text();
        // findType gives the first kind of a name, so a second one with that name could not be
        // reached.
        for (const auto& other : symbolTypes)
            if (other->name == kind->name) item.Child("name").Fail("\"" + kind->name + "\" is declared twice");
        kind->activation = item.Required("activation").Enum<GnBonusSymbolActivation>(
            {{"NONE", GnBonusSymbolActivation::NONE},
             {"AFTER_SPAWN", GnBonusSymbolActivation::AFTER_SPAWN},
             {"EVERY_ROUND", GnBonusSymbolActivation::EVERY_ROUND}});
        kind->effect = item.Required("effect").Enum<GnBonusSymbolEffect>({{"ADD", GnBonusSymbolEffect::ADD},
                                                                          {"MULTIPLY", GnBonusSymbolEffect::MULTIPLY},
                                                                          {"COLLECT", GnBonusSymbolEffect::COLLECT}});
        kind->target = item.Required("target").Enum<GnBonusSymbolTarget>({{"SELF", GnBonusSymbolTarget::SELF},
                                                                          {"NEIGHBOURS", GnBonusSymbolTarget::NEIGHBOURS},
                                                                          {"ALL", GnBonusSymbolTarget::ALL}});
        symbolTypes.push_back(std::move(kind));
    }
    // Searches the list as filled so far, so it is of use only after the loop above. The address
    // it gives is the identity that Ignores compares.
    const auto findType = [this](const SlotConfigField& name) -> const GnBonusSymbolType* {
        const auto text = name.Text();
        for (const auto& kind : symbolTypes)
            if (kind->name == text) return kind.get();
        name.Fail("\"" + text + "\" is not one of symbolTypes");
    };
    // Ignored kinds may name any kind, declared before or after.
    for (std::size_t i = 0; i < typesCount; ++i) {
        const SlotConfigField item = types.Item(i);
        if (!item.Has("ignoredTargets")) continue;
        const SlotConfigField ignored = item.Required("ignoredTargets");
        const std::size_t count = ignored.ExpectArray();
        // The first pass added one kind per item, so item i and symbolTypes[i] are the same kind.
        for (std::size_t j = 0; j < count; ++j) symbolTypes[i]->ignoredTargets.push_back(findType(ignored.Item(j)));
    }

    const SlotConfigField bonusSymbols = machine.Required("symbols");
    const std::size_t symbolsCount = bonusSymbols.ExpectArray();
    if (symbolsCount == 0) bonusSymbols.Fail("is empty, so no symbol could land on the board");
    bonusGameSymbols.clear();
    std::int64_t total = 0;
    std::int64_t plain = 0;
    // Set only by a special symbol of weight above 0; one of weight 0 is taken as never drawn, so
    // it cannot use up the round's special.
    bool special = false;
    for (std::size_t i = 0; i < symbolsCount; ++i) {
        const SlotConfigField item = bonusSymbols.Item(i);
        item.ExpectObject({"name", "baseMultiplier", "isSpecialSymbol", "type", "weight", "sprite"});
        GnBonusSymbol symbol;
        symbol.name = item.Required("name").Text();
        symbol.baseMultiplier = item.Required("baseMultiplier").Int32(0);
        symbol.isSpecialSymbol = item.BoolOr("isSpecialSymbol", false);
        symbol.type = findType(item.Required("type"));
        symbol.weight = item.Required("weight").Int32(0);
        symbol.sprite = item.TextOr("sprite", "");
        symbol.symbolSound = platform::MakeClip("zedadodarodaduzev_" + symbol.name);
        total += symbol.weight;
        if (symbol.isSpecialSymbol)
            special = special || symbol.weight > 0;
        else
            plain += symbol.weight;
        bonusGameSymbols.push_back(std::move(symbol));
    }
    if (total == 0) bonusSymbols.Fail("has only weights of 0, so no symbol could be drawn");

    // The table's length also sets the most a round can drop, as RoundDropCount stops at the last
    // index: two weights allow one landing and three allow two, hence the test for more than two
    // below.
    symbolsDropWeights = ReadDrawWeights(machine.Required("symbolsDropWeights"));
    // After a special symbol only the others are drawn, and a round may drop more than one.
    if (special && plain == 0 && symbolsDropWeights.size() > 2)
        bonusSymbols.Fail("gives weights of 0 to every symbol that is not special, so nothing could be drawn after a "
                          "special symbol");
    // The game evaluates both curves at the number of symbols on the board as a round starts, from
    // 0 to 19.
    symbolDropMultiplierBySymbolsCount = ReadAnimationCurve(machine.Required("symbolDropMultiplierBySymbolsCount"));
    symbolDropAdditionBySymbolsCount = ReadAnimationCurve(machine.Required("symbolDropAdditionBySymbolsCount"));

    multiplierRangesKeyPointsToDisplay.clear();
    if (machine.Has("multiplierRangesKeyPointsToDisplay")) {
        const SlotConfigField points = machine.Required("multiplierRangesKeyPointsToDisplay");
        const std::size_t count = points.ExpectArray();
        for (std::size_t i = 0; i < count; ++i) {
            const auto point = points.Item(i).Int32(0);
            // Points must rise strictly because a range starts one above the point before: 10 and
            // 50 give 0 to 10 and 11 to 50, while 10 twice would give a range from 11 to 10.
            if (!multiplierRangesKeyPointsToDisplay.empty() && point <= multiplierRangesKeyPointsToDisplay.back())
                points.Item(i).Fail("is not above the key point before it");
            multiplierRangesKeyPointsToDisplay.push_back(point);
        }
    }
}

}  // namespace game
