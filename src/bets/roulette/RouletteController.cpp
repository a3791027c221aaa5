/*
 * Runs one mini-roulette table between the player's drag gestures and the RouletteService socket.
 * Start builds the token tray, subscribes to the footer, the profile balances and the service, and
 * connects last. A drag makes a copy of a tray token, and a drop turns that copy into a single bet
 * request that blocks further drags until its validation arrives. Betting stages, bet lists and
 * results each recompute _currentBet from the server's list, then refresh the tokens and the text
 * from it. Profile updates that arrive from the service are parked until the wheel stops.
 */
#include "bets/roulette/RouletteController.h"

#include <string>

#include "bets/common/ReturnToLobby.h"
#include "bets/common/RouletteData.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Unit;

namespace {

// Null while there is no signed-in user or no profile, so callers test it before use. The pointer
// is into the user's own profile and is not owned here.
UserProfile* Profile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

// The amount passes through a double, which holds whole numbers exactly up to 2^53, about
// 9.007e15.
std::string Amount(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value), 4); }

void PlaceAt(const platform::Ref<RouletteToken>& token, platform::Vector2 point, float depth) {
    if (!token) return;
    if (auto rect = token->gameObject().GetComponent<platform::RectTransform>()) rect->SetPosition({point.x, point.y, depth});
}

}  // namespace

const std::optional<std::int64_t>& RouletteController::MaxBet() { return RouletteData::maxBet; }

const std::vector<std::int64_t>& RouletteController::AvailableStakes() { return RouletteData::availableStakes; }

// The interface's canvases have no camera: a screen point is its world point.
platform::Vector2 RouletteController::CurrentMousePos() { return platform::Input::pointerPosition(); }

// The service exists from Awake on, because Start dereferences it without a check. The table id is
// read once, here.
void RouletteController::Awake() { _rouletteService = std::make_unique<RouletteService>(RouletteData::tableId); }

void RouletteController::Start() {
    std::int32_t index = 0;
    for (const auto value : RouletteData::availableStakes) {
        // Without a template there is no tray, but the rest of Start still runs, so the table can
        // connect and show rounds.
        if (!tokenTemplate) break;
        auto token = tokenTemplate.Instantiate(tokensContainer ? tokensContainer : gameObject().ref());
        token->gameObject().SetName("Token_" + std::to_string(value));
        token->Init(value, index++);
        token->OnStartDrag().Subscribe([this, token](Unit) { StartTokenDrag(token); }).AddTo(*this);
        token->OnEndDrag().Subscribe([this](Unit) { EndTokenDrag(); }).AddTo(*this);
        _rouletteTokens.push_back(token);
    }
    if (roulette) roulette->InitializeRouletteNumbers();
    UpdateTokensState();
    if (footer) {
        // Entering counts only while a token is held: a bare pointer passing over an area leaves
        // the flag false.
        footer->OnEnterDropArea().Subscribe([this](Unit) { _isTokenOnDropArea = static_cast<bool>(_selectedToken); }).AddTo(*this);
        footer->OnLeaveDropArea().Subscribe([this](Unit) { _isTokenOnDropArea = false; }).AddTo(*this);
        footer->OnTokenAddedToDropArea().Subscribe([this](Unit) { OnTokenAdded(); }).AddTo(*this);
    }
    if (auto* profile = Profile()) {
        // Either balance can change the outcome, since the tokens are checked against the
        // resources available for betting.
        profile->coins.Subscribe([this](std::int64_t) { UpdateTokensState(); }).AddTo(*this);
        profile->tokens.Subscribe([this](std::int64_t) { UpdateTokensState(); }).AddTo(*this);
    }
    if (goldGameController && roulette) goldGameController->SetGreenNumberItem(roulette->GreenNumberItem());
    auto& service = *_rouletteService;
    service.OnResults().Subscribe([this](const MiniRouletteResultResponse& r) { OnResults(r); }).AddTo(*this);
    service.OnBetsListChanged().Subscribe([this](const MiniRouletteBetsList& l) { OnBetsListChanged(l); }).AddTo(*this);
    service.OnRoundStateChanged().Subscribe([this](const MiniRouletteStateResponse& s) { OnRoundStateChanged(s); }).AddTo(*this);
    service.OnDisconnectedObservable().Subscribe([this](std::int32_t) { Leave(I18n::Get("INACTIVITY_KICK")); }).AddTo(*this);
    service.OnConnectedObservable().Subscribe([](bool) { LoadingScreenManager::HideLoadingScreen(); }).AddTo(*this);
    service.OnBetValidation().Subscribe([this](const MiniRouletteBetValidationResponse& v) { ValidateBet(v); }).AddTo(*this);
    // Only stored: a later update replaces an earlier one, and OnRouletteAnimationCompleted
    // applies the last.
    service.OnUserUpdate().Subscribe([this](const UserProfile& p) { _pendingProfileUpdate = p; }).AddTo(*this);
    // Connecting comes after the subscriptions, so no message of the socket finds its handler
    // missing.
    service.Connect();
    if (infoButton)
        infoButton->onClick()
            .Subscribe([](Unit) {
                if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->RouletteInfo();
            })
            .AddTo(*this);
    UpdateBetText();
    if (lastWinText) lastWinText->SetText("0");
}

// The held copy follows the pointer from here, frame by frame, at depth 100.
void RouletteController::Update() {
    if (_selectedToken) PlaceAt(_selectedToken, CurrentMousePos(), 100);
}

void RouletteController::UpdateTokensState() {
    const auto available = RouletteData::UserResources ? RouletteData::UserResources->GetAvailableResources() : 0;
    for (auto& token : _rouletteTokens) {
        if (!token) continue;
        // Both limits are inclusive. With a max bet of 1000 and 900 already staked, a 100 token
        // stays enabled (1000 >= 1000) and a 500 token does not (1000 < 1400). No max bet means
        // only the balance counts, and without UserResources the balance is 0.
        const bool enabled = available >= token->Bet && (!RouletteData::maxBet || *RouletteData::maxBet >= _currentBet + token->Bet);
        token->IsEnabled(enabled);
    }
}

void RouletteController::SetAllTokensState(bool enabled) {
    for (auto& token : _rouletteTokens)
        if (token) token->IsEnabled(enabled);
}

std::int64_t RouletteController::GetSumOfAllUserBets(const MiniRouletteBetsList& list) {
    return list.GetSumOfUserBetsByBetType(MiniRouletteBetType::GREEN) + list.GetSumOfUserBetsByBetType(MiniRouletteBetType::RED) +
           list.GetSumOfUserBetsByBetType(MiniRouletteBetType::BLACK);
}

void RouletteController::UpdateBetText() {
    if (betText) betText->SetText(Amount(_currentBet));
}

// Refuses a drag from a disabled token, while a bet awaits its answer, or while another copy is
// held. The tray token stays in place; what moves is a new instance with the same value.
void RouletteController::StartTokenDrag(const platform::Ref<RouletteToken>& token) {
    if (!token || !token->IsTokenEnabled || _duringBetValidation || _selectedToken || !tokenTemplate) return;
    SoundsExtensions::PlaySound(tokenDragSound);
    auto copy = tokenTemplate.Instantiate(draggedTokenContainer ? draggedTokenContainer : gameObject().ref());
    copy->gameObject().SetName("DraggedToken");
    if (auto rect = copy->gameObject().GetComponent<platform::RectTransform>()) {
        // The copy grows to 1.1 times its size in 0.2 seconds. A quick drop can destroy it before
        // that, so both callbacks test rect each time.
        platform::Tweens::To<platform::Vector3>([rect] { return rect ? rect->localScale() : platform::Vector3::one(); },
                                                [rect](const platform::Vector3& v) {
                                                    if (rect) rect->SetLocalScale(v);
                                                },
                                                {1.1f, 1.1f, 1.1f}, 0.2)
            .SetTarget(copy->gameObject());
    }
    copy->Init(token->Bet, std::nullopt);
    PlaceAt(copy, CurrentMousePos(), 0);
    // The copy sits right under the pointer, so it must not catch the raycasts meant for the drop
    // areas.
    copy->DisableRaycast();
    _selectedToken = copy;
}

void RouletteController::EndTokenDrag() {
    if (!_selectedToken) return;
    SoundsExtensions::PlaySound(tokenDropSound);
    // The balance is read again at the drop, as it may have changed since the drag began.
    const auto available = RouletteData::UserResources ? RouletteData::UserResources->GetAvailableResources() : 0;
    if (_isTokenOnDropArea && footer && available >= _selectedToken->Bet) {
        const auto at = CurrentMousePos();
        footer->AddTokenSelectedToDropArea(*_selectedToken, {at.x, at.y, 0});
        // OnTokenAdded destroys and clears the copy when the footer reports the token as added;
        // going on would then use an empty reference. A drop that was not taken falls through and
        // is destroyed below.
        if (!_selectedToken) return;  // the bet step took it
    }
    platform::GameObject::Destroy(_selectedToken->gameObject().ref());
    _selectedToken = {};
}

void RouletteController::OnTokenAdded() {
    if (!_selectedToken) return;
    // The value is copied first, because the token is destroyed at the end of this method.
    const auto bet = _selectedToken->Bet;
    // The stake leaves the local balance before the server answers. If the bet is refused,
    // ValidateBet overwrites both balances with the server's.
    if (RouletteData::UserResources) RouletteData::UserResources->RemoveBettingResources(bet);
    if (footer && footer->LastSelectedDropArea()) PlaceCurrentBet(bet, footer->LastSelectedDropArea()->Type());
    platform::GameObject::Destroy(_selectedToken->gameObject().ref());
    _selectedToken = {};
}

void RouletteController::PlaceCurrentBet(std::int64_t bet, MiniRouletteBetType type) {
    // The flag is raised before the request goes out, so an answer that came at once would still
    // find it set and clear it.
    _duringBetValidation = true;
    _rouletteService->PlaceBet(bet, type);
}

void RouletteController::ValidateBet(const MiniRouletteBetValidationResponse& validation) {
    if (!validation.success) {
        // One bet is in flight at a time, so the last token of the last selected area is the
        // refused one.
        if (footer && footer->LastSelectedDropArea()) footer->LastSelectedDropArea()->RemoveLastToken();
        if (auto* profile = Profile()) {
            profile->coins.SetValue(validation.coins);
            profile->tokens.SetValue(validation.tokens);
        }
    }
    // Cleared on success and refusal alike; until then StartTokenDrag ignores new drags.
    _duringBetValidation = false;
}

// Compares the new stage with _previousRound, which is therefore replaced only at the end. On the
// first stage there is none, so nothing is cleared and no gold game is stopped. A repeated stage
// of the same round keeps the tokens on the areas.
void RouletteController::OnRoundStateChanged(const MiniRouletteStateResponse& state) {
    if (_previousRound && _previousRound->roundId != state.roundId && footer) footer->RemoveAllTokens();
    if (goldGameController) {
        if (state.goldenRound)
            goldGameController->StartGoldGame(_previousRound);
        else if (_previousRound && _previousRound->goldenRound)
            goldGameController->StopGoldGame();
    }
    const auto end = state.stateTime.roundStarted + state.stateTime.roundDuration;
    // Start plus duration gives the end in milliseconds: 1,000,000 + 15,000 = 1,015,000. A stage
    // received after its own end starts no countdown.
    if (end > AbsoluteTime::GetUTCTimeMillis() && roulette) roulette->StartTimer(DateTimeUtil::FromUnixTime(end));
    if (historyBoard) historyBoard->UpdateHistory(state.roundsHistoryMiniRoulette);
    _currentBet = GetSumOfAllUserBets(state.betsList);
    UpdateTokensState();
    UpdateBetText();
    if (scoreTable) scoreTable->UpdatePayments(state.betsList);
    _previousRound = state;
}

void RouletteController::OnBetsListChanged(const MiniRouletteBetsList& list) {
    if (footer) footer->SetBetValuesForDropAreas(list);
    if (scoreTable) scoreTable->UpdatePayments(list);
    // _currentBet is set before UpdateTokensState, which checks each token against it.
    _currentBet = GetSumOfAllUserBets(list);
    UpdateTokensState();
    UpdateBetText();
}

void RouletteController::OnResults(const MiniRouletteResultResponse& results) {
    _currentBet = GetSumOfAllUserBets(results.betsList);
    UpdateTokensState();
    UpdateBetText();
    if (historyBoard) historyBoard->UpdateHistory(results.roundsHistoryMiniRoulette);
    if (scoreTable) scoreTable->UpdatePayments(results.betsList);
    // Tokens go off before the spin: a spin that is over at once brings them back with its balances.
    SetAllTokensState(false);
    // Without a wheel the round completes at once, so the effect, the reward and the parked
    // profile are still handled.
    if (!roulette) return OnRouletteAnimationCompleted(results);
    roulette->StartAnimation(results.drawnNumber, kSpinSeconds, results.stateTime.roundStarted, results.stateTime.roundDuration,
                             [self = RefAs<RouletteController>(), results] {
                                 if (self) self->OnRouletteAnimationCompleted(results);
                             });
}

void RouletteController::OnRouletteAnimationCompleted(const MiniRouletteResultResponse& results) {
    ShowRoundResultsEffect(results);
    ShowReward(results);
    if (_pendingProfileUpdate) {
        const auto& user = GameData::User();
        if (user) user->UpdateUserProfile(*_pendingProfileUpdate, true);
        // Cleared even when there is no user to update, so an old profile never lands after a
        // later spin.
        _pendingProfileUpdate.reset();
    }
}

void RouletteController::PlayEffect(const char* name, const platform::Template<MiniRouletteEffectAnimation>& effect,
                                    const platform::AudioClipPtr& sound) {
    _lastEffect = name;
    SoundsExtensions::PlaySound(sound);
    if (effectsRoot) effectsRoot->StartAnimation(effect);
}

void RouletteController::ShowRoundResultsEffect(const MiniRouletteResultResponse& results) {
    // A round without a stake plays no effect and leaves the winning streak as it was.
    if (GetSumOfAllUserBets(results.betsList) <= 0) return;
    // Only the stake on the drawn colour decides: 100 on red and 50 on green is a win when red
    // comes, and a loss that ends the streak when black comes.
    if (results.betsList.GetSumOfUserBetsByBetType(results.result) <= 0) {
        _wonRoundsInRow = 0;
        return PlayEffect("lose", loseEffect, loseSound);
    }
    // The count before this win: 4 marks the fifth win in a row and 9 the tenth. A win on 0 counts
    // too but plays its own effect, so a fifth win on 0 shows no five-win effect, and the sixth is
    // an ordinary win.
    const auto before = _wonRoundsInRow++;
    if (results.drawnNumber == 0) return PlayEffect(results.goldenRound ? "gold win" : "green win", results.goldenRound ? goldWinEffect : greenWinEffect, winSound);
    if (before == 9) return PlayEffect("endless win", endlessWinEffect, tenInRowSound);
    if (before == 4) return PlayEffect("five wins", fiveWinsEffect, fiveInRowSound);
    PlayEffect("win", winEffect, winSound);
}

void RouletteController::ShowReward(const MiniRouletteResultResponse& results) {
    // The stake on the drawn colour times the multiplier: 200 at 2 shows 400. A lost round or one
    // without a stake shows 0.
    if (lastWinText) lastWinText->SetText(Amount(results.betsList.GetSumOfUserBetsByBetType(results.result) * results.multiplier));
}

void RouletteController::Leave(const std::string& message) {
    // The first departure wins: a closing socket and a pause can both ask for the lobby, and the
    // second request is dropped.
    if (_leaving) return;
    _leaving = true;
    ReturnToLobby(message, false);
}

void RouletteController::OnApplicationPause(bool paused) {
    if (!paused || _leaving) return;
    _leaving = true;
    ReturnToLobby();
}

void RouletteController::OnDestroy() {
    // Set before Disconnect, so a disconnect event raised by it cannot send the player to the
    // lobby from a table already being destroyed.
    _leaving = true;
    if (_rouletteService) _rouletteService->Disconnect();
}

}  // namespace game
