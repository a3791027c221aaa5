/*
 * Gathers this machine's statistics on top of the common ones: each round is added through
 * AddRoundResult, workers' totals are joined by Merge, and the counters can be saved and loaded
 * again. Each of these also calls its base counterpart, so a new counter has to be handled in all
 * four, and in the stat groups if it should be shown.
 */
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"

namespace game {

void RovudoraDirOrezaderSimulationData::AddRoundResult(const KVSlotController& controller,
                                                       const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                       bool wasFreeSpin) {
    // The exact type is compared, which makes the static_cast below valid; other results go
    // straight to the base statistics.
    if (typeid(result) == typeid(RovudoraDirOrezaderRoundResult)) {
        if (static_cast<const RovudoraDirOrezaderRoundResult&>(result).IsJackpot) ++_jackpotCounter;
        _wrByFsScatters.AddRound(result, wasFreeSpin);
        // The bonus game's flags and totals are cumulative, so they are read when freeSpins is 1
        // and not in every free round. A column filled three rounds earlier would otherwise be
        // counted again in each of them.
        if (freeSpins == 1)
            if (const auto* machine = dynamic_cast<const RovudoraDirOrezaderSlotController*>(&controller)) {
                const auto& game = machine->BonusGame();
                for (std::size_t i = 0; i < _wildColumnsCounter.size(); ++i)
                    if (game.ColumnsFilled()[i]) ++_wildColumnsCounter[i];
                if (game.LargeWildFilled()) ++_largeWildCounter;
                // The total comes from the bonus game because the shield stage belongs to an
                // earlier round's result, not to this one.
                _freeSpinsStats.AddValue(game.TotalFreeSpinsFromShieldsPartInBonusGame());
                _wildsInBonusGame.AddValue(game.StickyWildsAmount());
            }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> RovudoraDirOrezaderSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins WR by Scatters Count", WrByFSScatters());
    groups.emplace_back("Free spins", std::vector<SimulatorStatEntry>{
                                          {"Total free spins added from shield part in single bonus game",
                                           _freeSpinsStats.ToString()}});
    groups.emplace_back("Jackpot", std::vector<SimulatorStatEntry>{{"Jackpot hits", std::to_string(_jackpotCounter)}});
    // Counter 0 belongs to reel index 1, which is shown as the 2nd reel; counters 1 and 2 follow
    // as the 3rd and 4th.
    groups.emplace_back("Bonus game wilds",
                        std::vector<SimulatorStatEntry>{
                            {"Sticky wilds in bonus game", _wildsInBonusGame.ToString()},
                            {"Column on 2nd reel created", std::to_string(_wildColumnsCounter[0])},
                            {"Column on 3rd reel created", std::to_string(_wildColumnsCounter[1])},
                            {"Column on 4th reel created", std::to_string(_wildColumnsCounter[2])},
                            {"Large 3x3 wild created", std::to_string(_largeWildCounter)}});
    return groups;
}

void RovudoraDirOrezaderSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RovudoraDirOrezaderSimulationData*>(&other);
    // Tested before anything is added, so statistics of another machine are refused without
    // changing these.
    if (mine == nullptr)
        throw std::invalid_argument("RovudoraDirOrezader statistics can only merge RovudoraDirOrezader statistics");
    BaseSlotSimulationData::Merge(other);
    _wrByFsScatters.Merge(mine->_wrByFsScatters);
    _wildsInBonusGame.Merge(mine->_wildsInBonusGame);
    _freeSpinsStats.Merge(mine->_freeSpinsStats);
    // Counters are summed with a check: 4 jackpots here and 3 in the other make 7.
    _jackpotCounter = AddChecked(_jackpotCounter, mine->_jackpotCounter);
    for (std::size_t i = 0; i < _wildColumnsCounter.size(); ++i)
        _wildColumnsCounter[i] = AddChecked(_wildColumnsCounter[i], mine->_wildColumnsCounter[i]);
    _largeWildCounter = AddChecked(_largeWildCounter, mine->_largeWildCounter);
}

void RovudoraDirOrezaderSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // The key names here must match those in LoadCounters, or saved statistics can no longer be
    // read back.
    _wrByFsScatters.Save(out, "WrByFsScatters");
    SaveLongStatistics(out, "WildsInBonusGame", _wildsInBonusGame);
    SaveLongStatistics(out, "FreeSpinsFromShields", _freeSpinsStats);
    out["JackpotHits"] = _jackpotCounter;
    out["WildColumns"] = _wildColumnsCounter;
    out["LargeWilds"] = _largeWildCounter;
}

void RovudoraDirOrezaderSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals first, so a missing or malformed field throws before any
    // member has changed.
    FreeSpinsChainWinRates rates;
    rates.Load(in, "WrByFsScatters");
    const auto wilds = LoadLongStatistics(in, "WildsInBonusGame");
    const auto shields = LoadLongStatistics(in, "FreeSpinsFromShields");
    const auto jackpots = ReadCounter(in, "JackpotHits");
    const auto large = ReadCounter(in, "LargeWilds");
    std::array<std::int64_t, 3> columns{};
    try {
        columns = in.at("WildColumns").get<std::array<std::int64_t, 3>>();
    } catch (const nlohmann::json::exception& error) {
        // The JSON library's exception is turned into invalid_argument, with the field's name
        // added to its text.
        throw std::invalid_argument(std::string("the saved statistics' WildColumns is not three counters: ") + error.what());
    }
    // The base loads after this class's fields have been read and before they are assigned, so if
    // it throws, the members below keep their old values.
    BaseSlotSimulationData::LoadCounters(in);
    _wrByFsScatters = std::move(rates);
    _wildsInBonusGame = wilds;
    _freeSpinsStats = shields;
    _jackpotCounter = jackpots;
    _largeWildCounter = large;
    _wildColumnsCounter = columns;
}

}  // namespace game
