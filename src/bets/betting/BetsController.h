// The pot-bets table screen, loaded by the tables list once the server let the player take the table
// chosen in BetsData. It opens the table's socket (the loading screen goes on its first opening) and
// shows whether the player is seated or queued; a seated player composes a raise with four stake rows
// or the max-stake button and sends it while at least 3 whole seconds of betting remain (the stake is
// taken off the balance on the device at once; the server's lists and balances are the truth). The
// ranking lists the round's bets by size with each player's chance; the countdown reads the device's
// own clock. A drawn result runs the winner reel for kReelSeconds, then shows the winner, applies the
// held experience update with the level-up celebration and pays the winner on the device as the
// result says. The back button (asking first when a bet is composed), a kick, a closed socket and the
// application going to the background return to the lobby; leaving the screen clears BetsData.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bets/betting/BetRow.h"
#include "bets/betting/BetsReel.h"
#include "bets/betting/BetsTableService.h"
#include "bets/betting/PaymentView.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "ui/levelup/LevelUpEffect.h"

namespace game {

class BetsController : public platform::Component, public ITranslationsReloader {
public:
    static constexpr int kRankingRows = 100;
    static constexpr int kBetRows = 4;
    static constexpr float kReelSeconds = 8;
    // "Disconnected from the bets server".
    static constexpr const char* kDisconnectedKey = "BETS_DISCONNECTED";

    // Told when a table starts (the lobby then shows its promotion on return); set by the client.
    static std::function<void()>& UserStartedPlaying();

    platform::Ref<PaymentView> currentUser;
    platform::Ref<platform::Text> ownBetText;
    platform::Ref<platform::Text> newBetText;
    platform::Ref<platform::GameObject> betRowsContainer;
    platform::Template<BetRow> betRowTemplate;
    platform::Ref<platform::GameObject> rankingContainer;
    platform::Template<PaymentView> paymentTemplate;
    platform::Ref<platform::GameObject> queueView;
    platform::Ref<platform::Text> queueText;
    platform::Ref<platform::Text> tableFullText;
    platform::Ref<platform::Text> potText;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::Image> leftChanceBar;
    platform::Ref<platform::Image> rightChanceBar;
    platform::Ref<platform::GameObject> winnerPanel;
    platform::Ref<platform::Text> winnerText;
    platform::Ref<platform::Text> winnerChanceText;
    platform::Ref<platform::Text> winnerStakeText;
    platform::Ref<PlayerAvatarView> winnerAvatar;
    platform::Ref<platform::Button> winnerAvatarButton;
    std::vector<platform::Ref<platform::ParticleSystem>> winnerParticles;
    platform::Ref<BetsReel> reel;
    platform::Ref<platform::Button> placeBetButton;
    platform::Ref<platform::Button> maxStakeButton;
    platform::Ref<platform::Button> infoButton;
    platform::Template<LevelUpEffect> levelUpEffect;
    platform::Ref<platform::GameObject> levelUpContainer;
    platform::AudioClipPtr winningSound;

    void UpdateCurrentBet(std::int64_t value);
    void SetMaxBetValue();
    void PlaceCurrentBet();
    void OnBackButtonClicked();
    void ReloadTranslations() override;

    // What the screen holds, for the terminal and tests.
    const std::vector<Bet>& betsList() const { return _betsList; }
    const std::vector<platform::Ref<PaymentView>>& rankingRows() const { return _playersPayments; }
    const std::vector<platform::Ref<BetRow>>& betRows() const { return _betRows; }
    std::int64_t totalReward() const { return _totalReward; }
    bool isPlacingBet() const { return _isPlacingBet; }
    const std::optional<BetExperienceUpdate>& pendingExperienceUpdate() const { return _pendingExperienceUpdate; }
    BetsTableService* service() const { return _betsTableService.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnUserStateChanged(BetsTableService::UserState state);
    void OnBetsListStateChanged(std::vector<Bet> bets);
    void OnRoundStateChanged(const RoundState& state);
    void OnResultStateChanged(const RoundWinner& winner);
    void OnExperienceUpdated(const BetExperienceUpdate& update);
    void OnKicked();
    void OnDisconnected();
    void UpdateUserByPendingExperienceData(bool withCelebration);
    void UpdateBetTexts();
    void AnimateBars(float fill);
    // To the lobby behind the loading screen, the message shown there.
    void BackToMenu(const std::string& message = "");
    platform::Routine ShowWinnerLater(RoundWinner winner);
    std::optional<Bet> OwnEntry() const;
    std::int64_t Available() const;
    bool PlaceBetInteractable() const;

    std::vector<platform::Ref<PaymentView>> _playersPayments;
    std::vector<platform::Ref<BetRow>> _betRows;
    std::int64_t _totalReward = 0;
    std::optional<RoundWinner> _roundWinner;
    std::vector<Bet> _betsList;
    std::optional<BetExperienceUpdate> _pendingExperienceUpdate;
    bool _isFirstBetsListChange = true;
    bool _isPlacingBet = false;
    std::int64_t _targetRoundEndTime = 0;
    std::unique_ptr<BetsTableService> _betsTableService;
    bool _leaving = false;
};

}  // namespace game
