/*
 * Reads and checks the machine's own settings: two multiplier ladders and an optional code button.
 * ReadMachineSettings hands each field to a reader that reports a bad value on the very field or
 * list item that holds it. ValidateMultipliers applies the same ladder rules to lists already in
 * memory and answers with a bool instead.
 */
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavConfiguration.h"

#include <string>

#include "foundation/extensions/NumberRangeUtils.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

std::vector<DuzuzuzEzazavConfiguration::DuzuzuzEzazavMultiplier> ReadLadder(const SlotConfigField& list) {
    const std::size_t count = list.ExpectArray();
    // The length is checked before any item is read, so an empty or overlong list is reported as a
    // whole.
    if (!NumberRangeUtils::NumberIsInRange(count, 1, DuzuzuzEzazavConfiguration::MaxMultipliersCount))
        list.Fail(std::string(DuzuzuzEzazavConfiguration::MultipliersValidationError) + " (1 to " +
                  std::to_string(DuzuzuzEzazavConfiguration::MaxMultipliersCount) + " steps)");
    std::vector<DuzuzuzEzazavConfiguration::DuzuzuzEzazavMultiplier> ladder;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = list.Item(i);
        // The argument is the lowest value accepted, so 0 and negative steps are refused here.
        const std::int32_t value = item.Int32(1);
        // Each step is compared with those before it: in 2, 3, 2 the third item is the one
        // reported.
        for (const auto& earlier : ladder)
            if (earlier.multiplier == value)
                item.Fail(std::string(DuzuzuzEzazavConfiguration::MultipliersValidationError) + " (repeats " +
                          std::to_string(value) + ")");
        ladder.emplace_back(value);
    }
    return ladder;
}

DuzuzuzEzazavConfiguration::CodeButtonSettings ReadCodeButton(const SlotConfigField& button) {
    button.ExpectObject({"pattern", "promotionCode"});
    DuzuzuzEzazavConfiguration::CodeButtonSettings settings;
    const SlotConfigField pattern = button.Required("pattern");
    const std::size_t groups = pattern.ExpectArray();
    if (groups == 0) pattern.Fail("must list at least one group of presses");
    for (std::size_t i = 0; i < groups; ++i) {
        const SlotConfigField item = pattern.Item(i);
        const std::string text = item.Text();
        if (text.empty()) item.Fail("must hold at least one press");
        // The reference stays valid through the inner loop, since the outer vector grows only when
        // the next group starts. "SSL" becomes Short, Short, Long.
        auto& group = settings.pattern.emplace_back();
        for (const char press : text) {
            if (press != 'S' && press != 'L') item.Fail("must be presses written S (short) or L (long)");
            group.push_back(press == 'L' ? DuzuzuzEzazavConfiguration::Press::Long : DuzuzuzEzazavConfiguration::Press::Short);
        }
    }
    const SlotConfigField code = button.Required("promotionCode");
    settings.promotionCode = code.Text();
    if (settings.promotionCode.empty()) code.Fail("must not be empty");
    return settings;
}

}  // namespace

// Useful after AddMultiplier, which appends a 1 unchecked: an empty ladder becomes {1} and passes,
// while a second call makes {1, 1} and fails as a repeat.
bool DuzuzuzEzazavConfiguration::ValidateMultipliers(const std::vector<DuzuzuzEzazavMultiplier>& ladder) {
    if (!NumberRangeUtils::NumberIsInRange(ladder.size(), 1, MaxMultipliersCount)) return false;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (!ladder[i].MultiplierGraterThanZero()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (ladder[j].multiplier == ladder[i].multiplier) return false;
    }
    return true;
}

// The free-spin weight table is only checked for presence here; its value is discarded.
void DuzuzuzEzazavConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"normalGameMultipliers", "bonusGameMultipliers", "codeButton"});
    normalGameMultipliers = ReadLadder(machine.Required("normalGameMultipliers"));
    bonusGameMultipliers = ReadLadder(machine.Required("bonusGameMultipliers"));
    // Cleared first, so that reading a file without "codeButton" into a used configuration does
    // not keep the earlier button.
    codeButton.reset();
    if (machine.Has("codeButton")) codeButton = ReadCodeButton(machine.Child("codeButton"));
}

}  // namespace game
