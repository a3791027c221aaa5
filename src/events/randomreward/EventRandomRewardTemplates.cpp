/*
 * Builds the event window's object tree in code and wires its components to each other. The
 * window, the controller, the data source, the highlight animation and the bottom panel's
 * controller sit together on the root, and those that follow the event's state share the one data
 * source. The visible parts hang under a centred panel. The root is activated last, when the
 * references are in place.
 */
#include "events/randomreward/EventRandomRewardButton.h"
#include "events/randomreward/EventRandomRewardWindow.h"
#include "platform/engine/GameObject.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {
constexpr int kTiles = 9;
constexpr float kTile = 220;
}  // namespace

Template<EventRandomRewardWindow> EventRandomRewardWindowTemplate() {
    return Template<EventRandomRewardWindow>::Of<EventRandomRewardWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("EventRandomRewardWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1400, 1000});
        panel->AddComponent<Image>()->SetSprite("random_reward_background");
        // The controller finds this component on its own object in Awake, so the two must stay on
        // the same root.
        auto window = root->AddComponent<EventRandomRewardWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {900, 80}, {0, 440}, ui::Key("RANDOM_REWARD_EVENT"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {640, 440}, "X");

        // The tiles, in a grid that follows the device's tilt.
        auto space = GameObject::Create("Tiles", panel);
        auto spaceRect = ui::Centred(space, {3 * kTile, 3 * kTile}, {0, 60});
        // One group over all tiles lets the controller lock or open the whole grid at once.
        auto tilesGroup = space->AddComponent<CanvasGroup>();
        auto tilt = space->AddComponent<EventRandomRewardSpaceTiltTranslation>();
        tilt->element = spaceRect;
        auto controller = root->AddComponent<EventRandomRewardController>();
        auto dataSource = root->AddComponent<EventRandomRewardDataSource>();
        controller->dataSource = dataSource;
        controller->tilesGroup = tilesGroup;
        auto highlight = root->AddComponent<EventRandomRewardItemsHighlightAnimation>();
        highlight->dataSource = dataSource;
        // The order of creation matters: a tile's place in the list is the index that is stored
        // for the player's draw and used to lay out the rewards.
        for (int i = 0; i < kTiles; ++i) {
            // The column is i % 3 and the row i / 3 in whole numbers, both centred on the middle
            // tile. Tile 0 lies at (-220, 220), tile 4 at (0, 0) and tile 5 at (220, 0). A tile is
            // 20 smaller than its cell, which leaves the gap.
            auto clickable = ui::MakeButton("RewardTile" + std::to_string(i + 1), space, {kTile - 20, kTile - 20},
                                            {(static_cast<float>(i % 3) - 1) * kTile, (1 - static_cast<float>(i / 3)) * kTile});
            auto& o = clickable->gameObject();
            auto tile = o.AddComponent<EventRandomRewardView>();
            tile->button = clickable;
            tile->image = clickable->GetComponent<Image>();
            tile->image->SetSprite("random_reward_tile");
            tile->shine = o.AddComponent<ShineEffect>();
            auto reward = GameObject::Create("Reward", o.ref());
            ui::Centred(reward, {kTile - 40, kTile - 40});
            // The reward has a group of its own, so it can fade while the tile's image stays
            // visible.
            tile->rewardGroup = reward->AddComponent<CanvasGroup>();
            tile->rewardView = RewardViewTemplate().Instantiate(reward);
            controller->tiles.push_back(tile);
        }
        // Assigned after the loop, when the list holds all nine tiles.
        highlight->tiles = controller->tiles;

        // The countdown, and the action button that slides in beside it when there is something to do.
        auto bottom = root->AddComponent<EventRandomRewardBottomPanelController>();
        bottom->dataSource = dataSource;
        auto countdownObject = GameObject::Create("Countdown", panel);
        // The x values 0 here and 500 for the buttons are the resting places from which the bottom
        // controller computes its slide.
        bottom->countdown = ui::Centred(countdownObject, {300, 60}, {0, -400});
        auto countdown = countdownObject->AddComponent<EventRandomRewardCountdownTimer>();
        countdown->text = ui::Label("CountdownText", countdownObject, {300, 60}, {});
        auto buttons = GameObject::Create("ButtonsPanel", panel);
        bottom->buttonsPanel = ui::Centred(buttons, {420, 120}, {500, -400});
        bottom->buttonsGroup = buttons->AddComponent<CanvasGroup>();
        Ref<Text> actionText;
        // MakeButton hands back the label through the last argument, and the bottom controller
        // replaces the "?" when an action becomes available.
        window->actionButton = ui::MakeButton("ActionButton", buttons, {420, 120}, {}, "?", &actionText);
        bottom->actionText = actionText;
        bottom->blueShift = window->actionButton->gameObject().AddComponent<UiColorEffect>();
        bottom->blueShift->effectColor = {0.3f, 0.5f, 1, 1};
        bottom->blueShift->colorFactor = 0.5f;
        // The tint starts off; the bottom controller enables it only for a reward waiting to be
        // collected.
        bottom->blueShift->SetEnabled(false);
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
