// Base of every machine's controller: bets, the spin guard (a running spin ignores requests; coins
// below the bet stop auto play and take the store or first-bankruptcy path), auto play, bonus purchase,
// and the simulation of a whole paid spin with its free-spin chain. A machine supplies Initialize and
// PlayRound; its UI calls SimulateFullRound from the routine StartPaidSpin begins and reports back
// through OnRoundCompleted. Create when the machine is made, Start on its first frame. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/services/Preferences.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"
#include "slots/engine/SlotUtils.h"
#include "slots/engine/SymbolsProvider.h"

namespace game {

struct BankruptcyOfferResponse;  // the store's offer record; the controller only hands it on

// The machine's UI as the controller starts spins on it.
class IKVSlotSpinUI {
public:
    virtual ~IKVSlotSpinUI() = default;
    // Begins the paid-spin routine (charge, simulation, report, presentation) and returns whether it
    // took the spin. Its first step runs before this returns.
    virtual bool StartPaidSpin(std::int64_t bet, const BonusGamePurchase* purchase) = 0;
    // The game tutorial's spin: no charge, no report.
    virtual bool StartTutorialSpin(std::int64_t bet) = 0;
    virtual void SetFastAnimation() {}
};

// The store and offers the coins-short path opens.
class ISlotStoreOffers {
public:
    virtual ~ISlotStoreOffers() = default;
    virtual void OpenStoreWindow() = 0;
    virtual void OpenFirstBankruptcyWindow(std::shared_ptr<const BankruptcyOfferResponse> offer) = 0;
    // Calls exactly one of the two back: the offer, or the failure's HTTP status (none when the
    // failure was not an HTTP answer).
    virtual void LoadFirstBankruptcyOffer(std::function<void(std::shared_ptr<const BankruptcyOfferResponse>)> onLoaded,
                                          std::function<void(std::optional<int>)> onFailed) = 0;
};

// Dialogs and the loading screen of the UI framework.
class ISlotDialogs {
public:
    virtual ~ISlotDialogs() = default;
    virtual void ShowSimpleInformationDialog(const std::string& message) = 0;
    virtual void ShowDimmingLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;
};

// The first-game tutorial, when one runs.
class ISlotGameTutorial {
public:
    virtual ~ISlotGameTutorial() = default;
    virtual bool GameTutorialAvailable() const = 0;
    // The player has raised the bet during the tutorial.
    virtual bool GameTutorialSlotBetIncreased() const { return false; }
    virtual void OnSpinStarted(std::int64_t bet) = 0;
};

enum class SpinButtonMode { NORMAL, AUTO_SPINS, FREE_SPINS };

// The bottom board as the controller drives it: the controller decides, the board shows. Every call
// is a display update; the bet limits come with each bet so the bet buttons can follow.
class IKVSlotBoard {
public:
    virtual ~IKVSlotBoard() = default;
    // The bet text with the smallest, largest and current bet; the bet buttons follow it.
    virtual void ShowBet(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t bet) = 0;
    virtual void RefreshBetButtons(std::int64_t min, std::int64_t max, std::int64_t bet) = 0;
    virtual void RefreshIncreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) = 0;
    virtual void RefreshDecreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) = 0;
    // The compass drop chance (bet over the largest available bet), shown for a while...
    virtual void UpdateCompassDropChance(float progress, bool increasing, bool isMaximum, bool silent) = 0;
    // ...or set without showing the bar.
    virtual void SetCompassDropChance(float progress) = 0;
    virtual bool CompassDropChanceVisible() const = 0;
    virtual void SetSpinButtonMode(SpinButtonMode mode) = 0;
    virtual void ShowFreeSpinsCount(std::int64_t count) = 0;
    // The auto-play button's count: shown with a text, updated, hidden.
    virtual void ShowAutoSpinsLeft(const std::string& text) = 0;
    virtual void UpdateAutoSpinsLeft(const std::string& text) = 0;
    virtual void HideAutoSpinsLeft() = 0;
    virtual void ShowLastWin(std::int64_t wonCoins) = 0;
};

class KVSlotController {
public:
    struct Services {
        BaseSlotConfig* config = nullptr;
        const GlobalSlotsData* globalSlotsData = nullptr;
        KVSlotSymbolsProvider* symbolsProvider = nullptr;
        const KVSlotLineHitChecker* hitChecker = nullptr;
        IKVSlotSpinUI* ui = nullptr;
        ISlotStoreOffers* store = nullptr;
        ISlotDialogs* dialogs = nullptr;
        ISlotGameTutorial* tutorial = nullptr;  // none: no tutorial runs
        platform::Preferences* preferences = nullptr;
    };

    // The chain never runs more rounds than this in one paid spin.
    static constexpr std::int32_t MaxRoundIndex = 5000;
    // Offer loads tried in all after failures other than HTTP 400, each the given game time after the
    // last, before the store opens instead.
    static constexpr int MaxOfferAttempts = 3;
    static constexpr double OfferRetrySeconds = 2;

    explicit KVSlotController(Services services);
    virtual ~KVSlotController();
    KVSlotController(const KVSlotController&) = delete;
    KVSlotController& operator=(const KVSlotController&) = delete;

    // The creation hook: configuration, current slot, level subscription, Initialize, the bets.
    void Create();
    // The first frame: the starting bet.
    virtual void Start();

    // "last_auto_play_settings_user_{0}" with the signed-in user's id.
    static std::string LastAutoPlaySettingsPrefsKey();

    KVSlotSymbolsProvider* SymbolsProvider() const { return _services.symbolsProvider; }
    const KVSlotLineHitChecker* HitChecker() const { return _services.hitChecker; }
    const BaseSlotConfig& Config() const { return *_services.config; }

    std::int64_t Bet = 0;
    std::optional<::game::AutoPlayData> AutoPlayData;

    void TryToSpin(const BonusGamePurchase* bonusGamePurchase);
    void StopAutoSpins();
    void StartAutoSpins(const ::game::AutoPlayData& settings);
    virtual void SetBet(std::int32_t betIndex);
    void BetUp() { SetBet(_currentBetIndex + 1); }
    void BetDown() { SetBet(_currentBetIndex - 1); }
    void SetMaxAvailableStake();
    void OnDecreaseButtonLongPress();
    void OnIncreaseButtonLongPress();
    void OnSpinButtonClicked();
    void OnSpinButtonLongPress();
    // The auto-play button while auto play is on; otherwise the caller opens the window and hands
    // its saved settings to OnAutoPlaySettingsSaved.
    void OnAutoPlayButtonClicked();
    void OnAutoPlaySettingsSaved(const ::game::AutoPlayData& settings);
    void OnBonusGamePurchasePackageSelected(std::size_t packageIndex);
    void OnRoundCompleted(const SlotFullResult& result);
    virtual void OnFreeSpinsCountUpdated(std::int64_t count);
    void OnFreeSpinsStarted() { _duringFreeSpins = true; }
    void OnLevelChanged(std::int32_t level);
    void ShowOffer();
    // The spin button's or the screen's double tap: the fast speed, when the UI allows it.
    void SetFastAnimation();
    // The machine's screen as a button, for a player whose game setting playingWithTheScreen is on
    // (nothing otherwise): a tap spins while auto play is off, a double tap sets the fast speed.
    void OnScreenTapped();
    void OnScreenDoubleTapped();

    // The board this controller drives from now on (none: no board). The board is told nothing of
    // the state it missed; the binder that sets it shows the current state itself.
    void SetBoard(std::weak_ptr<IKVSlotBoard> board) { _board = std::move(board); }

    SlotFullResult SimulateFullRound(std::int64_t bet, std::int64_t gamePrice, bool purchasedBonusGame,
                                     const SlotGrid* firstRound);
    // The same paid spin into a record the caller keeps: its lists are refilled in place, so a caller
    // that keeps one record (the simulator) makes the chain allocate nothing once warm. The chain a
    // final controller made its own (DeclareDirectChain) when it has one.
    void SimulateFullRoundInto(SlotFullResult& full, std::int64_t bet, std::int64_t gamePrice, bool purchasedBonusGame,
                               const SlotGrid* firstRound);

    std::optional<::game::AutoPlayData> GetMemorizedAutoPlayData() const;
    void SaveSelectedAutoPLaySettings(const ::game::AutoPlayData& settings);

    // What the board shows.
    bool DuringSpin() const { return _duringSpin; }
    bool DuringFreeSpins() const { return _duringFreeSpins; }
    bool AutoSpin() const { return _autoSpin; }
    std::optional<std::int32_t> AutoSpinsLeft() const { return _autoSpinsLeft; }
    std::int32_t CurrentBetIndex() const { return _currentBetIndex; }
    std::int64_t MinAvailableStake() const { return _minAvailableStake; }
    std::int64_t MaxAvailableStake() const { return _maxAvailableStake; }
    const std::string& BetText() const { return _betText; }
    const std::string& AutoPlayButtonText() const { return _autoPlayButtonText; }
    SpinButtonMode SpinButton() const { return _spinButtonMode; }
    std::int64_t LastWin() const { return _lastWin; }
    bool TutorialAvailable() const {
        return _services.tutorial != nullptr && _services.tutorial->GameTutorialAvailable();
    }
    // None when no tutorial runs.
    const ISlotGameTutorial* GameTutorial() const { return _services.tutorial; }

protected:
    virtual void Initialize() = 0;
    // At the start of every paid spin's chain: forgets what a machine keeps from round to round of
    // one chain (sticky wilds, a bonus game's state). See DeclareNoPersistentEffects.
    virtual void ResetPersistentEffects() {}
    // Said in the constructor of a final controller that keeps nothing across a chain's rounds (it
    // declares no ResetPersistentEffects of its own, which the compiler checks): the chain then
    // spares the call.
    template <class Controller>
    void DeclareNoPersistentEffects() {
        static_assert(std::is_final_v<Controller> && std::is_base_of_v<KVSlotController, Controller>,
                      "only a final controller can say that it keeps no effects");
        static_assert(std::is_same_v<decltype(&Controller::ResetPersistentEffects), void (KVSlotController::*)()>,
                      "a controller that resets effects of its own keeps some");
        _noPersistentEffects = true;
    }
    virtual std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                                 std::int64_t freeSpins, const SlotGrid* firstDraw) = 0;
    // Said in the constructor of a final controller, in the file that defines its PlayRound, with a
    // function object that plays the same round without the virtual call (PlayRound's body, or
    // Controller::PlayRound by name): the chain is then compiled there with the round inline, instead
    // of a virtual call per round. The game is the same; only the call differs.
    template <class Controller, class PlayOwnRound>
    void DeclareDirectChain(PlayOwnRound) {
        static_assert(std::is_final_v<Controller> && std::is_base_of_v<KVSlotController, Controller>,
                      "only a final controller's PlayRound is known to be the one called");
        static_assert(std::is_empty_v<PlayOwnRound> && std::is_default_constructible_v<PlayOwnRound>,
                      "the round is played by a function object that holds nothing");
        _directChain = [](KVSlotController& self, SlotFullResult& full, std::int64_t bet, std::int64_t gamePrice,
                          bool purchasedBonusGame, const SlotGrid* firstRound) {
            auto& controller = static_cast<Controller&>(self);
            self.RunChain(full, bet, gamePrice, purchasedBonusGame, firstRound,
                          [&controller](std::int64_t roundBet, std::int64_t roundCost, std::int64_t freeSpins,
                                        const SlotGrid* draw) {
                              return PlayOwnRound{}(controller, roundBet, roundCost, freeSpins, draw);
                          });
        };
    }
    virtual SlotGrid BonusGameSymbolsDraw(BonusGameTier tier);
    virtual void OnBetChanged() {}

    // The plain round in a result of the machine's pool: the given screen, or one the provider draws,
    // with its line and scatter hits.
    template <class R>
    std::shared_ptr<R> PlayPlainRound(RoundResultPool<R>& pool, KVSlotSymbolsProvider& provider, std::int64_t bet,
                                      const SlotGrid* screen = nullptr) const {
        auto result = pool.Acquire(bet);
        if (screen != nullptr)
            result->FirstDraw = *screen;
        else
            provider.DrawSymbolsInto(result->FirstDraw);
        FindHits(*result);
        return result;
    }
    // The line and scatter hits of the result's screen, into its lists. Throws std::logic_error
    // without a hit checker.
    void FindHits(BaseSlotRoundResult& result) const;

    std::int64_t PlayerCoins() const;

private:
    // The chain of SimulateFullRoundInto with its rounds played by play(bet, roundCost, freeSpins, firstDraw).
    template <class Play>
    void RunChain(SlotFullResult& full, std::int64_t bet, std::int64_t gamePrice, bool purchasedBonusGame,
                  const SlotGrid* firstRound, Play&& play);
    void RefreshBetText();
    void LoadOffer(int attempt);
    void SetSpinButtonMode(SpinButtonMode mode);
    float CompassProgress(std::int64_t bet) const;
    template <class F>
    void WithBoard(F&& show) const {
        if (auto board = _board.lock()) show(*board);
    }

    Services _services;
    std::int32_t _currentBetIndex = 0;
    std::vector<KvSlotBet> _betsList;
    std::optional<std::int64_t> _stakeOnLastSpinStart;
    bool _autoSpin = false;
    std::optional<std::int32_t> _autoSpinsLeft;
    std::int64_t _maxAvailableStake = 0;
    std::int64_t _minAvailableStake = 0;
    bool _duringSpin = false;
    bool _duringFreeSpins = false;
    bool _noPersistentEffects = false;
    // The chain a final controller compiled with its own PlayRound (DeclareDirectChain), or none.
    void (*_directChain)(KVSlotController&, SlotFullResult&, std::int64_t, std::int64_t, bool, const SlotGrid*) = nullptr;
    std::string _betText;
    std::string _autoPlayButtonText;
    SpinButtonMode _spinButtonMode = SpinButtonMode::NORMAL;
    std::int64_t _lastWin = 0;
    platform::Disposable _levelSubscription;
    platform::Disposable _offerRetry;
    std::weak_ptr<IKVSlotBoard> _board;
};

// In the header: a final controller that declares a direct chain compiles it where its PlayRound is.
template <class Play>
void KVSlotController::RunChain(SlotFullResult& full, std::int64_t bet, std::int64_t gamePrice, bool purchasedBonusGame,
                                const SlotGrid* firstRound, Play&& play) {
    // The last spin's rounds are let go first, so that the machine can hand them out again.
    full.RoundResult.clear();
    full.FreeSpinsHistory.clear();
    full.WonCoins = 0;
    full.WonBonusGames = 0;
    full.HasBonusGame = false;
    full.HasFreeSpins = false;
    full.BigWinIndex = 0;
    if (!_noPersistentEffects) ResetPersistentEffects();
    std::int64_t freeSpins = 0;
    for (std::int32_t round = 0;; ++round) {
        auto result = play(bet, gamePrice, freeSpins, round == 0 ? firstRound : nullptr);
        if (!result) throw std::logic_error("a machine's round gave no result");
        const RoundTotals totals = result->ChainTotals();
        full.WonCoins = CheckedAdd(full.WonCoins, totals.wonCoins);
        full.WonBonusGames = CheckedAdd(full.WonBonusGames, totals.wonBonusGames);
        full.HasBonusGame = full.HasBonusGame || totals.hasBonusGame;
        const std::int64_t won = totals.wonFreeSpins;
        full.HasFreeSpins = full.HasFreeSpins || won > 0;
        full.RoundResult.push_back(std::move(result));
        full.FreeSpinsHistory.push_back(freeSpins);
        const std::int64_t next = CheckedAdd(freeSpins, won) - (freeSpins > 0 ? 1 : 0);
        if (round >= MaxRoundIndex || next <= 0) break;
        freeSpins = next;
    }
    full.Bet = bet;
    full.GamePrice = gamePrice;
    full.PurchasedBonusGame = purchasedBonusGame;
    for (const auto& effect : _services.config->WinEffectsThresholds()) {
        std::int64_t needed = 0;
        // A threshold too large to multiply cannot be reached.
        if (!__builtin_mul_overflow(effect.threshold, bet, &needed) && needed <= full.WonCoins) ++full.BigWinIndex;
    }
    full.CurrentMaxPossibleBet = _maxAvailableStake;
}

}  // namespace game
