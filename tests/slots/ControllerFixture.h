// A controller on the shared test machine with fakes for the UI, store, dialogs and tutorial, a
// signed-in player with coins and level, and a machine whose rounds can be scripted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "foundation/GameData.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/SlotConfigLoader.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace slotstest {

// Drives a slot controller without real reels, store or windows. Make hands one loaded machine and
// the fakes to a fresh controller and runs its start-up. A paid start that reaches the fake UI
// charges the player's coins and calls straight back into SimulateFullRound; the result waits in
// last until Complete reports the round as finished, so a test decides when the presentation ends.
// Rounds come from a script, a repeated round or real draws. The signed-in user is global state
// that the fixture and the fake UI both change, and it is reset after each test.
struct ScriptedRound {
    std::int64_t coins = 0;
    std::int64_t freeSpins = 0;
    bool bonus = false;
};

// The base gets empty values beside the bet, so the winnings come from the overrides alone and no
// symbols back them up.
class ScriptRoundResult final : public game::BaseSlotRoundResult {
public:
    ScriptRoundResult(const ScriptedRound& r, std::int64_t bet) : BaseSlotRoundResult({}, {}, {}, bet), _r(r) {}
    bool HasBonusGameResult() const override { return _r.bonus; }
    std::int64_t GetWonCoins() const override { return _r.coins; }
    std::int64_t WonFreeSpins() const override { return _r.freeSpins; }

private:
    ScriptedRound _r;
};

// Draws with the base provider and evaluates with the machine's checker, unless rounds are scripted.
class TestMachineController : public game::KVSlotController {
public:
    using KVSlotController::KVSlotController;
    std::deque<ScriptedRound> script;
    // Once the script ran out: repeat this round forever when set, else draw real rounds.
    std::optional<ScriptedRound> repeat;
    int initializeCalls = 0;
    int resets = 0;
    // One entry per PlayRound call, null when no first draw was given. The pointers are not owned,
    // so follow one only while the caller's grid still lives.
    std::vector<const game::SlotGrid*> firstDraws;

protected:
    void Initialize() override { ++initializeCalls; }
    void ResetPersistentEffects() override { ++resets; }
    // The script goes first, then repeat, then a real draw. With a script of 50 and 0 coins and a
    // repeat of 10, the rounds pay 50, 0, 10, 10 and so on. Scripted and repeated rounds record
    // firstDraw but otherwise ignore it.
    std::shared_ptr<const game::BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                               const game::SlotGrid* firstDraw) override {
        firstDraws.push_back(firstDraw);
        if (!script.empty()) {
            auto r = script.front();
            script.pop_front();
            return std::make_shared<ScriptRoundResult>(r, bet);
        }
        if (repeat) return std::make_shared<ScriptRoundResult>(*repeat, bet);
        game::SlotGrid grid =
            firstDraw ? *firstDraw : game::KvSlotExtensionMethods::ToLists(SymbolsProvider()->DrawSymbols());
        // Both checks must read the grid before the return statement moves it into the result.
        auto scatters = HitChecker()->GetScatterHitResults(grid);
        auto lines = HitChecker()->GetLinesHitResults(grid);
        return std::make_shared<game::SimpleSlotRoundResult>(std::move(grid), std::move(scatters), std::move(lines), bet);
    }
    // Unless useBaseBonusDraw is set, the tier is ignored and the bonus gets an ordinary draw from
    // the provider.
    game::SlotGrid BonusGameSymbolsDraw(game::BonusGameTier tier) override {
        if (!useBaseBonusDraw) return game::KvSlotExtensionMethods::ToLists(SymbolsProvider()->DrawSymbols());
        return KVSlotController::BonusGameSymbolsDraw(tier);
    }

public:
    bool useBaseBonusDraw = false;
};

struct FakeUI : game::IKVSlotSpinUI {
    // Not owned; Make points it at the newest controller. Starting a spin or calling Complete
    // before Make would go through null.
    game::KVSlotController* controller = nullptr;
    bool accept = true;
    bool throwOnStart = false;
    int paidStarts = 0;
    int tutorialStarts = 0;
    int fastAnimations = 0;
    std::optional<std::int64_t> purchaseCost;
    game::SlotFullResult last;
    std::int64_t coinsAtStart = 0;

    // A throw or a refusal comes before any count or charge, so a failed start leaves the coins as
    // they were. A purchase replaces the bet as the price: from 1,000,000 coins, a bet of 100
    // leaves 999,900, while a purchase costing 5,000 leaves 995,000.
    bool StartPaidSpin(std::int64_t bet, const game::BonusGamePurchase* purchase) override {
        if (throwOnStart) throw std::runtime_error("reels missing");
        if (!accept) return false;
        ++paidStarts;
        purchaseCost = purchase ? std::optional(purchase->BonusGameCost) : std::nullopt;
        const std::int64_t price = purchase ? purchase->BonusGameCost : bet;
        auto& coins = game::GameData::User()->profile->coins;
        // Charged before the round is simulated, so the simulation sees the reduced balance.
        // Nothing here stops it from going below zero.
        coins.SetValue(coins.Value() - price);
        last = controller->SimulateFullRound(bet, price, purchase != nullptr, purchase ? &purchase->GameStartSymbols : nullptr);
        return true;
    }
    void SetFastAnimation() override { ++fastAnimations; }
    // Free of charge: the price is 0 and the coins stay untouched. accept and throwOnStart have no
    // effect here.
    bool StartTutorialSpin(std::int64_t bet) override {
        ++tutorialStarts;
        last = controller->SimulateFullRound(bet, 0, false, nullptr);
        return true;
    }
    // The presentation finished: the controller hears of it as from the UI's event.
    void Complete() { controller->OnRoundCompleted(last); }
};

struct FakeStore : game::ISlotStoreOffers {
    int storeOpened = 0;
    int offerWindows = 0;
    int loads = 0;
    std::deque<std::optional<int>> failures;  // failures to answer with, in order, before a success
    void OpenStoreWindow() override { ++storeOpened; }
    void OpenFirstBankruptcyWindow(std::shared_ptr<const game::BankruptcyOfferResponse>) override { ++offerWindows; }
    // Answers before returning. With failures of 500 and nullopt, the first load fails with 500,
    // the second without a status, and the third succeeds with a null offer.
    void LoadFirstBankruptcyOffer(std::function<void(std::shared_ptr<const game::BankruptcyOfferResponse>)> onLoaded,
                                  std::function<void(std::optional<int>)> onFailed) override {
        ++loads;
        if (!failures.empty()) {
            const auto status = failures.front();
            // Removed before the callback runs, so a retry made from inside it gets the next
            // answer.
            failures.pop_front();
            onFailed(status);
            return;
        }
        onLoaded(nullptr);
    }
};

struct FakeDialogs : game::ISlotDialogs {
    std::vector<std::string> messages;
    int loadingShown = 0;
    int loadingHidden = 0;
    void ShowSimpleInformationDialog(const std::string& message) override { messages.push_back(message); }
    void ShowDimmingLoadingScreen() override { ++loadingShown; }
    void HideLoadingScreen() override { ++loadingHidden; }
};

struct FakeTutorial : game::ISlotGameTutorial {
    bool available = false;
    std::vector<std::int64_t> spins;
    bool GameTutorialAvailable() const override { return available; }
    void OnSpinStarted(std::int64_t bet) override { spins.push_back(bet); }
};

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() {
        machine = game::SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/test_machine.json");
        global.UpdateBetsList({{100, 1}, {200, 1}, {500, 1}, {1000, 1}, {5000, 20}});
        auto user = std::make_shared<game::User>();
        user->id = 42;
        // The profile must be filled before its coins and level can be set below.
        user->profile.emplace();
        user->misc.emplace();
        user->profile->coins.SetValue(1'000'000);
        user->profile->level.SetValue(10);
        game::GameData::User() = user;
        provider = machine.MakeProvider("base", random);
        checker = machine.MakeHitChecker();
        preferences = std::make_unique<platform::Preferences>(temp.path() / "prefs.json");
    }
    // This body runs before the members are destroyed, so the controller is torn down after the
    // user has been reset.
    ~ControllerTest() override { game::GameData::Reset(); }

    // A second call replaces the controller, which leaves earlier references dangling, while the
    // fakes' counters and the preferences carry over.
    TestMachineController& Make(std::int64_t coins = 1'000'000) {
        Coins(coins);
        game::KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = provider.get();
        s.hitChecker = checker.get();
        s.ui = &ui;
        s.store = &store;
        s.dialogs = &dialogs;
        s.tutorial = &tutorial;
        s.preferences = preferences.get();
        controller = std::make_unique<TestMachineController>(s);
        // Set before Create and Start, so a spin started from either would find its controller.
        ui.controller = controller.get();
        controller->Create();
        controller->Start();
        return *controller;
    }
    void Coins(std::int64_t coins) { game::GameData::User()->profile->coins.SetValue(coins); }
    std::int64_t Coins() const { return game::GameData::User()->profile->coins.Value(); }

    // The game clock of the offer's retries.
    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
    testsupport::TempDir temp;
    game::SlotMachineData machine;
    game::GlobalSlotsData global;
    // The fixed seed makes real draws repeat from run to run.
    platform::Random random{std::make_shared<platform::SeededRandomSource>(2024)};
    std::unique_ptr<game::RandomSymbolsProvider> provider;
    std::unique_ptr<game::KVSlotLineHitChecker> checker;
    std::unique_ptr<platform::Preferences> preferences;
    FakeUI ui;
    FakeStore store;
    FakeDialogs dialogs;
    FakeTutorial tutorial;
    // Declared last and so destroyed first, while the services it was given still exist.
    std::unique_ptr<TestMachineController> controller;
};

}  // namespace slotstest
