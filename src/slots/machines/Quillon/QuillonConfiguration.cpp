/*
 * Reads and checks the machine's own settings, then turns the jackpot line's names into symbol
 * pointers that can be compared with a drawn grid. ReadMachineSettings fills the plain fields in
 * file order and ends with Initialize, which derives the pointer line from them.
 */
#include "slots/machines/Quillon/QuillonConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

// Keeps the file's order, so for the jackpot line item i belongs to reel i. An empty array gives
// an empty list.
std::vector<QuillonConfiguration::SymbolName> ReadNames(const SlotConfigField& list) {
    const std::size_t count = list.ExpectArray();
    std::vector<QuillonConfiguration::SymbolName> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back({list.Item(i).Text()});
    return names;
}

}  // namespace

std::vector<std::string> QuillonConfiguration::MiniJackpotSevens() const {
    std::vector<std::string> names;
    for (const auto& seven : miniJackpotSevens) names.push_back(seven.symbolName);
    return names;
}

void QuillonConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    // Emptied first so that a repeated call rebuilds the line instead of appending a second one. A
    // name without a symbol still takes its place as null, which keeps the positions in step with
    // the reels.
    _jackpotSymbolsLine.clear();
    for (const auto& name : jackpotSymbols) _jackpotSymbolsLine.push_back(GetSymbolByName(name.symbolName));
}

void QuillonConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    if (root.Required("hitChecker").Text() != "ScatterLineHitChecker")
        root.Child("hitChecker").Fail("must be \"ScatterLineHitChecker\": Quillon's cleared reels must read as nothing");
    RequireEqualRows(root, *this, Reels);
    // Testing the front reel is enough once the rows are known to be equal. JackpotRow is 1, so
    // one row is refused and two are accepted.
    if (reelsSizes.front() <= JackpotRow) root.Child("reelsSizes").Fail("every reel needs the jackpot line's middle row");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"emptySymbolProbability", "jackpotSymbols", "jackpotMultiplier", "miniJackpotMultiplier",
                          "miniJackpotSevens", "shopAddress"});
    emptySymbolProbability = static_cast<float>(machine.Required("emptySymbolProbability").Real(0, 1));
    const SlotConfigField line = machine.Required("jackpotSymbols");
    jackpotSymbols = ReadNames(line);
    if (jackpotSymbols.size() != static_cast<std::size_t>(Reels))
        line.Fail("must name " + std::to_string(Reels) + " symbols, one per reel, not " + std::to_string(jackpotSymbols.size()));
    // Names are looked up here so that a wrong one is reported at its own place in the file,
    // before Initialize stores the lookups unchecked.
    for (std::size_t i = 0; i < jackpotSymbols.size(); ++i)
        if (GetSymbolByName(jackpotSymbols[i].symbolName) == nullptr)
            line.Item(i).Fail("\"" + jackpotSymbols[i].symbolName + "\" is not a symbol of this machine");
    jackpotMultiplier = machine.Required("jackpotMultiplier").Int(0);
    miniJackpotMultiplier = machine.Required("miniJackpotMultiplier").Int(0);
    miniJackpotSevens = ReadNames(machine.Required("miniJackpotSevens"));
    const SlotConfigField shop = machine.Required("shopAddress");
    shopAddress = shop.Text();
    if (shopAddress.rfind("https://", 0) != 0 && shopAddress.rfind("http://", 0) != 0)
        shop.Fail("must be an http or https address");
    Initialize();
}

}  // namespace game
