/*
 * Runs one table from socket events and button taps. Awake wires the service's observables to
 * handlers and Start connects only afterwards, so the first events find their listeners. Round and
 * result events set _targetRoundEndTime, from which Update derives the seconds left that gate the
 * betting controls. Stake rows change the composed total in BetsData::CurrentBet, PlaceCurrentBet
 * sends only its difference to the own entry, and a later list with that entry unlocks the next
 * raise. An experience update is held until ShowWinnerLater applies it after the reel, or
 * OnDestroy does if the screen goes first.
 */
#include "bets/betting/BetsController.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "bets/betting/BetsData.h"
#include "bets/common/ReturnToLobby.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/tween/Tweens.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/HeaderBackAction.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Unit;
using UserState = BetsTableService::UserState;

namespace {

// In milliseconds, the unit of RoundState::timeLeft, so the two can be added directly to form a
// deadline.
std::int64_t Now() { return platform::Engine::Current().Service<platform::Device>().UtcNowMillis(); }

// Points into GameData's user, so fetch it anew for each use; null when there is no user or the
// user has no profile.
UserProfile* Profile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

std::int64_t CurrentUserId() {
    const auto& user = GameData::User();
    return user ? user->id : 0;
}

// The old values are saved before each SetValue; saved afterwards, they would equal the new ones.
// Without a profile nothing is written.
void SetBalances(std::int64_t coins, std::int64_t tokens) {
    auto* profile = Profile();
    if (!profile) return;
    profile->coinsOldVal = profile->coins.Value();
    profile->coins.SetValue(coins);
    profile->tokensOldVal = profile->tokens.Value();
    profile->tokens.SetValue(tokens);
}

void InformationDialog(const std::string& message) {
    DialogBuilder(I18n::Get("INFORMATION"), message, true).Simple([] {}, "").Show();
}

}  // namespace

// The function-local static is built on first use and returned by reference, so a caller can
// assign the listener before any table exists.
std::function<void()>& BetsController::UserStartedPlaying() {
    static std::function<void()> listener;
    return listener;
}

// BetsData::TableId must be set before this component wakes, since the service takes it here. The
// handlers capture this, and AddTo ties each subscription to the component.
void BetsController::Awake() {
    _betsTableService = std::make_unique<BetsTableService>(BetsData::TableId);
    auto& service = *_betsTableService;
    service.OnUserStateChangedObservable().Subscribe([this](UserState s) { OnUserStateChanged(s); }).AddTo(*this);
    service.OnBetsListChangedObservable().Subscribe([this](std::vector<Bet> b) { OnBetsListStateChanged(std::move(b)); }).AddTo(*this);
    service.OnRoundStateObservable().Subscribe([this](const RoundState& r) { OnRoundStateChanged(r); }).AddTo(*this);
    service.OnResultStateObservable().Subscribe([this](const RoundWinner& w) { OnResultStateChanged(w); }).AddTo(*this);
    service.OnKickedObservable().Subscribe([this](const std::string&) { OnKicked(); }).AddTo(*this);
    service.OnConnectedObservable().Subscribe([](bool) { LoadingScreenManager::HideLoadingScreen(); }).AddTo(*this);
    service.OnBetExperienceUpdate().Subscribe([this](const BetExperienceUpdate& u) { OnExperienceUpdated(u); }).AddTo(*this);
    service.OnDisconnectedObservable().Subscribe([this](std::int32_t) { OnDisconnected(); }).AddTo(*this);
}

void BetsController::Start() {
    for (int i = 0; i < kBetRows && betRowTemplate; ++i) {
        // A table with fewer stakes than rows gets 0 for the rest, and a tap on such a row adds
        // nothing. With stakes 10, 50 and 100, the fourth row has value 0.
        const auto value = static_cast<std::size_t>(i) < BetsData::AvailableBetButtonValues.size()
                               ? BetsData::AvailableBetButtonValues[static_cast<std::size_t>(i)]
                               : 0;
        auto row = betRowTemplate.Instantiate(betRowsContainer);
        row->Init(value, [this, value] { UpdateCurrentBet(value); }, [this, value] { UpdateCurrentBet(-value); });
        _betRows.push_back(row);
    }
    // The ranking rows are created once, hidden, and reused by every list; OnBetsListStateChanged
    // fills them by index, so bets past kRankingRows have no row.
    _playersPayments.reserve(kRankingRows);
    for (int i = 0; i < kRankingRows && paymentTemplate; ++i) {
        auto row = paymentTemplate.Instantiate(rankingContainer);
        row->gameObject().SetActive(false);
        _playersPayments.push_back(row);
    }
    _betsTableService->Connect();
    if (placeBetButton) placeBetButton->onClick().Subscribe([this](Unit) { PlaceCurrentBet(); }).AddTo(*this);
    if (maxStakeButton) {
        maxStakeButton->onClick().Subscribe([this](Unit) { SetMaxBetValue(); }).AddTo(*this);
        maxStakeButton->gameObject().SetActive(BetsData::MaxBet.has_value());
    }
    if (winnerAvatarButton)
        winnerAvatarButton->onClick()
            .Subscribe([this](Unit) {
                if (_roundWinner && WindowsSpawner::instanceExists())
                    WindowsSpawner::instance()->PlayerProfile(_roundWinner->userId);
            })
            .AddTo(*this);
    if (infoButton)
        infoButton->onClick()
            .Subscribe([](Unit) {
                if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->BetsInfo();
            })
            .AddTo(*this);
    // The listener is empty until someone sets it, and calling an empty std::function throws.
    if (auto& listener = UserStartedPlaying()) listener();
    if (auto* header = HeaderBackAction::Find()) {
        // The header holds a Ref instead of this, so a back tap that comes after the controller is
        // gone does nothing.
        header->OverrideBackAction([self = RefAs<BetsController>()] {
            if (self) self->OnBackButtonClicked();
        });
        header->SetHomeActionButtonSprite();
    }
    ReloadTranslations();
    UpdateBetTexts();
}

// Returns a copy, so the result stays valid when _betsList is sorted or replaced.
std::optional<Bet> BetsController::OwnEntry() const {
    const auto id = CurrentUserId();
    for (const auto& bet : _betsList)
        if (bet.user.id == id) return bet;
    return std::nullopt;
}

std::int64_t BetsController::Available() const {
    return BetsData::UserResources ? BetsData::UserResources->GetAvailableResources() : 0;
}

// With a bet already in the pot the total must differ from it; without one, any total other than 0
// will do. Because the seconds are truncated, betting closes at 2999 ms left, which counts as 2.
bool BetsController::PlaceBetInteractable() const {
    if (BetsData::TimeLeftInSeconds < 3) return false;
    return BetsData::PlayerBet ? BetsData::PlayerBet->betValue != BetsData::CurrentBetValue() : BetsData::CurrentBetValue() != 0;
}

void BetsController::Update() {
    // Truncated toward zero, as the server counts whole seconds.
    BetsData::TimeLeftInSeconds = (_targetRoundEndTime - Now()) / 1000;
    // Before the first round state and after a result the target is 0, so the difference is far
    // below zero; the text shows 0 and both buttons are disabled.
    if (timeText) timeText->SetText(BetsData::TimeLeftInSeconds <= 0 ? "0" : std::to_string(BetsData::TimeLeftInSeconds));
    const auto current = BetsData::CurrentBetValue();
    const auto available = Available();
    if (maxStakeButton)
        maxStakeButton->SetInteractable(BetsData::TimeLeftInSeconds >= 3 && !(BetsData::MaxBet && current == *BetsData::MaxBet) &&
                                        available != 0 && current - BetsData::PlayerBetValue() < available);
    if (placeBetButton) placeBetButton->SetInteractable(PlaceBetInteractable());
}

// Here value is a signed step from a stake row, while CurrentBet is the total including the bet
// already in the pot. Only the part above that bet has to be covered: with 100 in the pot, 150
// composed and a step of 50, the player needs 200 - 100 = 100 available, otherwise the tap is
// ignored.
void BetsController::UpdateCurrentBet(std::int64_t value) {
    const auto own = OwnEntry();
    const auto current = BetsData::CurrentBetValue();
    if (Available() < value + current - (own ? own->betValue : 0)) return;
    if (own) {
        // A bet in the pot cannot be lowered, so the total stops there: with 100 in the pot and
        // 120 composed, a step of -50 gives 100, not 70.
        if (value + current < own->betValue) {
            BetsData::CurrentBet.SetValue(own->betValue);
            UpdateBetTexts();
            return;
        }
        if (BetsData::MaxBet && value + current > *BetsData::MaxBet) {
            BetsData::CurrentBet.SetValue(*BetsData::MaxBet);
            UpdateBetTexts();
            return;
        }
    }
    // A table without a cap uses the largest 64-bit value, which leaves only the floor of 0 in
    // effect.
    const auto max = BetsData::MaxBet.value_or(std::numeric_limits<std::int64_t>::max());
    BetsData::CurrentBet.SetValue(std::min(std::max<std::int64_t>(value + current, 0), max));
    UpdateBetTexts();
}

void BetsController::SetMaxBetValue() {
    if (!BetsData::MaxBet || BetsData::CurrentBetValue() == *BetsData::MaxBet || BetsData::TimeLeftInSeconds < 5) return;
    const auto own = BetsData::PlayerBetValue();
    // The own bet is taken out before comparing with the balance and added back after. With a cap
    // of 1000, 200 in the pot and 500 available, min(800, 500) + 200 gives 700.
    BetsData::CurrentBet.SetValue(std::min(*BetsData::MaxBet - own, Available()) + own);
    UpdateBetTexts();
}

// Sends the raise, not the total: with 100 in the pot and 250 composed, 150 goes to the server and
// leaves the local resources. _isPlacingBet then blocks further sends, so a second tap before the
// list arrives cannot send the same raise twice.
void BetsController::PlaceCurrentBet() {
    const auto current = BetsData::CurrentBetValue();
    if (current == 0 || !PlaceBetInteractable() || _isPlacingBet || !BetsData::UserResources) return;
    const auto own = OwnEntry();
    const auto raise = current - (own ? own->betValue : 0);
    if (own && (raise == 0 || Available() < raise)) return;
    _betsTableService->PlaceBet(raise);
    BetsData::UserResources->RemoveBettingResources(raise);
    _isPlacingBet = true;
}

void BetsController::UpdateBetTexts() {
    if (ownBetText) ownBetText->SetText(EngineeringNotation::Convert(static_cast<double>(BetsData::PlayerBetValue()), 4));
    if (newBetText) newBetText->SetText(EngineeringNotation::Convert(static_cast<double>(BetsData::CurrentBetValue()), 4));
}

void BetsController::AnimateBars(float fill) {
    for (auto& bar : {leftChanceBar, rightChanceBar}) {
        if (!bar) continue;
        // The lambdas run after this method has returned, so they hold the Ref by value and test
        // it again on each call.
        platform::Tweens::To<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                    [bar](const float& v) {
                                        if (bar) bar->SetFillAmount(v);
                                    },
                                    fill, 0.5)
            .SetTarget(bar->gameObject());
    }
}

void BetsController::OnUserStateChanged(UserState state) {
    switch (state) {
        case UserState::INACTIVE:
            InformationDialog(I18n::Get("INACTIVITY_WARNING"));
            if (queueView) queueView->SetActive(false);
            return;
        case UserState::ACTIVE:
            if (queueView) queueView->SetActive(false);
            return;
        case UserState::IN_QUEUE:
            if (queueView) queueView->SetActive(true);
            return;
    }
}

void BetsController::OnBetsListStateChanged(std::vector<Bet> bets) {
    // Must be read before PlayerBet is overwritten below; it is how a list that dropped the
    // player's bet is recognised.
    const bool hadOwn = BetsData::PlayerBet.has_value();
    _betsList = std::move(bets);
    BetsData::PlayerBet = OwnEntry();
    UpdateBetTexts();
    // Every list carries new records: one with the player's bet, or one that dropped it, answers a raise.
    if (BetsData::PlayerBet || hadOwn) _isPlacingBet = false;
    _totalReward = std::accumulate(_betsList.begin(), _betsList.end(), std::int64_t{0},
                                   [](std::int64_t sum, const Bet& bet) { return sum + bet.betValue; });
    if (potText) potText->SetText(EngineeringNotation::Convert(static_cast<double>(_totalReward), 4));
    if (BetsData::PlayerBet) AnimateBars(Share(BetsData::PlayerBet->betValue, _totalReward));
    // On the first list the composed total starts from a bet already in the pot, so a player who
    // returns with 300 there raises from 300. Later lists leave CurrentBet alone, or they would
    // wipe out what is being composed.
    if (_isFirstBetsListChange && BetsData::PlayerBet) {
        BetsData::CurrentBet.SetValue(BetsData::PlayerBet->betValue);
        UpdateBetTexts();
    }
    _isFirstBetsListChange = false;
    // The sort is stable, so equal bets keep the order of the incoming list and do not swap rows
    // between updates.
    std::stable_sort(_betsList.begin(), _betsList.end(), [](const Bet& a, const Bet& b) { return a.betValue > b.betValue; });
    const auto id = CurrentUserId();
    std::int32_t place = 1;
    for (std::size_t i = 0; i < _playersPayments.size(); ++i) {
        auto& row = _playersPayments[i];
        row->Clear();
        if (i >= _betsList.size()) continue;
        const auto& bet = _betsList[i];
        if (bet.user.id == id && currentUser) currentUser->UpdateCurrentUser(bet.betValue, _totalReward);
        // Equal bets share a place and the next lower bet takes the following number: 500, 300,
        // 300, 100 rank 1, 2, 2, 3.
        if (i > 0 && bet.betValue != _betsList[i - 1].betValue) ++place;
        row->gameObject().SetActive(true);
        row->UpdateUI(place, bet, _totalReward);
    }
}

void BetsController::OnRoundStateChanged(const RoundState& state) {
    if (winnerPanel) winnerPanel->SetActive(false);
    // The time left is turned into a deadline on the device's clock, so Update can count down
    // without further messages; 30000 ms starts the display at about 30.
    _targetRoundEndTime = Now() + state.timeLeft;
    BetsData::CurrentBet.SetValue(0);
    UpdateBetTexts();
    if (reel) reel->ResetReel();
    AnimateBars(0);
    if (currentUser) currentUser->ResetCurrentUser();
}

void BetsController::OnResultStateChanged(const RoundWinner& winner) {
    // A target of 0 ends betting at once, since the next Update computes a negative time left.
    _targetRoundEndTime = 0;
    _roundWinner = winner;
    // With nobody drawn there is no reel or winner panel, so the balances are applied immediately
    // instead of after kReelSeconds.
    if (winner.betsCount <= 1) {
        if (winner.userId == CurrentUserId()) SetBalances(winner.userProfile.coins.Value(), winner.userProfile.tokens.Value());
        return;
    }
    if (reel) reel->StartAnimation(_betsList, winner, kReelSeconds);
    // The nick is a player's own text and goes into a rich-text label, so its markup is escaped
    // before it is joined to the caption.
    const auto nick = platform::EscapeRichText(winner.userProfile.nick.Value());
    if (winnerText) winnerText->SetText(I18n::Get("WINNER") + ": " + nick);
    if (winnerChanceText) winnerChanceText->SetText(I18n::Get("CHANCE") + ": " + PercentText(winner.chance));
    if (winnerStakeText)
        winnerStakeText->SetText(I18n::Get("STAKE") + ": " + EngineeringNotation::Convert(static_cast<double>(winner.betValue), 4));
    if (winnerAvatar)
        winnerAvatar->Bind(winner.userId, winner.userProfile.defaultProfilePictureId.Value(), winner.userProfile.frameId.Value(),
                           winner.userProfile.avatar);
    StartRoutine(ShowWinnerLater(winner));
}

// The winner is taken by value because the coroutine outlives the handler's reference. The
// experience update goes first, so for a winning player the balances in the result are the last
// ones written.
platform::Routine BetsController::ShowWinnerLater(RoundWinner winner) {
    co_await platform::WaitSeconds{kReelSeconds};
    UpdateUserByPendingExperienceData(true);
    if (winner.userId == CurrentUserId()) {
        SetBalances(winner.userProfile.coins.Value(), winner.userProfile.tokens.Value());
        for (auto& particles : winnerParticles)
            if (particles) particles->Play();
        SoundsExtensions::PlaySound(winningSound);
    }
    if (winnerPanel) winnerPanel->SetActive(true);
}

// Shows the balances without the level-up prize until the update is applied. With 1500 coins of
// which 200 are the prize, 1300 appear now and 1500 after the reel. A newer update replaces one
// still held.
void BetsController::OnExperienceUpdated(const BetExperienceUpdate& update) {
    _pendingExperienceUpdate = update;
    const auto prize = update.prizeResources.value_or(PrizeResources{});
    SetBalances(update.coins - prize.coins, update.tokens - prize.tokens);
}

void BetsController::UpdateUserByPendingExperienceData(bool withCelebration) {
    if (!_pendingExperienceUpdate) return;
    const auto& user = GameData::User();
    auto* profile = Profile();
    if (!profile) return;
    const auto update = *_pendingExperienceUpdate;
    // The comparison needs the profile's previous level, so the celebration comes before the level
    // is written below.
    if (withCelebration && update.level != profile->level.Value()) {
        if (!update.prizeResources) return;
        user->LastLevelUpReward = update.prizeResources;
        if (levelUpEffect)
            if (auto effect = levelUpEffect.Instantiate(levelUpContainer ? levelUpContainer : gameObject().ref())) effect->Init(update.level);
    }
    profile->points = update.points;
    profile->requiredPoints = update.requiredPoints;
    profile->pointsNorm.SetValue(update.pointsNorm);
    // The previous level is kept only when it really changes; otherwise oldLevel would be
    // overwritten with the current one.
    if (update.level != profile->level.Value()) profile->oldLevel = profile->level.Value();
    profile->level.SetValue(update.level);
    SetBalances(update.coins, update.tokens);
    _pendingExperienceUpdate.reset();
}

void BetsController::OnBackButtonClicked() {
    // The total includes a bet already in the pot, so the question can also appear when no raise
    // is being composed.
    if (BetsData::CurrentBetValue() <= 0) {
        BackToMenu();
        return;
    }
    auto self = RefAs<BetsController>();
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("LEAVE_BETS_MESSAGE"), true)
        .Alert([self] {
                   if (self) self->BackToMenu();
               },
               [] {}, I18n::Get("EXIT"), I18n::Get("KEEP_PLAYING"))
        .Show();
}

void BetsController::OnKicked() { BackToMenu(I18n::Get("INACTIVITY_KICK")); }

void BetsController::OnDisconnected() { BackToMenu(I18n::Get(kDisconnectedKey)); }

void BetsController::OnApplicationPause(bool paused) {
    if (paused) BackToMenu();
}

void BetsController::BackToMenu(const std::string& message) {
    // Only the first reason to leave counts: a kick followed by a closed socket shows the kick
    // message alone.
    if (_leaving) return;  // a close once the screen is leaving says nothing more
    _leaving = true;
    ReturnToLobby(message);
}

void BetsController::ReloadTranslations() {
    if (queueText) queueText->SetText(I18n::Get("PLAYER_IN_QUEUE"));
    if (tableFullText) tableFullText->SetText(I18n::Get("TABLE_BUSY"));
}

void BetsController::OnDestroy() {
    // Set before Disconnect, so a close reported by our own disconnect does not start another
    // return to the lobby.
    _leaving = true;
    // Leaving before the reel ends would lose the held update, so it is applied here without the
    // level-up effect.
    UpdateUserByPendingExperienceData(false);
    if (_betsTableService) _betsTableService->Disconnect();
    // The header goes with the scene; it is not looked for while the scene is torn down.
    BetsData::Reset();
}

}  // namespace game
