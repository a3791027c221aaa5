/*
 * Turns the machine section of a configuration file into the two multiplier tables that rounds are
 * drawn from. ReadMachineSettings reads each curve through ReadCurve, which checks the range, pins
 * the curve to it with Validate and samples it once as a trial. Initialize comes last and samples
 * the accepted curves again into the tables, so a later change to a curve has no effect on draws
 * until Initialize runs again.
 */
#include "slots/machines/ReravuDorezi/ReravuDoreziConfiguration.h"

#include <algorithm>

#include "foundation/extensions/AnimationCurveExtensions.h"
#include "slots/engine/SlotConfigCurve.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Weights are not looked at, so an entry of weight 0 still counts although it cannot be drawn.
float Highest(const std::vector<ReravuDoreziMultiplier>& table) {
    float highest = 0;
    for (const auto& entry : table) highest = std::max(highest, entry.Multiplier);
    return highest;
}

void ReadCurve(ReravuDoreziMultipliersConfiguration& into, const SlotConfigField& field) {
    field.ExpectObject({"minMultiplier", "maxMultiplier", "multipliers"});
    constexpr double limit = ReravuDoreziMultipliersConfiguration::HighestMaxMultiplier;
    // The minimum may be negative, but sampling in GetMultipliers starts at 0 whatever it is.
    into._minMultiplier = static_cast<float>(field.Required("minMultiplier").Real(-limit, limit));
    into.maxMultiplier = static_cast<float>(field.Required("maxMultiplier").Real(0, limit));
    // The test runs on the converted floats, so two different reals that round to the same float
    // count as equal here.
    if (!into.IsMaxMultiplierGraterThanMinMultiplier())
        field.Child("maxMultiplier").Fail("must be above minMultiplier");
    const SlotConfigField curve = field.Required("multipliers");
    into.multipliers = ReadAnimationCurve(curve);
    into.Validate();
    // Moving the end keys to the range may have passed an inner key.
    if (!into.multipliers.SortedKeys())
        curve.Child("keys").Fail("the inner keys must lie between minMultiplier and maxMultiplier");
    float total = 0;
    for (const auto& entry : into.GetMultipliers()) total += entry.Weight;
    // Written as a negated test so that a NaN total is refused along with 0.
    if (!(total > 0)) curve.Fail("is 0 at every sampled multiplier, so no multiplier can be drawn");
}

}  // namespace

void ReravuDoreziMultipliersConfiguration::Validate() {
    AnimationCurveExtensions::ConstrainAnimCurve(multipliers, platform::WrapMode::Once, MinWeight, MaxWeight,
                                                 _minMultiplier, maxMultiplier);
}

// The maximum gets an entry of its own only when a step lands on it exactly: with maxMultiplier 10
// the last entry is 9.9000015, since the next step gives 10.000002 and ends the loop.
std::vector<ReravuDoreziMultiplier> ReravuDoreziMultipliersConfiguration::GetMultipliers() const {
    std::vector<ReravuDoreziMultiplier> table;
    // The step sizes and the single-precision accumulation are the game's: the sampled values (and
    // so the payouts) depend on them.
    for (float t = 0; t <= maxMultiplier; t += t < 10 ? 0.1f : 1.0f) table.emplace_back(t, multipliers.Evaluate(t));
    return table;
}

float ReravuDoreziConfiguration::GetHighestNormalGameMultiplier() const { return Highest(NormalGameMultipliers); }
float ReravuDoreziConfiguration::GetHighestFreeSpinsMultiplier() const { return Highest(FreeSpinsMultipliers); }

void ReravuDoreziConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    NormalGameMultipliers = normalGameMultipliersConfiguration.GetMultipliers();
    FreeSpinsMultipliers = freeSpinsMultipliersConfiguration.GetMultipliers();
}

void ReravuDoreziConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // The flag is not read here, so it must hold the file's value before this hook runs.
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject(
        {"normalGameMultipliersConfiguration", "freeSpinsMultipliersConfiguration", "bigMultiplierThresholds"});
    ReadCurve(normalGameMultipliersConfiguration, machine.Required("normalGameMultipliersConfiguration"));
    ReadCurve(freeSpinsMultipliersConfiguration, machine.Required("freeSpinsMultipliersConfiguration"));
    bigMultiplierThresholds = static_cast<float>(
        machine.Required("bigMultiplierThresholds").Real(0, ReravuDoreziMultipliersConfiguration::HighestMaxMultiplier));
    Initialize();
}

}  // namespace game
