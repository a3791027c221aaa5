/*
 * Reads the machine's two multiplier tables out of its configuration section and rejects those
 * that could not serve a draw. Both tables go through the same reader, which checks each entry,
 * fills in optional fields and adds up the weights. Errors are reported on the field concerned, so
 * the message can point at the faulty place.
 */
#include "slots/machines/VadadAvezurev/VadadAvezurevConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

const char* TypeName(VadadAvezurevRoundMultiplier::Type type) {
    switch (type) {
        case VadadAvezurevRoundMultiplier::Type::SMALL: return "SMALL";
        case VadadAvezurevRoundMultiplier::Type::MEDIUM: return "MEDIUM";
        case VadadAvezurevRoundMultiplier::Type::BIG: return "BIG";
        case VadadAvezurevRoundMultiplier::Type::HUGE_: return "HUGE";
    }
    // Only a value outside the four enumerators gets here; it is named like the default type.
    return "SMALL";
}

// A multiplier of 5 with type BIG and weight 10 gives "x5  BIG  w:10". The label is a snapshot:
// changing a field later does not update it until this is called again.
void VadadAvezurevRoundMultiplier::VerboseNameSetter() {
    verboseName = "x" + std::to_string(multiplier) + "  " + TypeName(multiplierType) + "  w:" + std::to_string(weight);
}

namespace {

std::vector<VadadAvezurevRoundMultiplier> ReadTable(const SlotConfigField& table) {
    using Type = VadadAvezurevRoundMultiplier::Type;
    const std::size_t count = table.ExpectArray();
    std::vector<VadadAvezurevRoundMultiplier> entries;
    // The sum is 64-bit, so adding up many large 32-bit weights does not overflow it.
    std::int64_t totalWeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"verboseName", "multiplier", "weight", "multiplierType"});
        VadadAvezurevRoundMultiplier entry;
        // A negative multiplier would take coins from the player on a winning round.
        entry.multiplier = item.Required("multiplier").Int32(0);
        // A weight of 0 is accepted for a single entry, as long as another entry in the table has
        // more.
        entry.weight = item.Required("weight").Int32(0);
        // A missing type means SMALL, while one that is present has to be among the four names.
        entry.multiplierType = item.Has("multiplierType")
                                   ? item.Child("multiplierType")
                                         .Enum<Type>({{"SMALL", Type::SMALL}, {"MEDIUM", Type::MEDIUM},
                                                      {"BIG", Type::BIG}, {"HUGE", Type::HUGE_}})
                                   : Type::SMALL;
        // This comes after the other three fields are set, because a generated label is built from
        // them.
        if (item.Has("verboseName"))
            entry.verboseName = item.Child("verboseName").Text();
        else
            entry.VerboseNameSetter();
        totalWeight += entry.weight;
        entries.push_back(std::move(entry));
    }
    // Every round draws from its table, so a table no draw can pick from would fail the spin.
    if (totalWeight <= 0) table.Fail(count == 0 ? "is empty" : "has no entry with a weight above 0");
    return entries;
}

}  // namespace

void VadadAvezurevConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // The flag is a common field, tested here before the machine's own section is read; the
    // failure is reported on that field.
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"roundMultipliers", "freeSpinsMultipliers"});
    roundMultipliers = ReadTable(machine.Required("roundMultipliers"));
    freeSpinsMultipliers = ReadTable(machine.Required("freeSpinsMultipliers"));
}

}  // namespace game
