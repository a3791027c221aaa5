// The quest pass's quests page: the quests of one period (daily, weekly or monthly, chosen by tabs;
// a further tab shows the club quests' elements), uncollected before collected, premium first, then
// collectable, then by id. A tap collects a finished quest (a daily one through the deferred rewards
// window while the daily doubling is on), opens the premium purchase for a locked premium quest, and
// otherwise leads to the place the quest is played. The reset button under the list follows the tab.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "questpass/quests/QuestResetButton.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "ui/questpass/QuestPassQuestIconView.h"

namespace game {

class QuestPassQuestView : public platform::Component {
public:
    platform::Ref<QuestPassQuestIconView> iconView;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::GameObject> checkMark;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::UiColorEffect> progressBarGrayEffect;
    platform::Sprite progressBarCompletedSprite;
    platform::Ref<platform::Image> highlightImage;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> rpRewardText;
    platform::Ref<platform::Text> coinsRewardText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> lockChain;
    platform::Sprite goldBackground;
    std::vector<platform::Ref<platform::Image>> imagesToDarken;
    std::vector<platform::Ref<platform::Text>> textsToDarken;
    float availableForCollectionTime = 0.8f;
    float availableForCollectionAlpha = 1.0f;
    platform::Ease availableForCollectionEase = platform::Ease::InOutSine;

    // Draws the tile; the new stream yields for each tap on its button.
    platform::Observable<platform::Unit> Bind(const QuestPassQuest& quest);
    const std::optional<QuestPassQuest>& BoundQuest() const { return _boundQuest; }
    bool IsHighlightPulsing() const { return _highlight && _highlight.IsActive() && _pulsing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<QuestPassQuest> _boundQuest;
    std::optional<platform::Sprite> _background;
    std::optional<platform::Sprite> _barSprite;
    platform::Tween _highlight;
    bool _pulsing = false;
    std::shared_ptr<platform::Signal> _taps;
};

class QuestPassQuestPeriodSelector : public platform::Component {
public:
    struct PeriodButton {
        QuestTimePeriod period = QuestTimePeriod::DAILY;
        platform::Ref<platform::Button> button;
    };
    std::vector<PeriodButton> buttons;
    platform::Ref<platform::Button> clubButton;
    platform::Ref<platform::ScrollRect> scrollView;
    std::vector<platform::Ref<platform::GameObject>> objectsEnabledInClubQuestsSelection;
    std::vector<platform::Ref<platform::GameObject>> objectsEnabledInRegularQuestsSelection;
    platform::Sprite selectedButtonStateSprite;
    platform::ReactiveProperty<QuestTimePeriod> SelectedTimePeriod{QuestTimePeriod::DAILY};

    void ChangeSelection(QuestTimePeriod period);
    void SelectClub();
    void UpdateObjectsActive(bool clubSelected);

protected:
    void Start() override;

private:
    void ShowSelected(const platform::Ref<platform::Button>& selected);
    void ScrollToStart();

    std::vector<platform::Sprite> _sprites;
    platform::Sprite _clubSprite;
    bool _spritesKept = false;
};

class QuestPassQuestsController : public platform::Component {
public:
    platform::Ref<platform::GameObject> contentParent;
    platform::Template<QuestPassQuestView> questView;
    platform::Ref<QuestPassQuestPeriodSelector> questPeriodSelector;
    platform::Ref<QuestResetButton> questResetButton;

    const std::vector<platform::Ref<QuestPassQuestView>>& Views() const { return _questViews; }
    // The quests of the period in the page's order.
    static std::vector<QuestPassQuest> QuestsOf(const QuestPassState& state, QuestTimePeriod period);
    // What a tap on the quest does.
    static void OnQuestTapped(const QuestPassQuest& quest);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw(const QuestPassState& state);

    std::vector<platform::Ref<QuestPassQuestView>> _questViews;
    platform::CompositeDisposable _taps;
};

// A period tab's badge: the period's (ALL: every period's) completed quests the player may collect.
class QuestPassQuestsActivityIndicator : public platform::Component {
public:
    enum class Type { DAILY = 0, WEEKLY = 1, MONTHLY = 2, ALL = 3 };
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::Text> indicatorText;
    Type type = Type::ALL;

    static std::int64_t CountFor(const QuestPassState& state, Type type);

protected:
    void Start() override;
};

// The dialog for a quest on a machine this build does not know: "UPDATE" opens the game's page in
// the platform's app store, "SKIP" closes it.
void ShowQuestUpdateDialog();
// The game's page in the platform's app store (the App Store's on an iPhone, Google Play's elsewhere).
void OpenGameStorePage();

// Builds the club tab's page in the object the tab shows (hidden until the tab is chosen); the clubs
// library above this one sets it (InstallClubWindows). Empty: the tab shows only its title.
std::function<void(const platform::Ref<platform::GameObject>&)>& ClubQuestsPageBuilder();

platform::Ref<QuestPassQuestsController> BuildQuestPassQuestsPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
