// The club tournament's lobby entry and its window. The lobby's button shows from the season's start
// and opens the window; after the season's end its badge says a reward waits. The window shows the
// clubs' ranking, the ranking of the player's club members and the rewards by place under one header
// that every page repeats: while the season runs, its title and the countdown to its end; after the
// end, its title and either the collect button of the waiting reward or, while the server still hands
// rewards out, that it is doing so. A collection shows the rewards popup; balances and level change
// only once it is closed, and a raised level is celebrated after it. A collection refused for good
// says why and leaves the button usable. The window does not change state by itself while open.
// Closing it starts both rankings again from their first page at the next opening. Scene components;
// main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clubs/tournament/ClubTournamentPages.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/User.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class ClubTournamentMainMenuController : public platform::Component {
public:
    platform::Ref<platform::Button> tournamentWindowButton;
    platform::Ref<platform::GameObject> tournamentWindowButtonContainer;
    platform::Ref<platform::GameObject> activityBadge;

    // Asks for the waiting reward and shows the badge exactly when there is one.
    void CheckAvailableRewards();
    void UpdateActivityIndicatorState(bool shown);

protected:
    void Awake() override;
    void Start() override;
};

class ClubTournamentPageHeader : public platform::Component {
public:
    platform::Ref<platform::GameObject> leftTitleContainer;
    platform::Ref<platform::Text> leftTitleText;
    platform::Ref<platform::Text> leftSubtitleText;
    platform::Ref<platform::Text> rightSubtitleText;
    platform::Ref<platform::Button> collectRewardButton;
    platform::Ref<platform::Image> collectRewardButtonImage;
    platform::Ref<platform::Text> collectRewardButtonText;
    platform::Color collectRewardButtonNormalColor = {0.2f, 0.65f, 0.25f, 1};
    platform::Color collectRewardButtonDisabledColor = {0.45f, 0.45f, 0.45f, 1};

    void SetLeftTitle(const std::string& text);
    void SetLeftSubtitle(const std::string& text);
    void SetLeftTitleContainerState(bool shown);
    void SetRightSubTitle(const std::string& text);
    void SetCollectRewardButtonState(bool shown);
    void SetCollectRewardButtonColor(bool normal);
    // Not interactable any more, "REWARD_COLLECTED", the disabled colour.
    void SetButtonStateAsCollected();
};

class ClubTournamentWindow : public BaseWindowScript {
public:
    std::vector<platform::Ref<ClubTournamentPageHeader>> pageHeaders;
    platform::Ref<platform::GameObject> clubTabIcon;
    platform::Ref<platform::Text> clubTabText;
    platform::Ref<platform::Image> clubTabClubArm;
    platform::Ref<platform::GameObject> clubArmContainer;
    platform::Ref<ClubTournamentRankPage> rankingPage;
    platform::Ref<ClubTournamentClubMembersRankPage> clubMembersRankingPage;
    platform::Ref<ClubTournamentRewardsPage> rewardsPage;
    platform::Template<LevelUpEffect> levelUpEffect;
    platform::Ref<platform::Button> closeButton;
    // Raised once the rewards popup of a collection is gone.
    std::function<void()> onRewardsCollectionEffectShown;

    void UpdateHeadersLeftTitle(const std::string& text);
    void UpdateHeadersLeftSubtitle(const std::string& text);
    void UpdateHeadersLeftTitleContainerState(bool shown);
    void UpdateHeadersRightSubtitle(const std::string& text);
    void UpdateHeadersCollectRewardsButtonState(bool shown);
    void UpdateHeadersCollectRewardsButtonColor(bool normal);
    void SetHeadersRewardsButtonStateAsCollected();

    void SetupRewardsPage(const ClubTournamentUserRewardResponse& table);
    void ShowTournamentRankingPage(const ClubTournamentRankingPageResponse& page);
    void SetupClubMembersRankingPage(bool isMember);
    void ShowClubMembersRankingPage(const ClubTournamentClubMemberRankingPageResponse& page);
    void UpdateClubTabUi(bool isMember, std::optional<std::int32_t> clubAvatarId, const std::string& clubName);
    void ShowRewardCollectionEffects(const CollectRewardResponse& answer);

    platform::Ref<::game::RewardsWindow> ShownRewardsWindow() const { return _rewardsWindow; }
    platform::Ref<LevelUpEffect> ShownLevelUpEffect() const { return _levelUp; }

protected:
    void Start() override;

private:
    platform::Routine RewardCollectionEffects(CollectRewardResponse answer);

    platform::Ref<::game::RewardsWindow> _rewardsWindow;
    platform::Ref<LevelUpEffect> _levelUp;
};

class ClubTournamentWindowController : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<ClubTournamentWindow> window;
    platform::Ref<CountdownTimer> tournamentTimer;

    // The window's bindings.
    void UpdateTimer(std::chrono::milliseconds timeLeft);
    void TryToCollectReward();
    void ShowAllRewardsForPlace(const ClubTournamentRewardResponse& band);
    void TryToUpdateUserData();
    void TryToLoadNextTournamentRankingPage();
    void TryToLoadNextClubMembersRankingPage();

    void ReloadTranslations() override;
    const std::optional<User>& PendingUserUpdate() const { return _pendingUserUpdate; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckWaitingReward();
    // The header's texts, kept as keys so that a new language redraws them.
    void SetLeftTitleKey(const std::string& key, const std::string& suffix = "");
    void SetLeftSubtitleKey(const std::string& key);
    void SetRightSubtitleKey(const std::string& key);

    std::optional<User> _pendingUserUpdate;
    platform::Ref<ClubTournamentMainMenuController> _mainMenuController;
    std::optional<std::pair<std::string, std::string>> _leftTitleKey;
    std::optional<std::string> _leftSubtitleKey;
    std::optional<std::string> _rightSubtitleKey;
    std::optional<std::chrono::milliseconds> _timeLeft;
    platform::CompositeDisposable _subscriptions;
};

}  // namespace game
