/*
 * Drives play on one machine around three pieces of shared state: the spin lock, the auto-play
 * series and the list of bets. A spin request ends in TryToSpin, which takes the lock and hands
 * the spin to the UI; OnRoundCompleted releases the lock and, in auto play, calls TryToSpin again,
 * so a series is a loop through these two. The simulation methods work out a spin's results and
 * touch neither the lock nor the series. Create has to run before Start, because the starting bet
 * is picked from the list Create loads. Board updates are skipped when no board is set, while the
 * state behind them is still kept here.
 */
#include "slots/engine/KVSlotController.h"

#include <stdexcept>

#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "slots/engine/navigator/LastPlayedSlot.h"

namespace game {
namespace {

// The time scale belongs to the engine, not to the controller, so a changed speed would outlast
// both auto play and the machine. Without a current engine there is nothing to reset.
void ResetTimeScale() {
    if (platform::Engine::HasCurrent()) platform::Engine::Current().SetTimeScale(1);
}

bool PlayingWithTheScreen() {
    const auto& user = GameData::User();
    return user && user->gameSettings && user->gameSettings->playingWithTheScreen;
}

std::string BetNotation(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value), 4); }

}  // namespace

// Only the configuration and the global slot data are demanded here. A missing hit checker shows
// up later, when FindHits throws.
KVSlotController::KVSlotController(Services services) : _services(services) {
    if (_services.config == nullptr || _services.globalSlotsData == nullptr)
        throw std::invalid_argument("a slot controller needs its configuration and the global slot data");
}

// Both disposables hold callbacks that capture this, so they are ended before the members they use
// go away.
KVSlotController::~KVSlotController() {
    _levelSubscription.Dispose();
    _offerRetry.Dispose();
    ResetTimeScale();
}

// User 42 gets "last_auto_play_settings_user_42"; with nobody signed in the id is 0, so such
// sessions share one key.
std::string KVSlotController::LastAutoPlaySettingsPrefsKey() {
    const auto& user = GameData::User();
    return "last_auto_play_settings_user_" + std::to_string(user ? user->id : 0);
}

std::int64_t KVSlotController::PlayerCoins() const {
    const auto& user = GameData::User();
    return user && user->profile ? user->profile->coins.Value() : 0;
}

// Separate from the constructor because Initialize is virtual and must reach the machine's own
// override. The configuration is initialized first, since its slot data is read right after.
void KVSlotController::Create() {
    _services.config->Initialize();
    GameData::CurrentSlot() = _services.config->slotData;
    // The lobby's quick play offers it again; a machine without a preferences store (the simulator's)
    // records nothing.
    if (_services.preferences) LastPlayedSlot::Update(*_services.preferences, _services.config->slotData.id);
    const auto& user = GameData::User();
    if (user && user->profile)
        _levelSubscription = user->profile->level.Subscribe([this](std::int32_t level) { OnLevelChanged(level); });
    Initialize();
    // Without a user or profile the bets are those of level 0.
    const std::int32_t level = user && user->profile ? user->profile->level.Value() : 0;
    _betsList = _services.globalSlotsData->GetAvailableBets(level);
    // With an empty list both limits stay as they are, and SetBet refuses every index, so Bet
    // remains 0 after Start. The front and back entries serve as limits, which relies on the list
    // being in ascending order.
    if (!_betsList.empty()) {
        _minAvailableStake = _betsList.front().value;
        _maxAvailableStake = _betsList.back().value;
    }
}

void KVSlotController::Start() {
    SetBet(KvSlotSmartStakeMatcher::CalculateOptimalBetIndex(75, _betsList, PlayerCoins(), TutorialAvailable()));
}

// The single gate for paid, tutorial, automatic and purchased spins. Repeated requests during a
// spin are dropped, not queued.
void KVSlotController::TryToSpin(const BonusGamePurchase* bonusGamePurchase) {
    if (_duringSpin) return;
    if (PlayerCoins() < Bet) {
        StopAutoSpins();
        ShowOffer();
        return;
    }
    // Locked before the UI is called, because the spin's first step already runs inside that call
    // and a request made from there must find the machine busy.
    _duringSpin = true;
    // A routine that declines the spin, or fails starting it, must not leave the machine locked.
    bool started = false;
    try {
        started = TutorialAvailable() ? _services.ui->StartTutorialSpin(Bet)
                                      : _services.ui->StartPaidSpin(Bet, bonusGamePurchase);
    } catch (...) {
        _duringSpin = false;
        throw;
    }
    if (!started) {
        _duringSpin = false;
        return;
    }
    // Recorded only for an accepted spin. The player may change Bet while the reels run, so the
    // win multiple and the bet text need the stake the spin began with.
    _stakeOnLastSpinStart = Bet;
    // Counts accepted spins only: a series of 10 shows 9 once its first spin has begun, and the
    // last one leaves 0, on which OnRoundCompleted ends the series. No value means no limit, so
    // nothing is counted.
    if (_autoSpin && _autoSpinsLeft) {
        _autoSpinsLeft = *_autoSpinsLeft - 1;
        _autoPlayButtonText = std::to_string(*_autoSpinsLeft);
        WithBoard([&](IKVSlotBoard& board) { board.UpdateAutoSpinsLeft(_autoPlayButtonText); });
    }
}

SlotFullResult KVSlotController::SimulateFullRound(std::int64_t bet, std::int64_t gamePrice, bool purchasedBonusGame,
                                                   const SlotGrid* firstRound) {
    SlotFullResult full;
    SimulateFullRoundInto(full, bet, gamePrice, purchasedBonusGame, firstRound);
    return full;
}

// The chain carries a balance of free spins. If the paid round wins 10 and no later round wins
// more, the rounds are played with 0, 10, 9, down to 1 free spins, 11 rounds in all; a round that
// itself wins 5 at a balance of 4 leaves 4 + 5 - 1 = 8.
void KVSlotController::SimulateFullRoundInto(SlotFullResult& full, std::int64_t bet, std::int64_t gamePrice,
                                             bool purchasedBonusGame, const SlotGrid* firstRound) {
    if (_directChain != nullptr) [[likely]]
        return _directChain(*this, full, bet, gamePrice, purchasedBonusGame, firstRound);
    // A controller that declared no direct chain has its rounds played through the virtual
    // PlayRound.
    RunChain(full, bet, gamePrice, purchasedBonusGame, firstRound,
             [this](std::int64_t roundBet, std::int64_t roundCost, std::int64_t freeSpins, const SlotGrid* draw) {
                 return PlayRound(roundBet, roundCost, freeSpins, draw);
             });
}

// FirstDraw must be filled before the call, since both searches read it; the sinks write straight
// into the result's lists.
void KVSlotController::FindHits(BaseSlotRoundResult& result) const {
    if (_services.hitChecker == nullptr) throw std::logic_error("the machine has no hit checker");
    auto lines = result.LineHitSink();
    _services.hitChecker->FindLineHits(result.FirstDraw, lines);
    auto scatters = result.ScatterHitSink();
    _services.hitChecker->FindScatterHits(result.FirstDraw, scatters);
}

void KVSlotController::OnRoundCompleted(const SlotFullResult& result) {
    // Released first: the bet text below depends on it, and the TryToSpin at the end would
    // otherwise be refused.
    _duringSpin = false;
    if (_autoSpinsLeft && *_autoSpinsLeft == 0) StopAutoSpins();
    const auto& thresholds = _services.config->WinEffectsThresholds();
    if (!thresholds.empty() && thresholds.front().threshold > 0) {
        // The first threshold decides what counts as a big win here. The division drops the
        // remainder: at a threshold of 20 and a stake of 100, a win of 1999 gives 19 and play goes
        // on, while 2000 gives 20 and stops it.
        if (_stakeOnLastSpinStart && *_stakeOnLastSpinStart != 0 &&
            result.WonCoins / *_stakeOnLastSpinStart >= thresholds.front().threshold && AutoPlayData &&
            AutoPlayData->StopOnBigWin)
            StopAutoSpins();
    } else {
        platform::Log::Exception(std::runtime_error("Bad Win Effects Thresholds configuration!"));
    }
    // If auto play was stopped above, AutoPlayData is already empty and this test fails.
    if ((result.HasBonusGame || result.HasFreeSpins) && AutoPlayData && AutoPlayData->StopOnBonusGameWin) StopAutoSpins();
    RefreshBetText();
    // Cleared only after the stops above, which therefore leave the button alone when free spins
    // were running; the mode is set once below.
    _duringFreeSpins = false;
    _lastWin = result.WonCoins;
    WithBoard([&](IKVSlotBoard& board) { board.ShowLastWin(result.WonCoins); });
    SetSpinButtonMode(_autoSpin ? SpinButtonMode::AUTO_SPINS : SpinButtonMode::NORMAL);
    // Kept last, because the next spin begins inside this call and must find the finished one
    // fully settled.
    if (_autoSpin) TryToSpin(nullptr);
}

// A count of 0 leaves the button in its free-spin mode until OnRoundCompleted sets the next one.
void KVSlotController::OnFreeSpinsCountUpdated(std::int64_t count) {
    if (count > 0) SetSpinButtonMode(SpinButtonMode::FREE_SPINS);
    WithBoard([&](IKVSlotBoard& board) { board.ShowFreeSpinsCount(count); });
}

// The mode is stored as well as shown, so a binder attaching a board later can read it from
// SpinButton.
void KVSlotController::SetSpinButtonMode(SpinButtonMode mode) {
    _spinButtonMode = mode;
    WithBoard([&](IKVSlotBoard& board) { board.SetSpinButtonMode(mode); });
}

void KVSlotController::SetFastAnimation() {
    if (_services.ui != nullptr) _services.ui->SetFastAnimation();
}

void KVSlotController::OnScreenTapped() {
    if (!_autoSpin && PlayingWithTheScreen()) TryToSpin(nullptr);
}

void KVSlotController::OnScreenDoubleTapped() {
    if (PlayingWithTheScreen()) SetFastAnimation();
}

// May be called while a spin is running: the TryToSpin at the end is then ignored, that spin is
// not counted, and OnRoundCompleted begins the series.
void KVSlotController::StartAutoSpins(const ::game::AutoPlayData& settings) {
    _autoSpin = true;
    AutoPlayData = settings;
    _autoSpinsLeft = settings.NumberOfSpins;
    if (!_duringFreeSpins) SetSpinButtonMode(SpinButtonMode::AUTO_SPINS);
    _autoPlayButtonText = settings.NumberOfSpins ? std::to_string(*settings.NumberOfSpins) : "\u221E";
    WithBoard([&](IKVSlotBoard& board) {
        board.RefreshBetButtons(_minAvailableStake, _maxAvailableStake, Bet);
        board.ShowAutoSpinsLeft(_autoPlayButtonText);
    });
    TryToSpin(nullptr);
}

// Ends the series, not the running spin, which still finishes through OnRoundCompleted. Calling it
// with auto play off does nothing, so callers need not check.
void KVSlotController::StopAutoSpins() {
    if (!_autoSpin) return;
    ResetTimeScale();
    _autoSpin = false;
    AutoPlayData.reset();
    _autoSpinsLeft = 0;
    _autoPlayButtonText.clear();
    WithBoard([](IKVSlotBoard& board) { board.HideAutoSpinsLeft(); });
    if (!_duringFreeSpins) SetSpinButtonMode(SpinButtonMode::NORMAL);
    WithBoard([&](IKVSlotBoard& board) { board.RefreshBetButtons(_minAvailableStake, _maxAvailableStake, Bet); });
}

void KVSlotController::OnSpinButtonClicked() {
    if (_duringFreeSpins) return;
    if (TutorialAvailable()) _services.tutorial->OnSpinStarted(Bet);
    if (_autoSpin)
        StopAutoSpins();
    else
        TryToSpin(nullptr);
}

void KVSlotController::OnSpinButtonLongPress() {
    if (_duringFreeSpins || _autoSpin || TutorialAvailable()) return;
    StartAutoSpins(::game::AutoPlayData{});
}

void KVSlotController::OnAutoPlayButtonClicked() {
    if (_autoSpin) StopAutoSpins();
}

void KVSlotController::OnAutoPlaySettingsSaved(const ::game::AutoPlayData& settings) {
    SaveSelectedAutoPLaySettings(settings);
    StartAutoSpins(settings);
}

// Gives nothing when there is no store, no key, an empty text or a text that cannot be read; the
// last case is logged rather than thrown, so a damaged setting does not stop the caller.
std::optional<AutoPlayData> KVSlotController::GetMemorizedAutoPlayData() const {
    if (_services.preferences == nullptr) return std::nullopt;
    const auto key = LastAutoPlaySettingsPrefsKey();
    if (!_services.preferences->HasKey(key)) return std::nullopt;
    const auto text = _services.preferences->GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return JsonSettings::Deserialize<::game::AutoPlayData>(text);
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return std::nullopt;
    }
}

void KVSlotController::SaveSelectedAutoPLaySettings(const ::game::AutoPlayData& settings) {
    if (_services.preferences == nullptr) return;
    _services.preferences->SetString(LastAutoPlaySettingsPrefsKey(), JsonSettings::Serialize(settings));
    _services.preferences->Save();
}

// An index outside the list is ignored, which is what lets BetUp and BetDown step past either end
// without a check of their own.
void KVSlotController::SetBet(std::int32_t betIndex) {
    if (betIndex < 0 || _services.ui == nullptr || betIndex >= static_cast<std::int32_t>(_betsList.size())) return;
    _currentBetIndex = betIndex;
    const std::int64_t bet = _betsList[static_cast<std::size_t>(betIndex)].value;
    // Runs before Bet is assigned, since Bet < bet compares the old bet with the new. Going from
    // 100 to 200 with a largest bet of 400 reports a progress of 0.5, increasing, not the maximum.
    if (bet != Bet)
        WithBoard([&](IKVSlotBoard& board) {
            board.UpdateCompassDropChance(CompassProgress(bet), Bet < bet, bet == _maxAvailableStake, false);
        });
    Bet = bet;
    RefreshBetText();
    OnBetChanged();
}

// The zero case covers the time before any bets are loaded, when the division would have no valid
// divisor.
float KVSlotController::CompassProgress(std::int64_t bet) const {
    return _maxAvailableStake > 0 ? static_cast<float>(bet) / static_cast<float>(_maxAvailableStake) : 0.0f;
}

void KVSlotController::RefreshBetText() {
    _betText = BetNotation(Bet);
    // When the bet is changed during a spin, the running spin's stake follows the new bet in
    // parentheses, until OnRoundCompleted refreshes the text with the lock released.
    if (_duringSpin && _stakeOnLastSpinStart && *_stakeOnLastSpinStart != Bet)
        _betText += " (" + BetNotation(*_stakeOnLastSpinStart) + ")";
    WithBoard([&](IKVSlotBoard& board) { board.ShowBet(_betText, _minAvailableStake, _maxAvailableStake, Bet); });
}

void KVSlotController::OnDecreaseButtonLongPress() {
    SetBet(0);
    WithBoard([&](IKVSlotBoard& board) { board.RefreshDecreaseBetButton(_minAvailableStake, _maxAvailableStake, Bet); });
}

void KVSlotController::OnIncreaseButtonLongPress() {
    SetMaxAvailableStake();
    WithBoard([&](IKVSlotBoard& board) { board.RefreshIncreaseBetButton(_minAvailableStake, _maxAvailableStake, Bet); });
}

void KVSlotController::SetMaxAvailableStake() {
    if (_betsList.empty()) return;
    auto index = static_cast<std::int32_t>(_betsList.size()) - 1;
    const std::int64_t coins = PlayerCoins();
    // Picks the largest bet the coins cover: with bets 10, 50 and 100 and 70 coins, the first bet
    // above is at index 2, so index 1 (50) is taken. The scan needs no bounds check because the
    // coins are below the last bet. Coins outside this range leave the top bet chosen.
    if (_minAvailableStake <= coins && coins < _maxAvailableStake) {
        std::int32_t firstAbove = 0;
        while (_betsList[static_cast<std::size_t>(firstAbove)].value <= coins) ++firstAbove;
        index = firstAbove - 1;
    }
    // A second long press, with the affordable bet already set, moves on to the top bet even if
    // the coins do not cover it.
    if (index == _currentBetIndex) index = static_cast<std::int32_t>(_betsList.size()) - 1;
    SetBet(index);
}

void KVSlotController::OnLevelChanged(std::int32_t level) {
    _betsList = _services.globalSlotsData->GetAvailableBets(level);
    platform::Log::Info("[KvSlotSpinsController]: betsListCount:" + std::to_string(_betsList.size()));
    if (_betsList.empty()) {
        platform::Log::Exception(std::runtime_error("[KvSlotSpinsController]: BetsList is Null!!! betsListCount: "));
        return;
    }
    // With the same top bet, neither the increase button's limit nor the compass ratio changes.
    if (_betsList.back().value == _maxAvailableStake) return;
    _maxAvailableStake = _betsList.back().value;
    WithBoard([&](IKVSlotBoard& board) {
        board.RefreshIncreaseBetButton(_minAvailableStake, _maxAvailableStake, Bet);
        if (board.CompassDropChanceVisible())
            board.UpdateCompassDropChance(CompassProgress(Bet), false, Bet == _maxAvailableStake, true);
        else
            board.SetCompassDropChance(CompassProgress(Bet));
    });
}

void KVSlotController::OnBonusGamePurchasePackageSelected(std::size_t packageIndex) {
    if (_duringSpin) {
        _services.dialogs->ShowSimpleInformationDialog(I18n::Get("BONUS_GAME_NOT_AVAILABLE_DURING_SPIN"));
        return;
    }
    const auto& package = _services.config->BonusGamePurchasePackages().at(packageIndex);
    const std::int64_t cost = CheckedMul(Bet, package.betMultiplier);
    if (PlayerCoins() < cost) {
        _services.dialogs->ShowSimpleInformationDialog(I18n::Get("NOT_ENOUGH_COINS_TO_PURCHASE_BONUS_GAME"));
        return;
    }
    // The purchase lives on this stack frame, so the pointer given to the UI is valid only until
    // TryToSpin returns; a routine that runs longer has to copy what it needs.
    BonusGamePurchase purchase{cost, BonusGameSymbolsDraw(package.tier)};
    TryToSpin(&purchase);
}

// A machine that sells bonus games must override this: the base form throws in either case, and
// the configuration only selects the message. The throw comes before the spin lock is taken.
SlotGrid KVSlotController::BonusGameSymbolsDraw(BonusGameTier) {
    if (_services.config->BonusGamePurchaseAvailable())
        throw std::logic_error("You should to override BonusGameSymbolsDraw method!");
    throw std::logic_error("Bonus game purchase is disabled in configuration! You should not use that method!");
}

// A player already marked bankrupt goes straight to the store; others wait behind the loading
// screen for the first-bankruptcy offer.
void KVSlotController::ShowOffer() {
    if (_duringSpin) return;
    const auto& user = GameData::User();
    if (user && user->misc && user->misc->wasBankrupt) {
        _services.store->OpenStoreWindow();
        return;
    }
    _services.dialogs->ShowDimmingLoadingScreen();
    LoadOffer(1);
}

void KVSlotController::LoadOffer(int attempt) {
    _services.store->LoadFirstBankruptcyOffer(
        [this](std::shared_ptr<const BankruptcyOfferResponse> offer) {
            _services.dialogs->HideLoadingScreen();
            _services.store->OpenFirstBankruptcyWindow(std::move(offer));
        },
        [this, attempt](std::optional<int> status) {
            // Status 400 goes to the store at once. Other failures, including those without a
            // status, retry: attempts 1 and 2 each schedule another load, and a failed attempt 3
            // opens the store. The loading screen stays up between attempts.
            if ((status && *status == 400) || attempt >= MaxOfferAttempts) {
                _services.dialogs->HideLoadingScreen();
                _services.store->OpenStoreWindow();
                return;
            }
            // Kept in a member so that the destructor can cancel a waiting retry.
            _offerRetry = platform::Engine::Current().timers().Schedule(OfferRetrySeconds,
                                                                        [this, attempt] { LoadOffer(attempt + 1); });
        });
}

}  // namespace game
