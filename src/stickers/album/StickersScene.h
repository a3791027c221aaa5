// The album scene's hub and navigation. StickersUIManager opens the only active season at once or
// shows the season list, loads a season behind the loading screen, holds the selected season and
// collection for every view and merges each newer copy of the shown season that the server sends
// back (openings, collected rewards), keeping the same objects. StickersNavigationManager keeps the
// album's screens (configured NavigationStates) on a back stack; backing out of the first screen
// returns to the lobby. StickersPageTransitionManager changes between the album's four full-screen
// pages with a fade and scale; StickersBackgroundOverlay tints the background for a completed
// collection or season and for a season about to end. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "stickers/album/StickersData.h"

namespace game {

struct NavigationState {
    enum class DataSet { PAST_SEASONS = 0, SEASON = 1, COLLECTION = 2 };
    enum class RewardType { SEASON = 0, COLLECTION = 1 };
    enum class LeftButtonType { NONE = 0, POSTER = 1, SEASONS_LIST = 2 };

    DataSet selectedDataSet = DataSet::SEASON;
    // Entering this state clears the back stack.
    bool isRootState = false;
    std::string rewardsTitleKey;
    bool Rewards = false;
    RewardType displayedRewardType = RewardType::SEASON;
    LeftButtonType leftNavButtonType = LeftButtonType::NONE;
    // Where the season-list button leads.
    std::shared_ptr<NavigationState> leftButtonTargetState;
    bool showStickersPacks = false;
    bool showTimer = false;

    bool ShowRewardsPanel() const { return Rewards; }
};
using SharedNavigationState = std::shared_ptr<NavigationState>;

class StickersNavigationManager : public platform::Component {
public:
    struct DataContainer {
        NavigationState::DataSet dataSet = NavigationState::DataSet::SEASON;
        platform::Ref<platform::GameObject> dataContainerObject;
    };

    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::Button> leftNavButton;
    platform::Ref<platform::Button> posterButton;
    platform::Ref<platform::GameObject> rewardsPanel;
    platform::Ref<platform::GameObject> seasonProgressBar;
    platform::Ref<platform::GameObject> packsContainer;
    platform::Ref<platform::Text> rewardTitleText;
    std::vector<DataContainer> dataSetsContainer;
    platform::Sprite backButtonSprite = "Stickers/back";
    platform::Sprite closeButtonSprite = "Stickers/close";

    const SharedNavigationState& CurrentState() const { return currentState_; }
    platform::Observable<SharedNavigationState> OnNavigationStateChanged() const { return stateChanged_.AsObservable(); }
    std::size_t BackStackSize() const { return backStack_.size(); }

    void ChangeState(const SharedNavigationState& state);
    void NavigateBack();
    void UpdateStateUI(const NavigationState& state);

protected:
    void Start() override;

private:
    SharedNavigationState currentState_;
    platform::Subject<SharedNavigationState> stateChanged_;
    std::stack<SharedNavigationState> backStack_;
};

class StickersPackController;
class StickersPackOpeningResultsUIManager;
class TutorialComponent;

// The stickers tutorial's steps in the album. Once a season has loaded (with its asset on the
// device) it asks the tutorial coordinator to start the tutorial, which asks the server first; then
// it points in turn at the collections, the reward, the timer, a collection (whose tap opens it),
// its stickers, the collection's reward and the packs, lets the player open the silver pack the
// server prepared, points at the drop of stickers and ends with the completion reward. Each step
// lifts its panel out of the darkening and lays a transparent tap area ("HigherLayerButton") over it.
// A step whose collection grid or pack row has no child skips its pointing and goes on. A component
// of the album; main thread only.
class StickersTutorialStickersSceneController : public platform::Component {
public:
    static constexpr float kFadeDelayShare = 0.6f;
    static constexpr float kRewardMaskAlpha = 0.7f;

    // Editor values: the album's elements.
    platform::Ref<StickersDataManager> dataManager;
    platform::Ref<platform::GameObject> clickToProgressLayer;
    platform::Ref<platform::GameObject> tooltipContainer;
    platform::Ref<platform::GameObject> stickersCollectionPanel;
    platform::Ref<platform::GameObject> collectionsGridPanel;
    platform::Ref<platform::GameObject> stickersCollectionGridPanel;
    platform::Ref<platform::GameObject> rewardPanel;
    platform::Ref<platform::GameObject> timerPanel;
    platform::Ref<platform::GameObject> stickersPacksPanel;
    platform::Ref<platform::GameObject> purchasablePacksPanel;
    platform::Ref<platform::GameObject> stickersDropPanel;
    platform::Ref<platform::GameObject> avatarReward;
    platform::Ref<platform::GameObject> handAnimationRewardPanelContainer;
    platform::Ref<platform::UiEffect> freePackUIEffect;
    platform::Ref<platform::Component> collectionScrollRect;
    platform::Ref<platform::Component> stickersScrollRect;
    platform::Ref<platform::GameObject> sceneBackground;
    platform::Ref<StickersPackOpeningResultsUIManager> packOpeningResultsManager;
    platform::Ref<platform::GameObject> mainRewardTitle;
    platform::Ref<platform::CanvasGroup> tutorialRewardMask;
    platform::Ref<platform::GameObject> allCollectionsButton;
    platform::Ref<platform::Canvas> sceneCanvas;

    // Each time a season's data has loaded.
    void InitializeTutorial();

    std::uint32_t TutorialStep() const { return _tutorialStep; }
    bool SilverPackClicked() const { return _silverPackClicked; }
    platform::Ref<TutorialComponent> MarkerInUse() const { return _marker; }
    platform::Ref<platform::Button> TapAreaInUse() const { return _tapArea; }

private:
    void OnTutorialStart();
    void ShowStep();
    void ProgressTutorialToNextStep();
    platform::Routine Step(std::uint32_t step);
    platform::Routine Finish();
    platform::Routine ShowRewardMask();
    void OnSilverPackTapped();
    platform::Ref<TutorialComponent> MarkerOn(const platform::Ref<platform::GameObject>& element);
    void TapAreaOver(const platform::Ref<platform::GameObject>& panel, std::function<void()> alsoOnTap = {});
    void FadeRewardMask(float alpha, double seconds);
    void Lift(const platform::Ref<platform::GameObject>& element, bool button = true);
    void SetScrolling(bool on);
    platform::Ref<platform::GameObject> Child(const platform::Ref<platform::GameObject>& parent, std::size_t index) const;

    std::uint32_t _tutorialStep = 1;
    bool _started = false;
    bool _silverPackClicked = false;
    bool _finishing = false;
    float _fadeDelay = 0.42f;
    platform::Ref<TutorialComponent> _marker;
    platform::Ref<platform::Button> _tapArea;
    platform::Ref<TutorialComponent> _packIconMarker;
    platform::Ref<StickersPackController> _silverPack;
};

class StickersUIManager : public platform::Component {
public:
    // A season counts as ending when less than this many days remain.
    static constexpr int RunningOutOfTimeDaysBound = 3;

    platform::Ref<StickersNavigationManager> navigationManager;
    platform::Ref<StickersDataManager> dataManager;
    platform::Ref<StickersOpeningDataProvider> openingDataProvider;
    platform::Ref<StickersRewardsDataProvider> rewardsDataProvider;
    platform::Ref<StickersTutorialStickersSceneController> tutorialController;
    SharedNavigationState seasonState;
    SharedNavigationState seasonsListState;
    SharedNavigationState collectionState;
    SharedNavigationState inactiveSeasonState;
    SharedNavigationState inactiveSeasonCollectionState;

    platform::ReactiveProperty<SharedCompoundSeason> SelectedSeason;
    platform::ReactiveProperty<SharedCompoundCollection> SelectedCollection;

    void LoadInitialData();
    void LoadSeason(std::int64_t seasonId);
    void OnSeasonDataLoaded(const SharedCompoundSeason& season);
    void SelectCollection(const SharedCompoundCollection& collection);
    void ShowSeasonsList();
    void ProcessExternalDataUpdate(const StickersSeasonDetailsResponse& update);

protected:
    void Start() override;

private:
    platform::Disposable seasonLoad_;
};

class StickersPageTransitionManager : public platform::Component {
public:
    enum class Page { STICKERS = 0, PACK_OPENING = 1, INFO = 2, POSTER = 3 };
    struct PageData {
        platform::Ref<platform::GameObject> root;
        platform::Ref<platform::CanvasGroup> group;
    };

    std::map<Page, PageData> states;
    Page initialPage = Page::STICKERS;
    double transitionDuration = 0.4;
    float transitionOutTargetScale = 0.7f;

    platform::ReactiveProperty<Page> CurrentPage{Page::STICKERS};
    platform::Observable<Page> OnPageTransitionStarted() const { return transitionStarted_.AsObservable(); }

    // An empty sequence, changing nothing, for a page missing from states, the current page, or before
    // a current page exists.
    platform::Sequence ChangePage(Page page);

protected:
    void Start() override;

private:
    void SetCurrent(Page page);

    std::optional<std::pair<Page, PageData>> current_;
    platform::Subject<Page> transitionStarted_;
};

class StickersTransitionButtonTrigger : public platform::Component {
public:
    platform::Ref<StickersPageTransitionManager> transitionManager;
    StickersPageTransitionManager::Page targetPage = StickersPageTransitionManager::Page::INFO;

protected:
    void Awake() override;
    void Start() override;
};

class StickersBackgroundOverlay : public platform::Component {
public:
    static constexpr double kFadeSeconds = 0.2;

    platform::Ref<StickersUIManager> stickersUIManager;
    platform::Ref<StickersNavigationManager> navigationManager;
    platform::Ref<StickersPageTransitionManager> pageTransitionManager;
    platform::Ref<platform::CanvasGroup> overlay;
    platform::Ref<platform::CanvasGroup> completedTint;
    platform::Ref<platform::CanvasGroup> endingTint;

protected:
    void Start() override;

private:
    void SeasonRule(const SharedCompoundSeason& season);
    void CollectionRule(const SharedCompoundCollection& collection);
    void Tint(bool complete, bool ending);
    bool Ending() const;

    SharedCompoundSeason season_;
    SharedCompoundCollection collection_;
};

}  // namespace game
