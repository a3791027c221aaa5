// A machine UI over the test machine's configuration against a loopback game server: a controller
// whose rounds the test writes (coins, free spins, line hits with and without a wild), a UI whose round
// presentation takes a fixed time and touches no reel, the overlay templates, the interface layers
// for dialogs and the loading screen, and a signed-in player with coins and level.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "platform/engine/Routine.h"
#include "slots/ControllerFixture.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

namespace slotuitest {

inline constexpr std::int64_t kServerTime = 1798372800000;  // 2026-12-27 12:00:00 UTC
inline constexpr std::int64_t kStartCoins = 100'000;
inline constexpr std::int32_t kStartLevel = 5;

struct RoundRecipe {
    std::int64_t coins = 0;
    std::int64_t freeSpins = 0;
    int lineHits = 0;
    int wildHits = 0;  // of the line hits, those with a wild
};

class RecipeRound final : public game::BaseSlotRoundResult {
public:
    RecipeRound(const RoundRecipe& recipe, const game::SlotSymbol* symbol, std::int64_t bet);
    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override { return _recipe.coins; }
    std::int64_t WonFreeSpins() const override { return _recipe.freeSpins; }

private:
    RoundRecipe _recipe;
};

// Plays the written rounds; once they run out, real draws of the machine (so a broken weight table
// shows), or a failure when asked.
class ScriptedController final : public game::KVSlotController {
public:
    using KVSlotController::KVSlotController;
    std::deque<RoundRecipe> script;
    bool failRounds = false;

protected:
    void Initialize() override {}
    std::shared_ptr<const game::BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                               const game::SlotGrid* firstDraw) override;
    game::SlotGrid BonusGameSymbolsDraw(game::BonusGameTier) override;
};

// Presents a round by waiting roundSeconds; reports the free spins left like a plain machine.
class ProbeSlotUI final : public game::BaseSlotUI {
public:
    double roundSeconds = 0.5;
    std::vector<std::string>* timeline = nullptr;

protected:
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const game::BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

class SlotUiTest : public testsupport::GameServerTest {
protected:
    SlotUiTest();
    ~SlotUiTest() override;

    // The answer to a report, with the player's record after the spin.
    static std::string AnswerJson(std::int64_t coins, std::int32_t level = kStartLevel, const std::string& quest = "null",
                                  bool treasureMapFreeSpinAdded = false);
    void ServeAnswer(std::int64_t coins, std::int32_t level = kStartLevel, bool held = false);
    // Builds the machine: interface layers, UI, controller (bet 100 selected).
    void Build();
    void CloseMachine();
    void TickUntilRoundCompleted();
    std::vector<testsupport::RecordedRequest> Reports() const;

    std::int64_t Coins() const { return game::GameData::User()->profile->coins.Value(); }
    const game::BaseSlotUI::Events& Events() const { return ui->UiEvents(); }

    testsupport::LogCapture logs;
    game::SlotMachineData machine;
    game::GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(7)};
    std::unique_ptr<game::RandomSymbolsProvider> provider;
    std::unique_ptr<game::KVSlotLineHitChecker> checker;
    slotstest::FakeStore store;
    slotstest::FakeDialogs dialogs;
    slotstest::FakeTutorial tutorial;
    std::unique_ptr<ScriptedController> controller;
    platform::Ref<platform::GameObject> machineRoot;
    platform::Ref<ProbeSlotUI> ui;
    bool uiRootBuilt = false;
    int roundsCompleted = 0;
    std::vector<game::BaseSlotUI::RoundCompletedEvent> completed;
};

}  // namespace slotuitest
