/*
 * Builds the daily rewards window and the lobby's controller object in code and fills the
 * component fields marked as editor values. The templates nest: the window holds the item
 * template, and each item instantiates the shared reward view. No days are created here, since the
 * window gets only the item template and an empty list to fill. The install function hands the
 * spawner a wrapper around the window template, while the controller is attached to a button and
 * dot that the caller has already made.
 */
#include "events/daily/DailyRewards.h"
#include "platform/engine/GameObject.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// The item's size also sets the particles' area, the bar's width and the list's height, so a
// change here resizes them together.
constexpr Vector2 kItem{220, 320};

// The picture ignores raycasts, so it cannot take a tap from a control beneath it.
Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                   const Sprite& sprite) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

Template<DailyRewardsListItem> ItemTemplate() {
    return Template<DailyRewardsListItem>::Of<DailyRewardsListItem>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Day", parent);
        auto item = o->AddComponent<DailyRewardsListItem>();
        item->rect = ui::Centred(o, kItem);
        item->background = o->AddComponent<Image>();
        auto reward = GameObject::Create("Reward", o);
        ui::Centred(reward, {200, 200}, {0, 30});
        // The group sits on the reward child, so its alpha fades the reward without touching the
        // background, check mark or bar.
        item->rewardGroup = reward->AddComponent<CanvasGroup>();
        item->rewardView = RewardViewTemplate().Instantiate(reward);
        item->checkMark = Picture("CheckMark", o, {90, 90}, {0, 30}, "daily_check");
        item->repeatIcon = Picture("RepeatIcon", o, {60, 60}, {80, 130}, "daily_repeat_blue");
        item->particles = GameObject::Create("Particles", o);
        ui::Centred(item->particles, kItem);
        // The bar to the next day, with the day's circle and number over its start.
        auto barObject = GameObject::Create("ProgressBar", o);
        // The bar is as wide as the item and shifted by half of that: centred at x = 110, it spans
        // 0 to 220 from the item's centre.
        auto barRect = ui::Centred(barObject, {kItem.x, 24}, {kItem.x / 2, -130});
        auto progress = barObject->AddComponent<DailyRewardsProgressBar>();
        progress->barRect = barRect;
        auto fill = GameObject::Create("Fill", barObject);
        ui::Stretch(fill);
        progress->bar = fill->AddComponent<FillingProgressBar>();
        progress->bar->progressBar = fill->AddComponent<Image>();
        progress->bar->progressBar->SetSprite("daily_bar_fill");
        // The circle's parent is the item and not the bar, so a change to the bar's rect does not
        // move or stretch it.
        progress->dayCircle = Picture("DayCircle", o, {70, 70}, {0, -130}, "daily_circle");
        progress->dayNumberText = ui::Label("DayNumber", progress->dayCircle->gameObject().ref(), {70, 50}, {});
        item->progressBar = progress;
        return item;
    });
}

}  // namespace

Template<DailyRewardsWindow> DailyRewardsWindowTemplate() {
    return Template<DailyRewardsWindow>::Of<DailyRewardsWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("DailyRewardsWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1760, 800});
        panel->AddComponent<Image>()->SetSprite("daily_background");
        auto window = root->AddComponent<DailyRewardsWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {900, 80}, {0, 340}, ui::Key("DAILY_REWARDS"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {820, 340}, "X");
        auto list = GameObject::Create("Days", panel);
        window->list = ui::Centred(list, {1700, kItem.y}, {0, 60});
        window->itemTemplate = ItemTemplate();
        window->collectButton = ui::MakeButton("CollectButton", panel, {360, 100}, {0, -300}, ui::Key("COLLECT"));
        window->collectButtonGroup = window->collectButton->gameObject().AddComponent<CanvasGroup>();
        // The text is centred on the same point as the collect button, so the two overlap when
        // both are visible.
        window->comeBackText = ui::Label("ComeBackText", panel, {1200, 100}, {0, -300}, "");
        window->levelUpEffect = MachineLevelUpEffectTemplate();
        // The position in each list is the tier, so the order of the pushes matters: index 0 is
        // "Store/coins_tier_0" and index 5 is "Store/coins_tier_5".
        for (int tier = 0; tier < 6; ++tier) {
            window->currencyByTier.coinsSpritesByTier.push_back("Store/coins_tier_" + std::to_string(tier));
            window->currencyByTier.tokensSpritesByTier.push_back("Store/tokens_tier_" + std::to_string(tier));
        }
        // Activation comes after the references are filled; moved up, it could let code that runs
        // on activation meet empty ones.
        root->SetActive(true);
        return window;
    });
}

void InstallDailyRewardsWindows(WindowsSpawner& spawner) {
    // The spawner's template is typed by the base window, hence the wrapper. The window template
    // is built anew for each instantiation.
    spawner.dailyRewardWindow = Template<BaseWindowScript>::Of<DailyRewardsWindow>(
        [](const Ref<GameObject>& parent) { return DailyRewardsWindowTemplate().Instantiate(parent); });
}

// The countdown shares the controller's object and so its lifetime. The endpoint is left unset
// here.
Ref<DailyRewardsController> AddDailyRewardsController(const Ref<GameObject>& parent, const Ref<Button>& button,
                                                      const Ref<GameObject>& infoDot) {
    auto o = GameObject::Create("DailyRewardsController", parent);
    auto controller = o->AddComponent<DailyRewardsController>();
    controller->button = button;
    controller->infoDot = infoDot;
    controller->countdown = o->AddComponent<CountdownTimer>();
    return controller;
}

}  // namespace game
