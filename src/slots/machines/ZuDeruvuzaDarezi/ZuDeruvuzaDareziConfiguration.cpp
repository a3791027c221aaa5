/*
 * Reads and checks the machine's own settings, and finds a gnome growth stage by the size it
 * reaches. ReadMachineSettings checks the reels first, then resolves the two symbols by name, and
 * rebuilds the stage list last. The lookup works by list position, so the reader and
 * FillListOfAwardedFreeSpins must number the stages the same way.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

// Appended entries require 0 wilds, which the controller takes as the end of growth. Existing
// entries keep their awards and requirements, and only their sizes are rewritten.
void ZuDeruvuzaDareziConfiguration::FillListOfAwardedFreeSpins() {
    while (bonusGameStagesConfiguration.size() < StagesCount) bonusGameStagesConfiguration.emplace_back();
    for (std::size_t i = 0; i < bonusGameStagesConfiguration.size(); ++i)
        bonusGameStagesConfiguration[i].SetSymbolSize(static_cast<std::int32_t>(i) + 2);
}

const BonusGameStageConfiguration* ZuDeruvuzaDareziConfiguration::GetBonusGameStageConfigurationByGnomeSymbolSize(
    std::int32_t size) const {
    // Entry i stands for size i + 2 (FillListOfAwardedFreeSpins), so the entry is found by position.
    if (size < 2) return nullptr;
    // The cast comes after the lower bound check because a negative difference would wrap to a
    // huge index. Size 5 gives index 3, the last of four entries, while size 6 gives index 4 and
    // returns null.
    const auto index = static_cast<std::size_t>(size - 2);
    if (index >= bonusGameStagesConfiguration.size() || bonusGameStagesConfiguration[index].SymbolSize() != size)
        return nullptr;
    // The pointer leads into the vector, so it is valid only until the stage list is rebuilt or
    // grows.
    return &bonusGameStagesConfiguration[index];
}

void ZuDeruvuzaDareziConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField reels = root.Required("reelsSizes");
    if (ReelsCount() < MaxGnomeSymbolSize)
        reels.Fail("needs at least " + std::to_string(MaxGnomeSymbolSize) + " reels for the full-size gnome");
    // RowsCount is the first reel's height, so sizes 5, 5, 6 are refused at the third reel.
    for (const auto rows : ReelsSizes()) {
        // The gnome's square and its positions are laid over one rectangle of cells.
        if (rows != RowsCount()) reels.Fail("every reel must have the same number of rows");
    }
    if (RowsCount() < MaxGnomeSymbolSize)
        reels.Fail("needs at least " + std::to_string(MaxGnomeSymbolSize) + " rows for the full-size gnome");

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"gnomeSymbol", "wildSymbol", "gnomeSymbolDrawChanceInPercents",
                          "awardedFreeSpinsCountForBonusGameHit", "bonusGameStagesConfiguration"});
    const auto symbolNamed = [&](const char* key) {
        const SlotConfigField field = machine.Required(key);
        const SlotSymbol* symbol = GetSymbolByName(field.Text());
        if (symbol == nullptr) field.Fail("\"" + field.Text() + "\" is not one of the machine's symbols");
        return symbol;
    };
    gnomeSymbol = symbolNamed("gnomeSymbol");
    wildSymbol = symbolNamed("wildSymbol");
    // A round looks for the gnome and the wild separately, so one symbol in both roles would turn
    // a lone gnome into a bonus game hit.
    if (gnomeSymbol == wildSymbol) machine.Child("wildSymbol").Fail("must be another symbol than the gnome");
    // When the key is left out the chance is 0, and a paid screen drawn without a gnome stays
    // without one.
    gnomeSymbolDrawChanceInPercents =
        machine.Has("gnomeSymbolDrawChanceInPercents")
            ? static_cast<float>(machine.Child("gnomeSymbolDrawChanceInPercents").Real(0.0, 100.0))
            : 0.0f;
    awardedFreeSpinsCountForBonusGameHit =
        machine.Has("awardedFreeSpinsCountForBonusGameHit")
            ? machine.Child("awardedFreeSpinsCountForBonusGameHit").Int32(0, 1000)
            : 5;

    const SlotConfigField stages = machine.Required("bonusGameStagesConfiguration");
    const std::size_t count = stages.ExpectArray();
    if (count != StagesCount)
        stages.Fail("needs exactly " + std::to_string(StagesCount) + " stages, for the sizes 2, 3, 4 and 5");
    // The loop below appends, so stages from an earlier read would otherwise stay in front and
    // break the numbering by position.
    bonusGameStagesConfiguration.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = stages.Item(i);
        item.ExpectObject({"symbolSize", "awardedFreeSpinsForReachStage", "numberOfRequiredWildsToReachStage"});
        const auto expected = static_cast<std::int32_t>(i) + 2;
        const auto size = item.Required("symbolSize").Int32();
        if (size != expected)
            item.Child("symbolSize").Fail("is " + std::to_string(size) + " at position " + std::to_string(i) +
                                          ": the stages go 2, 3, 4, 5 in order");
        bonusGameStagesConfiguration.emplace_back(size, item.Required("awardedFreeSpinsForReachStage").Int32(0, 1000),
                                                  item.Required("numberOfRequiredWildsToReachStage").Int32(0, 1000));
    }
    FillListOfAwardedFreeSpins();
}

}  // namespace game
