// ReravuDorezi's configuration: the common machine fields plus two weight curves of the round
// multiplier (paid rounds, free-spin rounds), each sampled into a table once the configuration is
// initialised, and the multiplier from which the view celebrates. Read from the file's "machine"
// section: {"normalGameMultipliersConfiguration": CURVE, "freeSpinsMultipliersConfiguration": CURVE,
// "bigMultiplierThresholds": real >= 0}, CURVE being {"minMultiplier", "maxMultiplier", "multipliers":
// a curve (SlotConfigCurve.h)}. The loader constrains each curve to its range and to weights 0..1 and
// refuses a curve that samples to 0 everywhere. Every round draws from one provider: the machine has
// no free-spin weights of its own, and sells no bonus games.
#pragma once

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct ReravuDoreziMultiplier {
    ReravuDoreziMultiplier(float multiplier, float weight) : Multiplier(multiplier), Weight(weight) {}
    float Multiplier = 0;
    float Weight = 0;
};

class ReravuDoreziMultipliersConfiguration {
public:
    static constexpr float MinWeight = 0.0f;
    static constexpr float MaxWeight = 1.0f;
    // The largest maximum: in single precision the sampling step of 1 stops adding at 2^24, so a larger
    // one would never end; 1000 keeps the table short.
    static constexpr float HighestMaxMultiplier = 1000.0f;

    float _minMultiplier = 0;
    float maxMultiplier = 0;
    platform::AnimationCurve multipliers;

    bool IsMaxMultiplierGraterThanMinMultiplier() const { return _minMultiplier < maxMultiplier; }
    // The first key at the minimum, the last at the maximum, weights inside 0..1, "once" outside.
    void Validate();
    // The curve sampled from 0 by single-precision steps of 0.1 below 10 and of 1 from 10, up to the
    // maximum: 0, 0.1, 0.2, 0.30000001, ..., 9.9000015, 10.000002, 11.000002, ... Samples of weight 0
    // stay in the table (never drawn).
    std::vector<ReravuDoreziMultiplier> GetMultipliers() const;
};

class ReravuDoreziConfiguration : public BaseSlotConfig {
public:
    ReravuDoreziMultipliersConfiguration normalGameMultipliersConfiguration;
    ReravuDoreziMultipliersConfiguration freeSpinsMultipliersConfiguration;
    float bigMultiplierThresholds = 0;

    std::vector<ReravuDoreziMultiplier> NormalGameMultipliers;
    std::vector<ReravuDoreziMultiplier> FreeSpinsMultipliers;

    float BigMultiplierThresholds() const { return bigMultiplierThresholds; }
    // The largest sampled multiplier of each table; 0 for an empty table.
    float GetHighestNormalGameMultiplier() const;
    float GetHighestFreeSpinsMultiplier() const;

    // The base initialisation, then both tables sampled from their curves.
    void Initialize() override;
    // The loader's hook (see above).
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
