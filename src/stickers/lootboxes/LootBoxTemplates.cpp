/*
 * Builds the object trees of the loot box, probabilities and owned-boxes windows in code and wires
 * every part into the fields their components read. Each template wraps a lambda that runs when
 * the template is instantiated: it makes the root with its shade, a centred panel, the window's
 * component on the root, then the parts, and activates the root last. The reward icons are fetched
 * once per window built and shared by pointer with the nested cell and row templates, which run
 * later. InstallLootBoxWindows wraps the three templates again so that a spawner can hold them
 * under the types it declares.
 */
#include "stickers/lootboxes/LootBoxTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "store/views/StorePriceButton.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// Size of one reel cell. The reel's frame, container and indicators derive their heights from its
// y, so a change here carries through: the frame is 240 + 40 = 280 high.
constexpr Vector2 kCell{200, 240};

// The gradient and its image sit on the same new object, and the image is handed over explicitly.
// Callers keep only the gradient and reach the object through it.
Ref<LootBoxGradient> Gradient(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto gradient = o->AddComponent<LootBoxGradient>();
    gradient->image = o->AddComponent<Image>();
    return gradient;
}

// The cell is no object of its own: the reward view is instantiated first and the cell component
// is added to that view's object. The lambda holds its own copy of the shared pointer, so the
// icons live as long as the template does.
Template<LootBoxRewardView> CellTemplate(std::shared_ptr<const RewardTypeIconResources> icons) {
    return Template<LootBoxRewardView>::Of<LootBoxRewardView>([icons](const Ref<GameObject>& parent) {
        auto reward = RewardViewTemplate(icons).Instantiate(parent);
        auto& o = reward->gameObject();
        auto cell = o.AddComponent<LootBoxRewardView>();
        cell->rect = o.GetComponent<RectTransform>();
        // Sets the cell's size over whatever the reward view's template gave it, so that it
        // matches the container height derived from the same constant.
        cell->rect->SetSizeDelta(kCell);
        cell->rewardView = reward;
        cell->valueText = reward->text;
        return cell;
    });
}

// The probabilities' parts under o, filled into the component that shows them.
void FillProbabilities(LootBoxProbabilitiesWindow& panel, const Ref<GameObject>& o, Vector2 size,
                       std::shared_ptr<const RewardTypeIconResources> icons) {
    // The separate probabilities window puts a group on its body before calling this, and that one
    // is reused. A group is added only where none is found.
    panel.content = o->GetComponent<CanvasGroup>();
    if (!panel.content) panel.content = o->AddComponent<CanvasGroup>();
    // Placed from the top edge so that both callers' sizes work: at a height of 520 the label's
    // centre is at 260 - 30 = 230, at 320 it is at 160 - 30 = 130.
    panel.rewardsInBoxText = ui::Label("ItemsInTheBox", o, {size.x, 50}, {0, size.y / 2 - 30});
    auto rows = GameObject::Create("Rows", o);
    // The rows give up 80 of the height and move down by 40, so their bottom stays on the area's
    // bottom edge and their top clears the label. At a height of 520 they are 440 high and end at
    // 180, 25 below the label's lower edge of 205.
    ui::Centred(rows, {size.x, size.y - 80}, {0, -40});
    panel.rowsContainer = rows;
    auto progress = GameObject::Create("Progress", o);
    ui::Centred(progress, {80, 80});
    progress->AddComponent<Image>()->SetSprite("loading_spinner");
    progress->SetActive(false);
    panel.progressIndicator = progress;
    // Only stored here: rows are built when the component instantiates this template under a
    // parent it passes. The icons are captured by value because this function has returned by
    // then.
    panel.rowTemplate = Template<LootBoxRewardProbabilityRow>::Of<LootBoxRewardProbabilityRow>(
        [icons](const Ref<GameObject>& rowParent) {
            auto row = GameObject::Create("ProbabilityRow", rowParent);
            ui::Centred(row, {260, 300});
            auto component = row->AddComponent<LootBoxRewardProbabilityRow>();
            component->rewardView = RewardViewTemplate(icons).Instantiate(row);
            component->probabilityText = ui::Label("Probability", row, {240, 50}, {0, -140});
            return component;
        });
}

// Reuses the window component as a plain panel inside another window. It gets no contentWindow or
// closeButton, as the surrounding window has its own.
Ref<LootBoxProbabilitiesWindow> BuildProbabilitiesPanel(const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                                                        std::shared_ptr<const RewardTypeIconResources> icons) {
    auto o = GameObject::Create("Probabilities", parent);
    ui::Centred(o, size, offset);
    auto panel = o->AddComponent<LootBoxProbabilitiesWindow>();
    // A panel of the box's window: it only fades in with it.
    panel->windowAnimationType = BaseWindowScript::WindowAnimationType::FADE;
    FillProbabilities(*panel, o, size, icons);
    return panel;
}

}  // namespace

Template<LootBoxWindow> LootBoxWindowTemplate() {
    return Template<LootBoxWindow>::Of<LootBoxWindow>([](const Ref<GameObject>& parent) {
        // Fetched inside the lambda, so at each instantiation and not when the template is made.
        // The window, the reel cells and the probability rows of one instance share the result.
        const auto icons = DefaultRewardIcons();
        auto root = ui::WindowObject("LootBoxWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1600, 1000});
        panel->AddComponent<Image>();
        // The component belongs to the root, not to the panel, so destroying its game object takes
        // the shade, panel and overlay with it. LootBoxWindow relies on this when a box fails to
        // load.
        auto window = root->AddComponent<LootBoxWindow>();
        window->contentWindow = panelRect;
        window->icons = icons;
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {750, 450}, "X");

        // The setter's references are filled in step by step as the parts come into being below:
        // title, reel, then spin button. A part that should follow the box's colours has to be
        // handed to it too.
        auto theme = panel->AddComponent<LootBoxThemeSetter>();
        theme->decorationBackground = Gradient("DecorationBackground", panel, {1560, 300}, {0, 370});
        theme->decorationFrame = Gradient("DecorationFrame", panel, {900, 110}, {0, 410});
        window->themeSetter = theme;
        auto thumbnail = GameObject::Create("BoxThumbnail", panel);
        ui::Centred(thumbnail, {160, 160}, {-600, 380});
        window->boxThumbnail = thumbnail->AddComponent<Image>();
        // Centred on the same point as the decoration frame and smaller than it, 860 by 90 inside
        // 900 by 110, which leaves a margin of 20 at the sides and 10 above and below.
        window->title = ui::Label("Title", panel, {860, 90}, {0, 410});
        theme->title = window->title;
        window->ownedBoxesText = ui::Label("OwnedBoxes", panel, {500, 60}, {0, 320});

        // The reel: the frame gives the container its width, the indicators stand above the cells.
        auto frame = GameObject::Create("ReelFrame", panel);
        ui::Centred(frame, {1400, kCell.y + 40}, {0, 120});
        auto container = GameObject::Create("Rewards", frame);
        auto containerRect = ui::Centred(container, {1400, kCell.y});
        auto reel = frame->AddComponent<SpinningRewardsReel>();
        reel->container = containerRect;
        // The reel receives a template, not cells, because the number of rewards is known only
        // when a box's data arrives.
        reel->rewardTemplate = CellTemplate(icons);
        reel->tickSound = MakeClip("loot_box_tick");
        reel->entryAnimationSpeed = 4.0f;
        reel->animationTime = 6.0f;
        reel->spinAnimationEase = Ease::OutQuart;
        reel->minTicksCount = 30;
        reel->additionalTicksCountFrom = 0;
        reel->additionalTicksCountTo = 10;
        auto indicatorsObject = GameObject::Create("Indicators", frame);
        auto indicatorsRect = ui::Centred(indicatorsObject, {1400, kCell.y + 40});
        auto indicators = indicatorsObject->AddComponent<LootBoxRewardIndicators>();
        indicators->container = indicatorsRect;
        // Each indicator is a bar 12 wide and 280 high, the full height of the indicators'
        // container, so it spans the cell and the 20 of margin above and below it.
        indicators->indicatorTemplate = Template<RectTransform>::Of<RectTransform>([](const Ref<GameObject>& p) {
            auto o = GameObject::Create("Indicator", p);
            auto rect = ui::Centred(o, {12, kCell.y + 40});
            o->AddComponent<Image>()->SetSprite("loot_box_indicator");
            return rect;
        });
        reel->rewardIndicators = indicators;
        window->rewardsReel = reel;
        theme->reel = reel;

        // The spin button: a sliding button whose text, icon and price change with the box's state.
        Ref<Text> label;
        // The last argument receives the button's own text object, which the spin button component
        // needs later to change the wording.
        auto spin = ui::MakeButton("LootBoxSpinButton", panel, {440, 130}, {0, -140}, "", &label);
        auto spinObject = spin->gameObject().ref();
        auto sliding = spinObject->AddComponent<SlidingButton>();
        // LootBoxSpinButton reaches its button only through the sliding button. Without this line
        // button() would return an empty reference, and the window would neither subscribe to
        // clicks nor change the interactable state.
        sliding->button = spin;
        sliding->buttonSlidingPart = spinObject->GetComponent<RectTransform>();
        auto spinButton = spinObject->AddComponent<LootBoxSpinButton>();
        spinButton->slidingButton = sliding;
        spinButton->text = label;
        spinButton->background = spinObject->GetComponent<Image>();
        spinButton->top = Gradient("Top", spinObject, {440, 30}, {0, 50});
        // The frame measures 460 by 150 around a button of 440 by 130, so it shows 10 on each
        // side.
        spinButton->frame = Gradient("Frame", spinObject, {460, 150}, {});
        // The frame was created after the top strip, so it is moved to the front of the child
        // order, ahead of its siblings.
        spinButton->frame->gameObject().SetAsFirstSibling();
        auto icon = GameObject::Create("Icon", spinObject);
        ui::Centred(icon, {60, 60}, {-170, 0});
        spinButton->icon = icon->AddComponent<Image>();
        // Hidden until ShowAdIcon turns it on. ShowSimpleText hides it again.
        icon->SetActive(false);
        spinButton->adIcon = "ad_icon";
        auto price = GameObject::Create("Price", spinObject);
        ui::Centred(price, {300, 50}, {0, -90});
        spinButton->priceButton = price->AddComponent<StorePriceButton>();
        // This label also serves as a source: SetPrice copies its text onto the button's own
        // label, so it has to be set even though the price object starts inactive.
        spinButton->priceButton->priceText = ui::Label("PriceText", price, {300, 50}, {});
        spinButton->priceButton->coinsIcon = "coins_icon";
        spinButton->priceButton->tokensIcon = "tokens_icon";
        spinButton->priceButton->adIcon = "ad_icon";
        price->SetActive(false);
        // The button's own object, the top strip and the frame each get an animation with a colour
        // effect on the same object. Only animations pushed into glows are started, stopped and
        // asked about by the spin button.
        for (auto* glowing : {spinObject.get(), &spinButton->top->gameObject(), &spinButton->frame->gameObject()}) {
            auto glow = glowing->AddComponent<LightUpAnimation>();
            glow->effect = glowing->AddComponent<UiColorEffect>();
            spinButton->glows.push_back(glow);
        }
        window->spinButton = spinButton;
        theme->spinButton = spinButton;

        auto hint = GameObject::Create("PremiumHint", panel);
        auto hintRect = ui::Centred(hint, {300, 80}, {380, -140});
        auto arrow = hint->AddComponent<LootBoxPremiumSpinAdArrow>();
        // The rect that swings is the hint object's own, so the label beneath it moves along. It
        // rests at x 380 and swings out to 400.
        arrow->arrow = hintRect;
        arrow->text = ui::Label("WinUpTo", hint, {300, 80}, {});
        // Inactive until Init is given a multiplier.
        hint->SetActive(false);
        window->premiumHint = arrow;

        auto toggleButton = ui::MakeButton("AccelerateSwitch", panel, {150, 70}, {-560, -140}, ui::Key("ACCELERATE"));
        // The switch shares the button's object. Its state is not set here: the window's Start
        // restores the saved one.
        auto toggle = toggleButton->gameObject().AddComponent<Switch>();
        toggle->button = toggleButton;
        window->accelerationToggle = toggle;

        // At 320 high and centred on -320, its bottom edge is at -480, 20 above the bottom edge of
        // the 1000 high panel.
        window->probabilitiesPanel = BuildProbabilitiesPanel(panel, {1500, 320}, {0, -320}, icons);

        auto transition = panel->AddComponent<LootBoxBoxTransitionAnimation>();
        // These elements shrink to nothing and grow back when the window moves on to a premium
        // box. The reel is not among them, since its cells fade by themselves. The list has to be
        // made after the parts it refers to.
        transition->elements = {window->title->gameObject().GetComponent<RectTransform>(),
                                theme->decorationFrame->gameObject().GetComponent<RectTransform>(),
                                spinObject->GetComponent<RectTransform>(), hintRect,
                                window->ownedBoxesText->gameObject().GetComponent<RectTransform>()};
        window->boxTransition = transition;
        window->countdown = root->AddComponent<CountdownTimer>();

        // A child of the root and not of the panel, stretched so that it covers the whole window.
        // ShowOverlay switches it on and off.
        auto overlay = GameObject::Create("LoadingOverlay", root);
        ui::Stretch(overlay);
        overlay->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
        ui::Label("Loading", overlay, {600, 80}, {}, ui::Key("LOADING"));
        overlay->SetActive(false);
        window->loadingOverlay = overlay;
        window->levelUpEffect = MachineLevelUpEffectTemplate();
        // Comes after the wiring because the window's Start subscribes only to parts that are
        // already set: a close button, spin button, countdown or switch assigned later would stay
        // without a handler.
        root->SetActive(true);
        return window;
    });
}

// The component is on the root while its content group is on the body below, so the title and the
// close button stay outside the group that FillProbabilities hands over.
Template<LootBoxProbabilitiesWindow> LootBoxProbabilitiesWindowTemplate() {
    return Template<LootBoxProbabilitiesWindow>::Of<LootBoxProbabilitiesWindow>([](const Ref<GameObject>& parent) {
        const auto icons = DefaultRewardIcons();
        auto root = ui::WindowObject("LootBoxProbabilitiesWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1600, 700});
        panel->AddComponent<Image>();
        ui::Label("Title", panel, {1000, 80}, {0, 300}, ui::Key("PROBABILITIES"));
        auto window = root->AddComponent<LootBoxProbabilitiesWindow>();
        window->contentWindow = panelRect;
        auto body = GameObject::Create("Content", panel);
        ui::Centred(body, {1500, 520}, {0, -40});
        // Has to be there before FillProbabilities, which looks for a group on the body first.
        body->AddComponent<CanvasGroup>();
        FillProbabilities(*window, body, {1500, 520}, icons);
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {750, 300}, "X");
        root->SetActive(true);
        return window;
    });
}

// The mask and the spinner are left active here while the empty-list text is hidden, so a new
// window starts in its busy look.
Template<LootBoxesEqWindow> LootBoxesEqWindowTemplate() {
    return Template<LootBoxesEqWindow>::Of<LootBoxesEqWindow>([](const Ref<GameObject>& parent) {
        const auto icons = DefaultRewardIcons();
        auto root = ui::WindowObject("LootBoxesEqWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1200, 900});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<LootBoxesEqWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {900, 80}, {0, 400}, ui::Key("MY_LOOT_BOXES"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {550, 400}, "X");
        auto rows = GameObject::Create("Boxes", panel);
        // At 760 high and moved down by 40, the list's top is at 340, which is 20 below the
        // title's lower edge of 360.
        ui::Centred(rows, {1100, 760}, {0, -40});
        window->rowsContainer = rows;
        auto empty = GameObject::Create("EmptyList", panel);
        ui::Centred(empty, {900, 80});
        ui::Label("Text", empty, {900, 80}, {}, ui::Key("NO_LOOT_BOXES"));
        empty->SetActive(false);
        window->emptyListText = empty;
        auto mask = GameObject::Create("BlockingMask", root);
        ui::Stretch(mask);
        mask->AddComponent<Image>()->SetColor({0, 0, 0, 0.3f});
        window->blockingMask = mask;
        auto progress = GameObject::Create("Progress", root);
        ui::Centred(progress, {80, 80});
        progress->AddComponent<Image>()->SetSprite("loading_spinner");
        window->progressIndicator = progress;
        window->rowTemplate = Template<LootBoxEqItem>::Of<LootBoxEqItem>([icons](const Ref<GameObject>& rowParent) {
            auto row = GameObject::Create("LootBoxRow", rowParent);
            ui::Centred(row, {1080, 150});
            row->AddComponent<Image>();
            auto item = row->AddComponent<LootBoxEqItem>();
            item->icons = icons;
            auto boxIcon = GameObject::Create("BoxIcon", row);
            ui::Centred(boxIcon, {120, 120}, {-460, 0});
            item->boxIcon = boxIcon->AddComponent<Image>();
            item->titleText = ui::Label("Title", row, {420, 60}, {-160, 20});
            item->countText = ui::Label("Count", row, {120, 60}, {120, 0});
            item->infoButton = ui::MakeButton("InfoButton", row, {80, 80}, {240, 0}, "i");
            // Shares its centre with the open button and is larger, 260 by 110 against 220 by 90,
            // so a rim of 20 at the sides and 10 above and below stays visible. It is a button
            // itself, not just an image.
            item->openButtonBackground = ui::MakeButton("OpenButtonBackground", row, {260, 110}, {420, 0});
            item->openButton = ui::MakeButton("OpenButton", row, {220, 90}, {420, 0}, ui::Key("OPEN"));
            return item;
        });
        root->SetActive(true);
        return window;
    });
}

// The spawner's fields are typed by interface or base class, so each one gets a thin template
// whose lambda instantiates the concrete template and returns its component. Whatever the three
// fields held before is replaced.
void InstallLootBoxWindows(WindowsSpawner& spawner) {
    spawner.lootBoxWindow = Template<ILootBoxWindow>::Of<LootBoxWindow>(
        [](const Ref<GameObject>& parent) { return LootBoxWindowTemplate().Instantiate(parent); });
    spawner.lootBoxProbabilityInfoWindow = Template<ILootBoxProbabilitiesWindow>::Of<LootBoxProbabilitiesWindow>(
        [](const Ref<GameObject>& parent) { return LootBoxProbabilitiesWindowTemplate().Instantiate(parent); });
    spawner.lootboxesEqWindow = Template<BaseWindowScript>::Of<LootBoxesEqWindow>(
        [](const Ref<GameObject>& parent) { return LootBoxesEqWindowTemplate().Instantiate(parent); });
}

Ref<LootBoxesEqButton> BuildLootBoxesEqButton(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto button = ui::MakeButton("LootBoxesEqButton", parent, size, offset, ui::Key("LOOT_BOXES"));
    auto& o = button->gameObject();
    auto eq = o.AddComponent<LootBoxesEqButton>();
    eq->button = button;
    auto dot = GameObject::Create("Dot", o.ref());
    // The dot's centre is 10 inside the button's top right corner: for a button of 200 by 100 that
    // is (90, 40). Being 40 wide, the dot sticks out 10 past both edges.
    ui::Centred(dot, {40, 40}, {size.x / 2 - 10, size.y / 2 - 10});
    dot->AddComponent<Image>()->SetSprite("badge_dot");
    // The counter is a child of the dot, so hiding the dot hides the number as well.
    eq->counterText = ui::Label("Counter", dot, {40, 40}, {});
    dot->SetActive(false);
    eq->indicatorDot = dot;
    // The button starts disabled with its dot hidden. Whoever uses the component has to enable it.
    button->SetInteractable(false);
    return eq;
}

}  // namespace game
