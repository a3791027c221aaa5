/*
 * Builds the reward view, the rewards window and the all-rewards dialog in code, each as a
 * template whose function creates the object tree under a given parent and wires up the component
 * fields. Both windows share the same frame and scrolling grid, and that grid in turn spawns
 * reward views from the view template. Creation order follows the references: an object must exist
 * before a field can point to it. Positions are offsets from the parent's centre unless an object
 * is stretched.
 */
#include "ui/rewards/RewardsTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

Ref<GameObject> WindowObject(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    // Switched off before any component is added, so the half-built window is not shown; nothing
    // in these builders switches it on again.
    o->SetActive(false);
    ui::Stretch(o);
    o->AddComponent<CanvasGroup>();
    auto shade = GameObject::Create("Background", o);
    ui::Stretch(shade);
    // The shade is created before the panel, so as the earlier sibling it is drawn behind it.
    shade->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    return o;
}

// The window's object with its shade and a 1100 x 800 panel, the window component on it.
template <class W>
Ref<W> Window(const std::string& name, const Ref<GameObject>& parent, BaseWindowScript::WindowAnimationType animation,
              Ref<GameObject>& panel) {
    auto root = WindowObject(name, parent);
    // Handed back through the reference parameter, because callers hang their own content on the
    // panel while the return value is the window component on the root.
    panel = GameObject::Create("Panel", root);
    auto panelRect = ui::Centred(panel, {1100, 800});
    panel->AddComponent<Image>();
    auto window = root->AddComponent<W>();
    window->windowAnimationType = animation;
    // The base window gets the panel here, not the root, so the shade is not part of its content.
    window->contentWindow = panelRect;
    return window;
}

// A grid over a scroll area of the given size, with its all-rewards button below it.
Ref<RewardsSpawner> Grid(const Ref<GameObject>& panel, Vector2 size, Vector2 offset) {
    auto area = GameObject::Create("Scroll", panel);
    ui::Centred(area, size, offset);
    auto scroll = area->AddComponent<ScrollRect>();
    auto content = GameObject::Create("Content", area);
    auto contentRect = ui::Stretch(content);
    auto grid = content->AddComponent<GridLayoutGroup>();
    // Matches the 200 x 240 root built by RewardViewTemplate; change both together or the views no
    // longer fill their cells. With 20 of spacing and no padding, a 1000 x 520 area fits 4 columns
    // and 2 rows.
    grid->cellSize = {200, 240};
    grid->spacing = {20, 20};
    scroll->SetContent(contentRect);
    // The spawner sits on the scroll area, while its views go into the content object set as
    // rewardsContainer.
    auto spawner = area->AddComponent<RewardsSpawner>();
    // Makes Init size the grid to the number of components before it spawns the views.
    spawner->withScrolledFlexibleSizeGrid = true;
    spawner->rewardsContainer = contentRect;
    spawner->scroll = scroll;
    spawner->rewardView = RewardViewTemplate();
    return spawner;
}

}  // namespace

std::shared_ptr<const RewardTypeIconResources> DefaultRewardIcons() {
    // Built on the first call and shared by all later ones. The set is const to its users, so one
    // view cannot change the icons of another.
    static const auto icons = [] {
        auto set = std::make_shared<RewardTypeIconResources>();
        set->emptyReward = "reward_empty";
        set->coins = "reward_coins";
        set->tokens = "reward_tokens";
        set->singleExpBonus = "reward_exp_bonus";
        set->timeLimitedExpBonus = "reward_exp_boost";
        set->adCoupon = "reward_ad_coupon";
        set->timeLimitedAdCoupon = "reward_ad_coupon_time";
        set->reputationPoints = "reward_rp";
        set->questPassPremium = "reward_quest_pass_premium";
        set->defaultSkinThumbnail = "reward_skin";
        set->defaultLootBoxThumbnail = "reward_loot_box";
        set->defaultSlotBoxThumbnail = "reward_slot_box";
        set->compass = "reward_compass";
        set->compassPremium = "reward_compass_premium";
        // The position in the list is the pack id, so packs 0 to 4 have icons; id 5 would be
        // logged as an error and give no picture.
        for (int pack = 0; pack <= 4; ++pack) set->stickersPacksById.push_back("reward_stickers_" + std::to_string(pack));
        // Entries 0 and 1 stay empty just to keep the index equal to the component count: two
        // components take reward_chest_2, and more than six take reward_chest_6.
        for (int count = 0; count <= 6; ++count)
            set->chestsByNumberOfRewards.push_back(count < 2 ? Sprite{} : "reward_chest_" + std::to_string(count));
        return set;
    }();
    return icons;
}

Template<RewardView> RewardViewTemplate(std::shared_ptr<const RewardTypeIconResources> icons) {
    // The lambda holds its own share of the icon set, so the set lives as long as the template
    // does.
    return Template<RewardView>::Of<RewardView>([icons](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("RewardView", parent);
        ui::Centred(o, {200, 240});
        // Placed on the root so that the morph's fade covers icon, avatar and text together.
        auto group = o->AddComponent<CanvasGroup>();
        auto container = GameObject::Create("Container", o);
        auto containerRect = ui::Centred(container, {200, 240});
        auto icon = GameObject::Create("Icon", container);
        ui::Centred(icon, {160, 160}, {0, 30});
        // Same size and place as the plain icon, because the view shows one or the other.
        auto avatar = GameObject::Create("Avatar", container);
        ui::Centred(avatar, {160, 160}, {0, 30});
        avatar->AddComponent<Image>()->SetSprite("avatar_frame");
        auto avatarIcon = GameObject::Create("AvatarIcon", avatar);
        ui::Centred(avatarIcon, {140, 140});
        // Starts hidden; the view turns the frame on when an avatar skin is bound.
        avatar->SetActive(false);
        auto view = o->AddComponent<RewardView>();
        view->canvasGroup = group;
        view->rewardContainer = containerRect;
        view->iconImage = icon->AddComponent<Image>();
        view->avatarView = avatar;
        view->avatarIconImage = avatarIcon->AddComponent<Image>();
        // A child of the root, not of Container: the morph scales the text and the container
        // separately, and as a child of Container the text would be scaled twice.
        view->text = ui::Label("Text", o, {200, 60}, {0, -90});
        view->iconResources = icons;
        auto probabilities = o->AddComponent<LootboxPropabilitiesPreviewRewardViewPlugin>();
        probabilities->propabilitiesWindowButton = ui::MakeButton("ProbabilitiesButton", o, {50, 50}, {75, 95}, "i");
        // Both plugin buttons start hidden, and a binding decides which of them appears:
        // probabilities for a loot box, preview for several components.
        probabilities->propabilitiesWindowButton->gameObject().SetActive(false);
        auto preview = o->AddComponent<RewardPreviewRewardViewPlugin>();
        preview->rewardPreviewButton = ui::MakeButton("PreviewButton", o, {50, 50}, {-75, 95}, "?");
        preview->rewardPreviewButton->gameObject().SetActive(false);
        // The order here is the order in which the plugins are told of a binding. A plugin left
        // out of this list would keep its button hidden.
        view->SetPlugins({probabilities, preview});
        return view;
    });
}

Template<RewardsWindow> RewardsWindowTemplate() {
    return Template<RewardsWindow>::Of<RewardsWindow>([](const Ref<GameObject>& parent) {
        // Empty until Window fills it in, so that call must come before anything is placed on the
        // panel.
        Ref<GameObject> panel;
        auto window = Window<RewardsWindow>("RewardsWindow", parent, BaseWindowScript::WindowAnimationType::FADE, panel);
        window->titleText = ui::Label("Title", panel, {1000, 80}, {0, 330});
        window->rewardsSpawner = Grid(panel, {1000, 520}, {0, 20});
        // Shown when the limit cuts the list; it lists the whole reward.
        auto allRewards = ui::MakeButton("AllRewardsButton", panel, {80, 80}, {460, -250}, "...");
        allRewards->gameObject().SetActive(false);
        // The spawner shows this object when its limit is reached; the button starts hidden until
        // then.
        window->rewardsSpawner->allRewardsWindowButtonObject = allRewards->gameObject().ref();
        allRewards->onClick()
            .Subscribe([spawner = window->rewardsSpawner](Unit) {
                // ShownReward is read at the click, so the dialog lists the reward of the latest
                // Init, including the components the limit left out.
                if (!spawner) return;
                if (auto* windows = WindowsSpawner::instance()) windows->AllRewardsDialog(spawner->ShownReward());
            })
            .AddTo(*window);
        window->collectButton = ui::MakeButton("CollectButton", panel, {320, 110}, {-180, -320}, "", &window->buttonText);
        window->doubleButton = ui::MakeButton("DoubleButton", panel, {320, 110}, {180, -320}, "x2");
        // Hidden by default, so whoever offers doubling has to switch it on.
        window->doubleButton->gameObject().SetActive(false);
        return window;
    });
}

Template<AllRewardsDialog> AllRewardsDialogTemplate() {
    return Template<AllRewardsDialog>::Of<AllRewardsDialog>([](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto dialog =
            Window<AllRewardsDialog>("AllRewardsDialog", parent, BaseWindowScript::WindowAnimationType::ANCHORED, panel);
        // The taller area still fits 2 rows, since a third would need 760 of its 620; longer lists
        // scroll. No limit is set here, so the spawner lists all components.
        dialog->rewardsSpawner = Grid(panel, {1000, 620}, {0, 30});
        auto close = ui::MakeButton("CloseButton", panel, {80, 80}, {510, 360}, "X");
        close->onClick()
            .Subscribe([dialog](Unit) {
                // Closing goes through the dialog's own CloseWindow instead of destroying the
                // object here.
                if (dialog) dialog->CloseWindow();
            })
            .AddTo(*dialog);
        return dialog;
    });
}

}  // namespace game
