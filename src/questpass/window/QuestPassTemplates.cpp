/*
 * Builds the quest pass window as a tree of objects in code and registers it, with the purchase
 * window, on the windows spawner. The build goes from the root and panel to the header, the two
 * pages, their tabs and the overlays on top. Along the way it fills the fields of the window, its
 * controllers and the tutorial targets, which point at the same objects. A control that is moved
 * or replaced must therefore keep its target assignment as well.
 */
#include "questpass/window/QuestPassTemplates.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "questpass/purchase/QuestPassPurchaseWindow.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "questpass/rewards/QuestPassRewardsPage.h"
#include "questpass/window/QuestPassControls.h"
#include "questpass/window/QuestPassTutorialTargets.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// Fills two consumers at once: the header controller gets the texts and the bar it updates, and
// targets gets the icon, bar and timer that the tutorial points at.
void BuildHeader(const Ref<GameObject>& panel, QuestPassTutorialTargets& targets) {
    auto header = GameObject::Create("Header", panel);
    ui::Centred(header, {1800, 140}, {0, 420});
    auto controller = header->AddComponent<QuestPassHeaderController>();
    controller->coinsText = ui::Label("Coins", header, {260, 60}, {-750, 20});
    controller->tokensText = ui::Label("Tokens", header, {260, 60}, {-750, -40});
    controller->currentReputationLevelText = ui::Label("CurrentLevel", header, {90, 90}, {-420, 0});
    auto icon = GameObject::Create("QuestPassIcon", header);
    ui::Centred(icon, {100, 100}, {-550, 0});
    icon->AddComponent<Image>()->SetSprite("QuestPass/icon");
    targets.questPassIcon = icon;
    auto barBack = GameObject::Create("RpBar", header);
    ui::Centred(barBack, {600, 40}, {-60, 0});
    barBack->AddComponent<Image>()->SetSprite("QuestPass/rp_bar_back");
    auto fill = GameObject::Create("Fill", barBack);
    auto fillRect = fill->AddComponent<RectTransform>();
    // Both anchors lie on the left edge, so the width is an absolute size while the height follows
    // the bar. With the pivot also on the left, the fill grows rightwards from 0; a width of 300
    // would cover half of the 600 wide back. Changing the back's width changes what counts as
    // full.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetSizeDelta({0, 0});
    fill->AddComponent<Image>()->SetSprite("QuestPass/rp_bar");
    controller->rpProgressBar = fillRect;
    controller->rpText = ui::Label("Rp", barBack, {600, 40}, {});
    controller->nextReputationLevelText = ui::Label("NextLevel", header, {90, 90}, {300, 0});
    controller->seasonTimerText = ui::Label("SeasonTimer", header, {300, 60}, {560, 0});
    targets.rpBar = barBack;
    targets.questPassTimer = controller->seasonTimerText->gameObject().ref();
}

// An overlay over one row of the level rewards, shown only in its tutorial step.
Ref<GameObject> RewardRowOverlay(const std::string& name, const Ref<GameObject>& page, float y) {
    auto overlay = GameObject::Create(name, page);
    ui::Centred(overlay, {1700, 230}, {0, y});
    auto image = overlay->AddComponent<Image>();
    image->SetColor(Color::clear());
    // The overlay starts invisible and lets touches through to the rewards beneath, even once it
    // is activated.
    image->SetRaycastTarget(false);
    overlay->SetActive(false);
    return overlay;
}

// A layer over the whole window that takes no touch of its own.
Ref<GameObject> Layer(const std::string& name, const Ref<GameObject>& root) {
    auto layer = GameObject::Create(name, root);
    ui::Stretch(layer);
    return layer;
}

}  // namespace

Template<QuestPassWindow> QuestPassWindowTemplate() {
    // The builder runs for each instantiation, so every window gets its own objects and no state
    // carries over from an earlier one.
    return Template<QuestPassWindow>::Of<QuestPassWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("QuestPassWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1860, 1020});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<QuestPassWindow>();
        window->contentWindow = panelRect;
        auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {880, 470}, "X");
        // The handler checks its window reference before use, and the subscription ends with the
        // window.
        close->onClick()
            .Subscribe([window](Unit) {
                if (window) window->CloseWindow();
            })
            .AddTo(*window);
        // The targets component has to exist before BuildHeader, which writes its first entries;
        // the rest are filled once the pages and tabs exist.
        auto targets = root->AddComponent<QuestPassTutorialTargets>();
        window->tutorialTargets = targets;
        BuildHeader(panel, *targets);

        auto pages = GameObject::Create("Pages", panel);
        ui::Centred(pages, {1800, 760}, {0, -90});
        // Both pages occupy the same area of the panel, so they rely on the navigation controller
        // to show one at a time.
        auto rewards = BuildQuestPassRewardsPage(pages);
        auto quests = BuildQuestPassQuestsPage(pages);

        auto navigation = panel->AddComponent<QuestPassNavigationController>();
        navigation->currentlySelectedButtonSprite = "QuestPass/tab_selected";
        auto rewardsTab = ui::MakeButton("RewardsTab", panel, {300, 80}, {-700, 320}, ui::Key("QUEST_PASS_REWARDS"));
        rewardsTab->gameObject().GetComponent<Image>()->SetSprite("QuestPass/tab");
        auto rewardsBadge = rewardsTab->gameObject().AddComponent<QuestPassRewardsActivityIndicator>();
        // One call fills both fields: the badge is returned, and its label is written through the
        // reference to indicatorText.
        rewardsBadge->indicator =
            BuildQuestPassBadge(rewardsTab->gameObject().ref(), {135, 30}, rewardsBadge->indicatorText);
        auto questsTab = ui::MakeButton("QuestsTab", panel, {300, 80}, {-380, 320}, ui::Key("QUEST_PASS_QUESTS"));
        questsTab->gameObject().GetComponent<Image>()->SetSprite("QuestPass/tab");
        auto questsBadge = questsTab->gameObject().AddComponent<QuestPassQuestsActivityIndicator>();
        questsBadge->type = QuestPassQuestsActivityIndicator::Type::ALL;
        questsBadge->indicator =
            BuildQuestPassBadge(questsTab->gameObject().ref(), {135, 30}, questsBadge->indicatorText);
        // Each item pairs a tab with the page object it stands for, rewards first and quests
        // second. A new page needs its entry here to be reachable through the tabs.
        navigation->navigationItems.push_back({rewardsTab, rewards->gameObject().ref()});
        navigation->navigationItems.push_back({questsTab, quests->gameObject().ref()});
        window->navigationController = navigation;

        auto premium = ui::MakeButton("ActivatePremiumButton", panel, {380, 80}, {640, 320},
                                      ui::Key("QUEST_PASS_ACTIVATE_PREMIUM"));
        // The component sits on the button's own object because it shows and hides the object it
        // is attached to, which takes the whole button away for premium players.
        premium->gameObject().AddComponent<QuestPassActivatePremiumButton>()->button = premium;

        targets->rewardsTabContent = rewards->gameObject().ref();
        targets->rewardsContainer = rewards->rewardsContainer;
        targets->rewardsScrollRect = rewards->scrollRect;
        targets->questsTabContent = quests->gameObject().ref();
        targets->questsContainer = quests->contentParent;
        // The period selector is optional, and so is each tab's button. Only the weekly and
        // monthly tabs become tutorial targets; when one is absent its target simply stays unset.
        if (const auto& selector = quests->questPeriodSelector) {
            targets->questsScrollRect = selector->scrollView;
            for (const auto& tab : selector->buttons) {
                if (!tab.button) continue;
                if (tab.period == QuestTimePeriod::WEEKLY) targets->weeklyQuestsTab = tab.button->gameObject().ref();
                if (tab.period == QuestTimePeriod::MONTHLY) targets->monthlyQuestsTab = tab.button->gameObject().ref();
            }
        }
        if (quests->questResetButton) targets->questResetButton = quests->questResetButton->gameObject().ref();
        targets->activateButton = premium->gameObject().ref();
        targets->questsTabButton = questsTab;
        // The level view's premium reward sits 170 above the track's middle, its free reward 150 below.
        targets->premiumRewardsClickToProgressMask = RewardRowOverlay("PremiumRewardsOverlay", rewards->gameObject().ref(), 200);
        // Both rows use the same shift of 30: 170 + 30 = 200 and -150 + 30 = -120. At 230 high
        // they span 85 to 315 and -235 to -5, so they don't overlap. If the rewards move within
        // the level view, both offsets have to follow.
        targets->freeRewardsClickToProgressMask = RewardRowOverlay("FreeRewardsOverlay", rewards->gameObject().ref(), -120);

        window->levelUpEffect = MachineLevelUpEffectTemplate();
        // Created under the root after the panel, so that it lies over the whole window; the two
        // tutorial layers come later still and lie above it.
        auto overlay = GameObject::Create("ReputationLevelUp", root);
        ui::Stretch(overlay);
        auto effect = overlay->AddComponent<QuestPassLevelUpEffect>();
        effect->canvasGroup = overlay->AddComponent<CanvasGroup>();
        overlay->AddComponent<Image>()->SetColor({0, 0, 0, 0.7f});
        // The button shares the stretched overlay object with the dark image, which makes the
        // entire window area the place to tap for skipping.
        effect->skipButton = overlay->AddComponent<Button>();
        ui::Label("Title", overlay, {1000, 100}, {0, 200}, ui::Key("QUEST_PASS_LEVEL_UP"));
        effect->previousLevelText = ui::Label("PreviousLevel", overlay, {200, 120}, {-200, 0});
        effect->newLevelText = ui::Label("NewLevel", overlay, {200, 120}, {200, 0});
        // The overlay stays inactive until a level-up is played; left active, its dark image would
        // cover the panel from the start.
        overlay->SetActive(false);
        window->reputationLevelUpEffect = effect;
        targets->clickToProgressLayer = Layer("TutorialTapAreas", root);
        targets->tooltipContainer = Layer("TutorialTooltips", root);
        // Activation follows the wiring, so code that runs on enabling finds the controllers,
        // pages and targets already assigned.
        root->SetActive(true);
        return window;
    });
}

void InstallQuestPassWindows(WindowsSpawner& spawner) {
    // The spawner stores base-type templates, while the builder puts the concrete script on the
    // root object, where OpenQuestPassWindow looks it up again. Both builders run only when a
    // window is instantiated, so installing them creates no objects.
    spawner.questPassWindow = Template<BaseWindowScript>::Of<QuestPassWindow>(
        [](const Ref<GameObject>& parent) { return QuestPassWindowTemplate().Instantiate(parent); });
    spawner.questPassPurchaseWindow = Template<BaseWindowScript>::Of<QuestPassPurchaseWindow>(
        [](const Ref<GameObject>& parent) { return QuestPassPurchaseWindowTemplate().Instantiate(parent); });
}

}  // namespace game
