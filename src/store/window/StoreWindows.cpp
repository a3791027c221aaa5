/*
 * Assembles the store window and the not-enough-tokens window object by object, and wires their
 * components to each other by filling public fields. Each template function returns a recipe that
 * runs when it is instantiated under a parent; InstallStoreWindows hands the two window recipes to
 * the shared services. Offer groups are made later, through the builder stored in the store
 * controller, which initialises a group and then measures it. Layout works from the inside out:
 * tiles first, then product lists, then the group's own width.
 */
#include "store/window/StoreWindows.h"

#include <algorithm>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectMask2D.h"
#include "store/groups/StoreGroupTemplates.h"
#include "store/others/StoreOtherPackages.h"
#include "store/streaks/StreakRewards.h"
#include "store/views/StoreViewTemplates.h"
#include "store/window/NotEnoughTokensWindow.h"
#include "store/window/StoreWindowWidgets.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/widgets/Tooltip.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::RectTransform;
using platform::Template;
using platform::Vector2;

namespace {

constexpr float kTileSpacing = 20;

Ref<GameObject> Badge(const Ref<GameObject>& on, Vector2 offset) {
    auto dot = GameObject::Create("FreeBadge", on);
    ui::Centred(dot, {30, 30}, offset);
    auto image = dot->AddComponent<platform::Image>();
    image->SetSprite("Lobby/free_dot");
    // The dot lies over a button's corner, so it must not take the touches meant for that button.
    image->SetRaycastTarget(false);
    // Starts hidden; whoever holds the returned object switches it on.
    dot->SetActive(false);
    return dot;
}

}  // namespace

namespace {

// Lays the active children of a container side by side, centred, and gives their total width.
float LayOutRow(const Ref<GameObject>& container, float spacing) {
    // Hidden children and those already marked for destruction take no space, so a row rebuilt in
    // the same frame is not spread out by its old tiles.
    std::vector<Ref<RectTransform>> rects;
    for (const auto& child : container->children())
        if (child->activeSelf() && !child->IsDestroyRequested())
            if (auto rect = child->GetComponent<RectTransform>()) rects.push_back(rect);
    float total = 0;
    for (const auto& rect : rects) total += rect->rect().width;
    // The empty check matters: size() is unsigned, so size() - 1 on an empty row would wrap to a
    // huge gap count. An empty row gives 0.
    if (!rects.empty()) total += spacing * static_cast<float>(rects.size() - 1);
    // Positions count from the container's centre. Three tiles of 200 with spacing 20 total 640,
    // so left starts at -320 and the centres land at -220, 0 and 220. Each rectangle keeps its own
    // y.
    float left = -total / 2;
    for (const auto& rect : rects) {
        rect->SetAnchoredPosition({left + rect->rect().width / 2, rect->anchoredPosition().y});
        left += rect->rect().width + spacing;
    }
    return total;
}

// The tiles of each product list side by side, the lists of a group (the two coupon lists) too,
// and the group as wide as what it holds.
void LayOutGroup(StoreOfferGroup& group, RectTransform& rect) {
    float width = rect.rect().width;
    std::vector<Ref<RectTransform>> lists;
    // Lists are handled before the group, since the group's width depends on the widths they get
    // here. A list without a rectangle or a products container is left out of the layout.
    for (const auto& list : group.gameObject().GetComponentsInChildren<StoreOfferSubGroupBase>()) {
        auto listRect = list->gameObject().GetComponent<RectTransform>();
        if (!listRect || !list->productsContainer) continue;
        const float tiles = LayOutRow(list->productsContainer, kTileSpacing);
        // A list only grows, and then gets 40 extra, 20 for each side: tiles of 640 in a list of
        // 600 make it 680, while tiles of 580 leave it at 600.
        if (tiles > listRect->rect().width) listRect->SetSizeDelta({tiles + 40, listRect->sizeDelta().y});
        // The container is widened to hold its tiles but never narrowed.
        if (auto container = list->productsContainer->GetComponent<RectTransform>())
            container->SetSizeDelta({std::max(tiles, container->sizeDelta().x), container->sizeDelta().y});
        lists.push_back(listRect);
    }
    // Several lists stand edge to edge with no spacing. Widths of 680 and 400 total 1080, so left
    // starts at -540 and the centres land at -200 and 340. A single list keeps its position and
    // only its width counts.
    if (lists.size() > 1) {
        float total = 0;
        for (const auto& list : lists) total += list->rect().width;
        float left = -total / 2;
        for (const auto& list : lists) {
            list->SetAnchoredPosition({left + list->rect().width / 2, list->anchoredPosition().y});
            left += list->rect().width;
        }
        width = std::max(width, total);
    } else if (lists.size() == 1) {
        width = std::max(width, lists.front()->rect().width);
    }
    // The width is at least the one the group came with, so a group with few tiles or no lists
    // does not shrink; the height is untouched.
    rect.SetSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace

StoreController::GroupBuilder StoreOfferGroupBuilder() {
    return [](const Ref<GameObject>& container, const StoreStateOffer& offer, const std::string& title) {
        auto group = StoreOfferGroupTemplate().Instantiate(container);
        // Initialize comes before the layout, which measures the children that are active at that
        // moment. The group is given the offer's address, so the caller must keep the state that
        // owns the offer alive.
        group->Initialize(&offer, title);
        auto rect = group->gameObject().GetComponent<RectTransform>();
        if (rect) LayOutGroup(*group, *rect);
        return rect;
    };
}

Template<StoreOfferNavigationButton> StoreOfferNavigationButtonTemplate() {
    return Template<StoreOfferNavigationButton>::Of<StoreOfferNavigationButton>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("StoreOfferNavigationButton", parent);
        // Kept inactive while it is put together and switched on at the end, so the view never is
        // active with its fields half set.
        object->SetActive(false);
        ui::Centred(object, {180, 80});
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite("Store/navigation_button");
        auto button = object->AddComponent<platform::Button>();
        auto title = ui::Label("Title", object, {180, 80}, {});
        auto view = object->AddComponent<StoreOfferNavigationButton>();
        view->titleText = title;
        view->image = image;
        view->button = button;
        view->activityBadge = Badge(object, {90, 35});
        view->selectedBackground = "Store/navigation_button_selected";
        object->SetActive(true);
        return view;
    });
}

Template<StoreWindow> StoreWindowTemplate() {
    return Template<StoreWindow>::Of<StoreWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("StoreWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.7f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1800, 1120});
        panel->AddComponent<platform::Image>();
        auto window = root->AddComponent<StoreWindow>();
        // The base window script is given the panel, not the root, as its content; the shade
        // belongs to the root and stays outside it.
        window->contentWindow = panelRect;
        auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {850, 500}, "X");
        close->onClick()
            .Subscribe([window](platform::Unit) {
                if (window) window->CloseWindow();
            })
            .AddTo(*window);

        // The header strip: balances, the store level with its tooltip, the midnight countdown.
        auto controller = root->AddComponent<StoreController>();
        controller->coinsText = ui::Label("Coins", panel, {300, 60}, {-650, 500});
        controller->tokensText = ui::Label("Tokens", panel, {300, 60}, {-330, 500});
        auto levelObject = GameObject::Create("StoreLevelButton", panel);
        ui::Centred(levelObject, {220, 70}, {0, 500});
        levelObject->AddComponent<platform::Image>();
        // Two components share this object's display: the level button owns the tooltip message,
        // while the label made below is filled in by the store controller.
        auto levelButton = levelObject->AddComponent<StoreLevelButton>();
        levelButton->button = levelObject->AddComponent<platform::Button>();
        controller->storeLevelText = ui::Label("StoreLevel", levelObject, {220, 70}, {});
        levelButton->storeTooltip = BuildTooltip("StoreTooltip", panel, {600, 160}, {0, 380}, {TooltipAnchor::UPPER});
        auto timer = panel->AddComponent<StoreMidnightTimer>();
        timer->timerText = ui::Label("MidnightTimer", panel, {300, 60}, {500, 500});

        // The navigation bar over the row of groups.
        auto bar = GameObject::Create("Navigation", panel);
        // The bar is 90 high around y 420, so it ends at 375; the viewport, 860 high around -60,
        // begins at 370. Changing one height or offset means checking the other.
        ui::Centred(bar, {1700, 90}, {0, 420});
        auto viewportObject = GameObject::Create("Offers", panel);
        auto viewport = ui::Centred(viewportObject, {StoreWindowLayout::kViewportWidth, StoreWindowLayout::kRowHeight}, {0, -60});
        // Clips the groups that reach beyond the viewport while the row is scrolled sideways.
        viewportObject->AddComponent<platform::RectMask2D>();
        auto scroll = viewportObject->AddComponent<platform::ScrollRect>();
        scroll->SetVertical(false);
        auto contentObject = GameObject::Create("Content", viewportObject);
        auto content = contentObject->AddComponent<RectTransform>();
        // Anchor and pivot both sit at the left middle, so the content grows to the right from the
        // viewport's left edge when it is widened. Its width starts at 0 because no group exists
        // yet.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, StoreWindowLayout::kRowHeight});
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        auto navigation = bar->AddComponent<StoreOfferNavigation>();
        navigation->buttonTemplate = StoreOfferNavigationButtonTemplate();
        navigation->buttonsContainer = bar;
        navigation->scrollRect = scroll;
        // The controller gets the navigation, the row's content and the group builder together:
        // groups go into the same content that the navigation's scroll rectangle moves.
        controller->offerNavigation = navigation;
        controller->offerGroupContainer = content;
        controller->offerGroupTemplate = StoreOfferGroupBuilder();

        // The strip under the row: both streaks and the other packages.
        auto extras = GameObject::Create("Extras", panel);
        ui::Centred(extras, {1700, 170}, {0, -410});
        StreakRewardsViewTemplate(StreakType::Ad).Instantiate(extras)->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-600, 0});
        StreakRewardsViewTemplate(StreakType::Purchase).Instantiate(extras)->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-40, 0});
        OthersStoreGroupTemplate().Instantiate(extras)->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({560, 0});

        // The loading panel over the row.
        auto loading = root->AddComponent<StoreLoadingPanelController>();
        auto loadingPanel = GameObject::Create("LoadingPanel", panel);
        // Same size and offset as the viewport, so it covers the row and leaves the header, with
        // its close button, uncovered.
        ui::Centred(loadingPanel, {StoreWindowLayout::kViewportWidth, StoreWindowLayout::kRowHeight}, {0, -60});
        loadingPanel->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.5f});
        ui::Label("Loading", loadingPanel, {600, 80}, {}, ui::Key("LOADING"));
        loading->loadingPanel = loadingPanel;

        // The root is activated last, once the references between its parts are set.
        root->SetActive(true);
        return window;
    });
}

Template<NotEnoughTokensWindow> NotEnoughTokensWindowTemplate() {
    return Template<NotEnoughTokensWindow>::Of<NotEnoughTokensWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("NotEnoughTokensWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1000, 620});
        panel->AddComponent<platform::Image>();
        auto window = root->AddComponent<NotEnoughTokensWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {900, 80}, {0, 240}, ui::Key("NOT_ENOUGH_TOKENS"));
        auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {450, 260}, "X");
        close->onClick()
            .Subscribe([window](platform::Unit) {
                if (window) window->CloseWindow();
            })
            .AddTo(*window);
        // Icon and amount share one container, so the window can show, hide or move them together.
        auto value = GameObject::Create("TokensValue", panel);
        ui::Centred(value, {600, 100}, {0, 60});
        window->tokensValueContainer = value;
        window->tokensValue = ui::Label("Value", value, {400, 100}, {60, 0});
        auto icon = GameObject::Create("TokensIcon", value);
        ui::Centred(icon, {80, 80}, {-200, 0});
        icon->AddComponent<platform::Image>()->SetSprite("Store/tokens");
        // One built button fills four fields of the window. The KvButton is looked up on the
        // purchase component's object, and positiveButtonText is the price's own label, so text
        // written through either path lands on the same label.
        auto positive = BuildStorePriceButton(panel, {360, 110}, {0, -200}, "PositiveButton");
        window->priceButton = positive.price;
        window->purchaseButton = positive.purchase;
        window->positiveButton = positive.purchase->gameObject().GetComponent<KvButton>();
        window->positiveButtonText = positive.price->priceText;
        root->SetActive(true);
        return window;
    });
}

void InstallStoreWindows() {
    auto& services = NeighbourServices::current();
    // The slots are typed by the base window, so the concrete template is wrapped in a lambda that
    // instantiates it per request. Installing again replaces both entries.
    services.storeWindow = Template<BaseWindowScript>::Of<StoreWindow>(
        [](const Ref<GameObject>& parent) { return StoreWindowTemplate().Instantiate(parent); });
    services.notEnoughTokensWindow = Template<BaseWindowScript>::Of<NotEnoughTokensWindow>(
        [](const Ref<GameObject>& parent) { return NotEnoughTokensWindowTemplate().Instantiate(parent); });
}

}  // namespace game
