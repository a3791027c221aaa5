// The mini-roulette table, loaded by the tables list once the server confirmed the table
// (RouletteData holds it). It opens the table socket and lets the player bet by dragging a token of
// the tray onto the green, red or black area: each drop is one bet of the token's value, taken off
// the balance at once and confirmed or refused by the server (a refusal takes that token back and the
// server's balances). One bet is in flight at a time. A token is enabled while the balance covers it
// and the round's stakes stay within the max bet; none while the wheel turns.
//
// The server's stages drive it: a betting stage starts the countdown, clears the areas on a new
// round, turns the table gold while rounds are golden, and shows the history and the score table; the
// result spins the wheel onto the drawn number; when it stops, the win or loss effect plays (five and
// ten wins in a row have their own), the last win shows and the latest profile from the server lands
// (only then, so the balance does not run ahead of the wheel). A closed socket is a kick: the
// "INACTIVITY_KICK" message and the lobby; the application going to the background returns to the
// lobby too. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bets/roulette/MiniRouletteEffects.h"
#include "bets/roulette/Roulette.h"
#include "bets/roulette/RouletteScoreTable.h"
#include "bets/roulette/RouletteService.h"
#include "bets/roulette/RouletteTokens.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"

namespace game {

class RouletteController : public platform::Component {
public:
    static constexpr float kSpinSeconds = 7;

    platform::Template<RouletteToken> tokenTemplate;
    platform::Ref<platform::GameObject> tokensContainer;
    platform::Ref<platform::GameObject> draggedTokenContainer;
    platform::Ref<platform::Button> infoButton;
    platform::Ref<RouletteScoreTable> scoreTable;
    platform::Ref<RouletteScoreTableFooter> footer;
    platform::Ref<platform::Text> betText;
    platform::Ref<platform::Text> lastWinText;
    platform::Ref<Roulette> roulette;
    platform::Ref<GoldGameController> goldGameController;
    platform::Ref<MiniRouletteEffectAnimationRoot> effectsRoot;
    platform::Template<MiniRouletteEffectAnimation> loseEffect;
    platform::Template<MiniRouletteEffectAnimation> winEffect;
    platform::Template<MiniRouletteEffectAnimation> fiveWinsEffect;
    platform::Template<MiniRouletteEffectAnimation> endlessWinEffect;
    platform::Template<MiniRouletteEffectAnimation> goldWinEffect;
    platform::Template<MiniRouletteEffectAnimation> greenWinEffect;
    platform::Ref<RouletteHistoryBoard> historyBoard;
    platform::AudioClipPtr winSound;
    platform::AudioClipPtr fiveInRowSound;
    platform::AudioClipPtr tenInRowSound;
    platform::AudioClipPtr loseSound;
    platform::AudioClipPtr tokenDragSound;
    platform::AudioClipPtr tokenDropSound;

    // RouletteData's.
    static const std::optional<std::int64_t>& MaxBet();
    static const std::vector<std::int64_t>& AvailableStakes();
    static platform::Vector2 CurrentMousePos();

    void UpdateTokensState();
    void SetAllTokensState(bool enabled);

    const std::vector<platform::Ref<RouletteToken>>& tokens() const { return _rouletteTokens; }
    const platform::Ref<RouletteToken>& selectedToken() const { return _selectedToken; }
    bool duringBetValidation() const { return _duringBetValidation; }
    std::int64_t currentBet() const { return _currentBet; }
    std::int32_t wonRoundsInRow() const { return _wonRoundsInRow; }
    const std::optional<UserProfile>& pendingProfileUpdate() const { return _pendingProfileUpdate; }
    RouletteService* service() const { return _rouletteService.get(); }
    // The name of the last effect started ("lose", "win", "five wins", ...), empty before any.
    const std::string& lastEffect() const { return _lastEffect; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartTokenDrag(const platform::Ref<RouletteToken>& token);
    void EndTokenDrag();
    void OnTokenAdded();
    void PlaceCurrentBet(std::int64_t bet, MiniRouletteBetType type);
    void ValidateBet(const MiniRouletteBetValidationResponse& validation);
    void OnRoundStateChanged(const MiniRouletteStateResponse& state);
    void OnBetsListChanged(const MiniRouletteBetsList& list);
    void OnResults(const MiniRouletteResultResponse& results);
    void OnRouletteAnimationCompleted(const MiniRouletteResultResponse& results);
    void ShowRoundResultsEffect(const MiniRouletteResultResponse& results);
    void ShowReward(const MiniRouletteResultResponse& results);
    void PlayEffect(const char* name, const platform::Template<MiniRouletteEffectAnimation>& effect,
                    const platform::AudioClipPtr& sound);
    void UpdateBetText();
    void Leave(const std::string& message = "");
    static std::int64_t GetSumOfAllUserBets(const MiniRouletteBetsList& list);

    std::vector<platform::Ref<RouletteToken>> _rouletteTokens;
    platform::Ref<RouletteToken> _selectedToken;
    bool _isTokenOnDropArea = false;
    bool _duringBetValidation = false;
    std::int64_t _currentBet = 0;
    std::unique_ptr<RouletteService> _rouletteService;
    std::optional<MiniRouletteStateResponse> _previousRound;
    std::int32_t _wonRoundsInRow = 0;
    std::optional<UserProfile> _pendingProfileUpdate;
    std::string _lastEffect;
    bool _leaving = false;
};

}  // namespace game
