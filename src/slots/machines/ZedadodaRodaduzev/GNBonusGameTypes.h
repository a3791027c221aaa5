// The kinds and symbols of ZedadodaRodaduzev's board game as the machine file declares them: a kind
// says when its symbols act (never, once on landing, every round), what they do (add, multiply,
// collect) and to whom (themselves, their neighbours on the board, the whole board), and which kinds
// they leave alone; a symbol lands with its base multiplier, by weight, at most one special symbol a
// round. Kinds are compared by identity. Read-only once loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Audio.h"

namespace game {

enum class GnBonusSymbolActivation { NONE = 0, AFTER_SPAWN = 1, EVERY_ROUND = 2 };
enum class GnBonusSymbolEffect { ADD = 0, MULTIPLY = 1, COLLECT = 2 };
enum class GnBonusSymbolTarget { SELF = 0, NEIGHBOURS = 1, ALL = 2 };

struct GnBonusSymbolType {
    std::string name;
    GnBonusSymbolActivation activation = GnBonusSymbolActivation::NONE;
    GnBonusSymbolEffect effect = GnBonusSymbolEffect::ADD;
    GnBonusSymbolTarget target = GnBonusSymbolTarget::SELF;
    // Symbols of these kinds are never targets of this kind's effect.
    std::vector<const GnBonusSymbolType*> ignoredTargets;

    GnBonusSymbolActivation Activation() const { return activation; }
    GnBonusSymbolEffect Effect() const { return effect; }
    GnBonusSymbolTarget Target() const { return target; }
    const std::vector<const GnBonusSymbolType*>& IgnoredTargets() const { return ignoredTargets; }
    bool Ignores(const GnBonusSymbolType* kind) const {
        for (const auto* ignored : ignoredTargets)
            if (ignored == kind) return true;
        return false;
    }
};

// One bonus symbol definition.
struct GnBonusSymbol {
    std::string name;
    std::int32_t baseMultiplier = 1;
    bool isSpecialSymbol = false;
    const GnBonusSymbolType* type = nullptr;
    std::int32_t weight = 0;
    std::string sprite;
    platform::AudioClipPtr symbolSound;
};

}  // namespace game
