/*
 * Builds the club quests page in code: quests in the left column, rewards in the right, with
 * templates for their rows and for a quest's part bars. Each template holds a function that builds
 * a tree under the given parent and returns its main component with the public fields filled in.
 * The page is handed the row templates and the quest row is handed the bar template, so neither
 * rows nor bars are built along with their holder here. Each of these trees stays inactive while
 * components are added and fields set, and is activated as the last step.
 */
#include <string>

#include "clubs/ClubWidgets.h"
#include "clubs/quests/ClubQuestsPage.h"
#include "platform/toolkit/ScrollRect.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;

namespace {

// Used twice, for the row object and for the page's questRowHeight, and the two must agree; the
// same goes for the reward height below.
constexpr float kQuestRowHeight = 150;
constexpr float kRewardRowHeight = 110;

// A row under the list's top, of the list's width; the page places it.
Ref<GameObject> Row(const std::string& name, const Ref<GameObject>& parent, float width, float height) {
    auto o = GameObject::Create(name, parent);
    // Returned inactive: the caller must activate the row once its component's fields are set.
    o->SetActive(false);
    auto rect = o->AddComponent<platform::RectTransform>();
    // Anchors and pivot share the top centre, so a row's offset runs from the parent's top edge to
    // its own, whatever its height.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Takes 8 off so that rows set a full height apart leave a gap: 150 gives a 142 high quest
    // row, 110 a 102 high reward row.
    rect->SetSizeDelta({width, height - 8});
    o->AddComponent<Image>();
    return o;
}

// A coins or tokens figure with its picture, hidden until its reward is known.
Ref<GameObject> Prize(const std::string& name, const Ref<GameObject>& parent, platform::Vector2 offset, const char* sprite,
                      Ref<platform::Text>& text) {
    auto box = GameObject::Create(name, parent);
    ui::Centred(box, {200, 50}, offset);
    auto icon = GameObject::Create("Icon", box);
    ui::Centred(icon, {44, 44}, {-75, 0});
    auto picture = icon->AddComponent<Image>();
    picture->SetSprite(sprite);
    // Taps pass through the picture to whatever lies behind it.
    picture->SetRaycastTarget(false);
    // Written through the reference parameter, so one call gives the component both its text and,
    // as the return value, the container to show or hide.
    text = ui::Label("Value", box, {140, 50}, {30, 0});
    box->SetActive(false);
    return box;
}

Template<ClubQuestProgressBar> PartBarTemplate() {
    return Template<ClubQuestProgressBar>::Of<ClubQuestProgressBar>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Part", parent);
        o->SetActive(false);
        ui::Centred(o, {110, 30});
        auto bar = o->AddComponent<ClubQuestProgressBar>();
        auto fill = GameObject::Create("Fill", o);
        ui::Stretch(fill);
        bar->progressBar = fill->AddComponent<Image>();
        // A filled image draws only a fraction of itself, so progress can change without resizing
        // the object.
        bar->progressBar->SetType(platform::ImageType::Filled);
        bar->progressBar->SetRaycastTarget(false);
        auto icon = GameObject::Create("Icon", o);
        // Centred at 45 and 30 wide, the icon covers 30 to 60, so it stands 5 past the bar's right
        // edge at 55.
        ui::Centred(icon, {30, 30}, {45, 0});
        bar->icon = icon->AddComponent<Image>();
        bar->icon->SetRaycastTarget(false);
        icon->SetActive(false);
        bar->doneIcon = "Clubs/quest_done";
        bar->failIcon = "Clubs/quest_failed";
        bar->tooltipButton = o->AddComponent<platform::Button>();
        bar->tooltip = BuildTooltip("Tooltip", o, {240, 60}, {0, 60});
        o->SetActive(true);
        return bar;
    });
}

Template<ClubQuest> QuestRowTemplate() {
    return Template<ClubQuest>::Of<ClubQuest>([](const Ref<GameObject>& parent) {
        // Offsets count from the row's centre. At 760 wide the edges lie at -380 and 380, so the
        // picture covers -370 to -250 and the play button 225 to 375; a new width means moving
        // them by hand.
        auto o = Row("Quest", parent, 760, kQuestRowHeight);
        auto quest = o->AddComponent<ClubQuest>();
        auto picture = GameObject::Create("QuestImage", o);
        ui::Centred(picture, {120, 120}, {-310, 0});
        quest->questImage = picture->AddComponent<Image>();
        quest->questImage->SetRaycastTarget(false);
        quest->unknownSlotSprite = "Clubs/unknown_slot";
        quest->title = ui::Label("Title", o, {420, 50}, {-20, 45});
        quest->timer = ui::Label("Timer", o, {220, 40}, {-120, 0});
        auto bars = GameObject::Create("Parts", o);
        ui::Centred(bars, {360, 40}, {-60, -45});
        quest->progressBarContainer = bars;
        quest->clubQuestProgressBar = PartBarTemplate();
        quest->coinsContainer = Prize("Coins", o, {140, 0}, "Store/coins", quest->coinsText);
        quest->tokensContainer = Prize("Tokens", o, {140, -45}, "Store/tokens", quest->tokensText);
        quest->playButton = ui::MakeButton("PlayQuest", o, {150, 80}, {300, 0}, ui::Key("PLAY"));
        quest->downloadIcon = "Clubs/download";
        o->SetActive(true);
        return quest;
    });
}

Template<ClubQuestReward> RewardRowTemplate() {
    return Template<ClubQuestReward>::Of<ClubQuestReward>([](const Ref<GameObject>& parent) {
        auto o = Row("Reward", parent, 600, kRewardRowHeight);
        auto reward = o->AddComponent<ClubQuestReward>();
        // The button sits on the row object itself, so the whole row takes the tap, unlike a quest
        // row with its separate play button.
        reward->bgButton = o->AddComponent<platform::Button>();
        reward->titleText = ui::Label("Title", o, {560, 40}, {0, 28});
        reward->timeToExpireText = ui::Label("ExpiresIn", o, {300, 40}, {-130, -22});
        reward->coinsContainer = Prize("Coins", o, {100, -22}, "Store/coins", reward->coinsText);
        reward->tokensContainer = Prize("Tokens", o, {260, -22}, "Store/tokens", reward->tokensText);
        o->SetActive(true);
        return reward;
    });
}

// A list's title and its rows in a scroll view.
Ref<GameObject> List(const std::string& name, const char* titleKey, const Ref<GameObject>& parent, float width, float x) {
    // The title is a sibling of the scroll view and doesn't scroll. It covers 270 to 330 in
    // height, and the view, 520 high around -10, ends at 250, 20 below it.
    ui::Label(name + "Title", parent, {width, 60}, {x, 300}, ui::Key(titleKey));
    auto scroll = clubui::ScrollView<platform::ScrollRect>(name + "Scroll", parent, {width, 520}, {x, -10});
    // Rows have to be children of the scrolled content to move with it, so the content is returned
    // and not the view.
    return scroll->content()->gameObject().ref();
}

}  // namespace

// Typed by the base page while the object built is a ClubQuestsController, so callers handle it as
// a ClubsPage.
Template<ClubsPage> ClubQuestsPageTemplate() {
    return Template<ClubsPage>::Of<ClubQuestsController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("QuestsPage", parent);
        ui::Stretch(o);
        o->SetActive(false);
        auto page = o->AddComponent<ClubQuestsController>();
        page->questResetTimeText = ui::Label("QuestsResetTime", o, {760, 50}, {-350, 350});
        page->questsContainer = List("Quests", "CLUB_QUESTS", o, 780, -350);
        page->clubQuest = QuestRowTemplate();
        page->questRowHeight = kQuestRowHeight;
        auto noQuests = GameObject::Create("NoQuests", o);
        ui::Centred(noQuests, {760, 60}, {-350, 200});
        ui::Label("Text", noQuests, {760, 60}, {}, ui::Key("NO_CLUB_QUESTS"));
        noQuests->SetActive(false);
        page->noQuestsText = noQuests;
        page->questsProgressBar = clubui::Busy("QuestsLoading", o, {-350, 0});

        // Centred at 420 and 620 wide, this column starts at 110; the quests column, 780 wide
        // around -350, ends at 40, which leaves 70 between them.
        page->rewardsContainer = List("Rewards", "CLUB_QUEST_REWARDS", o, 620, 420);
        page->clubQuestReward = RewardRowTemplate();
        page->rewardRowHeight = kRewardRowHeight;
        auto noRewards = GameObject::Create("NoRewards", o);
        ui::Centred(noRewards, {600, 60}, {420, 200});
        ui::Label("Text", noRewards, {600, 60}, {}, ui::Key("NO_CLUB_REWARDS"));
        noRewards->SetActive(false);
        page->noRewardsText = noRewards;
        // The button is made with an empty caption and hidden, and its label is kept for the page
        // to fill in.
        Ref<platform::Text> label;
        page->redeemAllRewardsButton = ui::MakeButton("RedeemAllButton", o, {420, 80}, {420, -320}, "", &label);
        page->redeemAllRewardsButtonText = label;
        page->redeemAllRewardsButton->gameObject().SetActive(false);
        page->rewardsProgressBar = clubui::Busy("RewardsLoading", o, {420, 0});
        page->redeemRewardSound = platform::MakeClip("club_reward_redeemed");
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
