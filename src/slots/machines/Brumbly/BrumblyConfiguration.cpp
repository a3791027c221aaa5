/*
 * Fills the machine's settings from the "machine" object of its JSON and reports a broken rule on
 * the field that caused it. ReadMachineSettings goes in order of dependence: the money symbol
 * before the checks that compare with it, and all the stages before their wild total is judged.
 * The code after a Fail counts on it not returning. The two validation methods test the filled
 * fields again for rules the reader also applies, so a changed rule has to be changed in both
 * places.
 */
#include "slots/machines/Brumbly/BrumblyConfiguration.h"

#include <nlohmann/json.hpp>
#include <set>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

// Gives callers a pointer they use without a null test; an unknown name ends in Fail.
const SlotSymbol* ReadSymbol(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

}  // namespace

// True for an empty list, since there is then no stage to break the rule.
bool BrumblyConfiguration::ValidateBonusGameStages() const {
    for (const auto& stage : bonusGameStages)
        if (stage.moneySymbolsCoinsMultiplier < 2) return false;
    return true;
}

// A multiple may occur once over all variants together, not just within one: {1, 2} and {2, 5} are
// invalid because of the 2. The set's insert reports false for a value it already holds.
bool BrumblyConfiguration::IsMoneySymbolsConfigurationValid() const {
    std::set<std::int32_t> seen;
    for (const auto& variant : moneySymbol.moneySymbolVariants)
        for (const auto& multiple : variant.multipliers)
            if (!seen.insert(multiple.multiplier).second) return false;
    return true;
}

void BrumblyConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"moneySymbol", "wildSymbol", "moneySymbolVariants", "requiredCollectedWildsToReachNextBonusGameStage",
                          "bonusGameStages", "partnerHomePage"});

    const SlotConfigField money = machine.Required("moneySymbol");
    moneySymbol.symbol = ReadSymbol(*this, money);
    const SlotConfigField wild = machine.Required("wildSymbol");
    wildSymbol = ReadSymbol(*this, wild);
    // Compares pointers, which works because both names are looked up in the same configuration.
    if (wildSymbol == moneySymbol.symbol) wild.Fail("the wild cannot be the money symbol");
    // Every symbol shown as a money symbol is collected; only the configured one has a drawn value.
    const SlotConfigField symbols = root.Required("symbols");
    // Runs after the money symbol is read, as its name is the one exception. The raw JSON is
    // scanned, with a missing key read as empty text.
    for (std::size_t i = 0; i < symbols.json().size(); ++i) {
        const auto& entry = symbols.json()[i];
        if (entry.value("overrideSymbolView", std::string()) == MoneySymbolView &&
            entry.value("symbolName", std::string()) != moneySymbol.symbol->symbolName)
            symbols.Item(i).Child("overrideSymbolView").Fail("only the money symbol is shown as a money symbol");
    }

    const SlotConfigField variants = machine.Required("moneySymbolVariants");
    const std::size_t count = variants.ExpectArray();
    if (count == 0) variants.Fail("must hold at least one variant");
    // Emptied first, so reading the settings again does not append to the former variants.
    moneySymbol.moneySymbolVariants.clear();
    bool anyVariant = false;
    // Declared outside the variants' loop so that duplicates are found across variants too, the
    // rule IsMoneySymbolsConfigurationValid checks.
    std::set<std::int32_t> multiples;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = variants.Item(i);
        item.ExpectObject({"moneySymbolImage", "weight", "multipliers"});
        MoneySymbolConfig variant;
        variant.moneySymbolImage = item.TextOr("moneySymbolImage", "");
        variant.weight = item.Required("weight").Int32(0);
        // A single variant may have weight 0, but not all of them, or a draw by weight would have
        // nothing to pick.
        anyVariant = anyVariant || variant.weight > 0;
        const SlotConfigField list = item.Required("multipliers");
        const std::size_t n = list.ExpectArray();
        if (n == 0) list.Fail("must hold at least one multiplier");
        bool anyMultiple = false;
        for (std::size_t k = 0; k < n; ++k) {
            const SlotConfigField entry = list.Item(k);
            entry.ExpectObject({"multiplier", "weight"});
            MoneySymbolMultiplier multiple;
            multiple.multiplier = entry.Required("multiplier").Int32(1);
            multiple.weight = entry.Required("weight").Int32(0);
            anyMultiple = anyMultiple || multiple.weight > 0;
            if (!multiples.insert(multiple.multiplier).second)
                entry.Child("multiplier").Fail(std::to_string(multiple.multiplier) + " stands twice among the money multiples");
            variant.multipliers.push_back(multiple);
        }
        // Applies to each variant, even one whose own weight is 0.
        if (!anyMultiple) list.Fail("has no multiplier with a weight above 0");
        moneySymbol.moneySymbolVariants.push_back(std::move(variant));
    }
    if (!anyVariant) variants.Fail("has no variant with a weight above 0");

    const std::string stepKey = "requiredCollectedWildsToReachNextBonusGameStage";
    // Falls back to 4 when the key is absent. An explicit 0 is accepted and turns off the
    // comparison of steps and stages below.
    requiredCollectedWildsToReachNextBonusGameStage = machine.Has(stepKey) ? machine.Child(stepKey).Int32(0) : 4;
    const SlotConfigField stages = machine.Required("bonusGameStages");
    const std::size_t stageCount = stages.ExpectArray();
    bonusGameStages.clear();
    // Reset together with the list, because the loop adds to it.
    _maxNumberOfCollectedWildsInWholeBonusGame = 0;
    for (std::size_t i = 0; i < stageCount; ++i) {
        const SlotConfigField item = stages.Item(i);
        item.ExpectObject({"requiredCollectedWildsToReachStage", "numberOfFreeSpinsWithCurrentStageMultiplier",
                           "moneySymbolsCoinsMultiplier"});
        BonusGameStage stage;
        stage.requiredCollectedWildsToReachStage = item.Required("requiredCollectedWildsToReachStage").Int32(0, 1'000'000);
        stage.numberOfFreeSpinsWithCurrentStageMultiplier =
            item.Required("numberOfFreeSpinsWithCurrentStageMultiplier").Int32(0, 1'000'000);
        // The lower bound of 2 is the same limit ValidateBonusGameStages tests.
        stage.moneySymbolsCoinsMultiplier = item.Required("moneySymbolsCoinsMultiplier").Int32(2, 1'000'000);
        // Each stage's requirement is added to the total, so it counts wilds for that stage alone:
        // 4, 4 and 4 make 12 for the whole bonus.
        _maxNumberOfCollectedWildsInWholeBonusGame += stage.requiredCollectedWildsToReachStage;
        bonusGameStages.push_back(stage);
    }
    const std::int32_t step = requiredCollectedWildsToReachNextBonusGameStage;
    // The total must not hold more full steps than there are stages. With a step of 4 and 3
    // stages, 12 gives 3 and passes, 15 also gives 3 by whole division, and 16 gives 4 and fails.
    // Testing step > 0 first also prevents a division by zero. An empty stage list has a total of
    // 0 and passes.
    if (step > 0 && _maxNumberOfCollectedWildsInWholeBonusGame / step > NumberOfBonusGameStages())
        stages.Fail("require " + std::to_string(_maxNumberOfCollectedWildsInWholeBonusGame) + " wilds in all, " +
                    std::to_string(_maxNumberOfCollectedWildsInWholeBonusGame / step) + " steps of " + std::to_string(step) +
                    " for " + std::to_string(stageCount) + " stages");

    if (machine.Has("partnerHomePage")) {
        const SlotConfigField page = machine.Child("partnerHomePage");
        partnerHomePage = page.Text();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It is case-sensitive and looks at the scheme alone, not at the rest of the
        // address.
        if (partnerHomePage.rfind("https://", 0) != 0 && partnerHomePage.rfind("http://", 0) != 0)
            page.Fail("\"" + partnerHomePage + "\" is not an http(s) address");
    }
}

}  // namespace game
