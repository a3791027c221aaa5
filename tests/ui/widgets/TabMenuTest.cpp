// Tab menus driven by taps through the hit test: the selected tab and the running cross-fade refuse
// clicks, the instant change does not, pages made on selection are replaced, a selection from code
// never moves the index without the page, and the older navigation's timed switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/Effects.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/UiTestScene.h"
#include "ui/widgets/tabs/TabMenu.h"
#include "ui/widgets/tabs/TabNavigation.h"

using namespace game;
using namespace platform;
using namespace uitest;

namespace {

// The two colours must differ, because MarkedTab tells a selected tab by its image colour alone.
const Color kSelected{1, 0, 0, 1};
const Color kUnselected{0.5f, 0.5f, 0.5f, 1};

// The canvas group sits on the page's own object and is handed to the page, so the tests can read
// alpha and touch state through it.
Ref<TabMenuItemPage> MakePage(const std::string& name, const Ref<GameObject>& parent) {
    auto o = Panel(name, parent, {0, 0, 400, 300});
    auto page = o->AddComponent<TabMenuItemPage>();
    page->canvasGroup = o->AddComponent<CanvasGroup>();
    return page;
}

// Fixture for the newer menu. Buttons, pages and menu items share one index, so tab i, page i and
// CurrentPageIndex can be compared directly.
class TabMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = CanvasAt("UI", 0);
        root = ui->gameObject().ref();
        pageContainer = Panel("Pages", root, {0, 0, 400, 300})->GetComponent<RectTransform>();
    }

    // A tab button at x = 500 + 100 i whose image is tinted by selection.
    Ref<TabMenuButton> MakeButton(int i) {
        // The tabs start at x 500, clear of the pages, which end at 400, so no page can cover a
        // tab and catch its tap. A width of 90 in steps of 100 leaves a gap of 10 between
        // neighbours.
        auto button = ButtonAt("Tab" + std::to_string(i), root, {500.0f + 100.0f * static_cast<float>(i), 400, 90, 50});
        auto tab = button->gameObject().AddComponent<TabMenuButton>();
        tab->button = button;
        TabMenuButton::MenuButtonStyle style;
        style.type = TabMenuButton::MenuButtonStyle::Type::TINT;
        style.selectedColor = kSelected;
        style.unselectedColor = kUnselected;
        style.buttonImages = {button->GetComponent<Image>()};
        tab->styles = {style};
        return tab;
    }

    // Three tabs with shared pages under a serialized provider, started.
    void MakeMenu(TabMenuPageTransitionAnimator::Type type, bool selectFirst = true) {
        auto holder = GameObject::Create("Menu", root);
        auto provider = holder->AddComponent<SerializedTabMenuItemsProvider>();
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(MakeButton(i));
            pages.push_back(MakePage("Page" + std::to_string(i), pageContainer->gameObject().ref()));
            provider->menuItems.emplace_back(buttons.back(), pages.back());
        }
        // No frame is ticked in this helper. The menu starts with the caller's first Tick, which
        // lets a test select a page before that.
        menu = holder->AddComponent<TabMenuController>();
        menu->menuItemsProvider = provider;
        menu->pageTransitionType = type;
        menu->pageContainer = pageContainer;
        menu->selectFirstPageAtStart = selectFirst;
    }

    // The tap is followed by one frame of 1/60 s, which counts towards any fade it starts.
    void TapTab(int i) {
        auto r = buttons[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->WorldRect();
        EventSystem::current().Tap({r.x + r.width / 2, r.y + r.height / 2});
        frames.Tick();
    }

    // The tab marked selected, or -1 when none or more than one is.
    int MarkedTab() const {
        // Both failures give -1, so an expected index proves two things at once: that tab is
        // marked and no other one is.
        int marked = -1;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->GetComponent<Image>()->color() != kSelected) continue;
            if (marked != -1) return -1;
            marked = static_cast<int>(i);
        }
        return marked;
    }
    // Reads the fixture's page list, which only MakeMenu fills. It cannot be used where pages are
    // made on selection.
    float Alpha(int i) const { return pages[static_cast<std::size_t>(i)]->CanvasGroup()->alpha(); }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<GameObject> root;
    Ref<RectTransform> pageContainer;
    std::vector<Ref<TabMenuButton>> buttons;
    std::vector<Ref<TabMenuItemPage>> pages;
    Ref<TabMenuController> menu;
};

}  // namespace

// Catches a tab that reacts to its own click or to a click during the 0.25 s cross-fade.
TEST_F(TabMenuTest, CrossFadeRefusesTheSelectedTabAndClicksDuringTheFade) {
    MakeMenu(TabMenuPageTransitionAnimator::Type::CROSS_FADE);
    frames.Tick();  // start: the first tab
    EXPECT_EQ(menu->CurrentPageIndex(), 0);
    EXPECT_EQ(MarkedTab(), 0);
    // The start's own selection fades as well, so 0.3 s is let pass to clear the 0.25 s before the
    // taps begin.
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    EXPECT_FLOAT_EQ(Alpha(1), 0);
    EXPECT_FALSE(pages[1]->CanvasGroup()->blocksRaycasts()) << "hidden pages let touches through";

    TapTab(0);
    EXPECT_FALSE(menu->DuringTransition()) << "the selected tab does nothing";

    TapTab(1);
    // The index moves with the click, while the fade is still running.
    EXPECT_EQ(menu->CurrentPageIndex(), 1);
    EXPECT_TRUE(menu->DuringTransition());
    frames.Advance(0.1);
    // About 0.12 s into the fade, so well before its end. With the frame of this tap and the 0.2 s
    // below, some 0.33 s have passed and the fade must be over.
    TapTab(2);
    EXPECT_EQ(menu->CurrentPageIndex(), 1) << "a click during the fade is ignored";
    EXPECT_EQ(MarkedTab(), 1);
    frames.Advance(0.2);
    EXPECT_FALSE(menu->DuringTransition());
    EXPECT_EQ(menu->CurrentPage(), pages[1]);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FLOAT_EQ(Alpha(0), 0);
    EXPECT_TRUE(pages[1]->CanvasGroup()->interactable());
    EXPECT_FALSE(pages[0]->CanvasGroup()->interactable());
}

// Catches an instant change that holds the next click back.
TEST_F(TabMenuTest, InstantChangeAcceptsAClickInTheVeryNextFrame) {
    MakeMenu(TabMenuPageTransitionAnimator::Type::INSTANT);
    frames.Tick(2);
    TapTab(1);
    // The alphas are already final after the single frame of the tap, with no time given for a
    // fade.
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FLOAT_EQ(Alpha(0), 0);
    // Comes in the frame right after the first change, so a transition still counted as running
    // would swallow it.
    TapTab(2);
    EXPECT_EQ(menu->CurrentPageIndex(), 2);
    frames.Tick(2);
    EXPECT_EQ(menu->CurrentPage(), pages[2]);
    EXPECT_EQ(MarkedTab(), 2);
    EXPECT_FLOAT_EQ(Alpha(1), 0);
}

// Catches a selection from code (or the start's first tab) that moves the index or the marked tab
// while the page shown stays another one.
TEST_F(TabMenuTest, SelectionFromCodeDuringAFadeIsRefusedLikeAClick) {
    MakeMenu(TabMenuPageTransitionAnimator::Type::CROSS_FADE);
    // SelectPage takes an item together with its index, and the two must belong to each other.
    // Both are taken from the provider's list here.
    auto items = menu->menuItemsProvider->GetMenuItems();
    menu->SelectPage(items[2], 2);  // before the start: the fade of page 2 runs when the menu starts
    frames.Tick();
    EXPECT_EQ(menu->CurrentPageIndex(), 2) << "the start's first tab waits its turn";
    EXPECT_EQ(MarkedTab(), 2);
    menu->SelectPage(items[1], 1);
    // The refused call must leave the index alone. If it moved to 1 here, the index would no
    // longer match page 2, which is still fading in.
    EXPECT_EQ(menu->CurrentPageIndex(), 2);
    frames.Advance(0.3);
    EXPECT_EQ(menu->CurrentPage(), pages[2]);
    EXPECT_EQ(MarkedTab(), 2);
    // The same call as the refused one, now after the fade. That it works shows the refusal came
    // from the timing and not from the arguments.
    menu->SelectPage(items[1], 1);
    frames.Advance(0.3);
    EXPECT_EQ(menu->CurrentPageIndex(), 1);
    EXPECT_EQ(menu->CurrentPage(), pages[1]);
    EXPECT_EQ(MarkedTab(), 1);

    // The page shown, chosen again from code, stays shown rather than hidden at the end of its fade.
    menu->SelectPage(items[1], 1);
    frames.Advance(0.3);
    EXPECT_EQ(menu->CurrentPage(), pages[1]);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_TRUE(pages[1]->CanvasGroup()->interactable());
}

// Catches pages made on selection that are reused, or left behind after the next fade.
TEST_F(TabMenuTest, PagesMadeOnSelectionAreNewEachTimeAndTheOldOneGoesAfterTheFade) {
    auto holder = GameObject::Create("Menu", root);
    auto provider = holder->AddComponent<DynamicTabMenuItemsProvider>();
    // The counter is shared between the test and the template's function. It numbers the pages
    // from 1 and tells at the end how many were made.
    auto made = std::make_shared<int>(0);
    auto pageTemplate = Template<TabMenuItemPage>::Of<TabMenuItemPage>([made](const Ref<GameObject>& parent) {
        return MakePage("Made" + std::to_string(++*made), parent);
    });
    menu = holder->AddComponent<TabMenuController>();
    menu->menuItemsProvider = provider;
    menu->pageContainer = pageContainer;
    // With no selection at the start, the first page made comes from the first tap, which keeps
    // the count below exact.
    menu->selectFirstPageAtStart = false;
    frames.Tick();
    TabMenuItems items;
    for (int i = 0; i < 2; ++i) {
        buttons.push_back(MakeButton(i));
        // Both tabs use one template, so pages can only be told apart by the number in their name.
        items.emplace_back(buttons.back(), pageTemplate);
    }
    provider->ChangeMenuItemsList(items);  // bound after the start: nothing is selected yet
    EXPECT_EQ(menu->CurrentPageIndex(), -1);
    EXPECT_EQ(MarkedTab(), -1);

    // Makes "Made1". The tap on tab 0 then makes "Made2", and returning to tab 1 makes "Made3"
    // instead of bringing the first page back.
    TapTab(1);
    frames.Advance(0.3);
    // Kept across the next change on purpose. The reference turns false once its page is destroyed
    // and does not keep it alive, so it can show when the old page goes.
    auto first = menu->CurrentPage();
    TapTab(0);
    frames.Advance(0.1);
    EXPECT_TRUE(first) << "the old page stays during the fade";
    // Brings the time since the tap to about 0.32 s, past the 0.25 s fade, so the old page must be
    // gone.
    frames.Advance(0.2);
    EXPECT_FALSE(first);
    TapTab(1);
    frames.Advance(0.3);
    EXPECT_EQ(*made, 3);
    // One child left means that each replaced page was removed from the container, not merely
    // hidden.
    EXPECT_EQ(pageContainer->gameObject().childCount(), 1u);
    EXPECT_EQ(menu->CurrentPage()->gameObject().name(), "Made3");
}

// Catches a missing title label or icon being written through.
TEST_F(TabMenuTest, ButtonsUpdateOnlyTheTitleAndIconTheyHaveAndApplyTheirStyles) {
    auto bare = GameObject::Create("Bare", root)->AddComponent<TabMenuButton>();
    bare->Initialize("Title", "icon");  // neither a label nor an icon: nothing happens

    auto o = Panel("Full", root, {0, 0, 10, 10});
    auto full = o->AddComponent<TabMenuButtonWithAvatarPlace>();
    full->titleText = o->AddComponent<Text>();
    full->iconImage = ImageAt("Icon", o, {0, 0, 5, 5});
    full->avatarContainer = Panel("Avatar", o, {0, 0, 5, 5});
    // Hidden beforehand, so that the later check sees ShowAvatar turn it on. The same call hides
    // the icon, as the avatar takes its place.
    full->avatarContainer->SetActive(false);
    full->Initialize("Ranking", "cup");
    EXPECT_EQ(full->titleText->text(), "Ranking");
    EXPECT_EQ(full->iconImage->sprite(), "cup");
    full->ShowAvatar();
    EXPECT_TRUE(full->avatarContainer->activeSelf());
    EXPECT_FALSE(full->iconImage->gameObject().activeSelf());

    auto image = ImageAt("Look", o, {0, 0, 5, 5});
    auto gradient = image->gameObject().AddComponent<UiGradient>();
    using Style = TabMenuButton::MenuButtonStyle;
    Style picture;
    picture.type = Style::Type::IMAGE;
    picture.selectedSprite = "on";
    picture.unselectedSprite = "off";
    picture.buttonImages = {image};
    Style vertical;
    vertical.type = Style::Type::GRADIENT_VERTICAL;
    vertical.selectedTopColor = kSelected;
    vertical.selectedBottomColor = Color{0, 0, 1, 1};
    // The unselected bottom colour is left at its default, so after UnSelect only the top colour
    // is checked.
    vertical.unselectedTopColor = kUnselected;
    vertical.buttonImages = {image};
    // Two styles act on the same image: one changes its sprite, the other the gradient beside it.
    // The checks need both to be applied, not just the first or the last.
    full->styles = {picture, vertical};
    int selectedCalls = 0;
    full->onButtonSelected = [&] { ++selectedCalls; };
    // The image is tinted red first, so the white found after Select must have been written by
    // that call.
    image->SetColor(kSelected);
    full->Select();
    EXPECT_EQ(image->sprite(), "on");
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(gradient->color1, kSelected);
    EXPECT_EQ(gradient->color2, (Color{0, 0, 1, 1}));
    // One call per selection, not one per style, although two styles were applied.
    EXPECT_EQ(selectedCalls, 1);
    full->UnSelect();
    EXPECT_EQ(image->sprite(), "off");
    EXPECT_EQ(gradient->color1, kUnselected);

    auto club = o->AddComponent<TabMenuButtonWithClubAvatarPlace>();
    club->clubAvatarView = o->AddComponent<ClubAvatarView>();
    club->InitializeClubAvatarView(7, ClubLeagueKey{League::GOLD, 2});
    EXPECT_EQ(club->clubAvatarView->AvatarId(), 7);
    EXPECT_EQ(club->clubAvatarView->LeagueKey(), (ClubLeagueKey{League::GOLD, 2}));
}

// Catches an unknown transition kind passing silently.
TEST_F(TabMenuTest, UnknownTransitionTypeIsAnError) {
    testsupport::LogCapture log;
    // The value 7 is none of the kinds. It is only stored here, and the error comes with the first
    // frame, when the start selects the first tab and needs a transition.
    MakeMenu(static_cast<TabMenuPageTransitionAnimator::Type>(7));
    frames.Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Unknown page transition type: 7"));
}

namespace {

// Fixture for the older navigation, which works from a list of elements instead of a provider.
// Both streams are recorded with the game time of each event, so the length of a switch can be
// measured.
class TabNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = CanvasAt("UI", 0);
        auto holder = GameObject::Create("Card", ui->gameObject().ref());
        // Stays inactive so that each test can change the list before the navigation first runs.
        // The test activates it when ready.
        holder->SetActive(false);
        nav = holder->AddComponent<TabNavigationController>();
        nav->selectedButtonColor = kSelected;
        nav->normalColor = kUnselected;
        for (int i = 0; i < 2; ++i) {
            auto button = ButtonAt("Tab" + std::to_string(i), ui->gameObject().ref(), {100.0f * static_cast<float>(i), 500, 90, 50});
            auto tab = button->gameObject().AddComponent<TabNavigationButton>();
            auto page = Panel("Page" + std::to_string(i), ui->gameObject().ref(), {0, 0, 400, 300});
            // The group is only added to the page's object, not assigned to the page as MakePage
            // does. The page's CanvasGroup() is still expected to give it.
            page->AddComponent<CanvasGroup>();
            auto view = page->AddComponent<TabNavigationPage>();
            view->myBottomPanel = Panel("Bottom", page, {0, 0, 10, 10})->GetComponent<RectTransform>();
            nav->navigationElements.push_back({i, tab, view});
        }
        nav->OnPageSelectingAnimationStarted().Subscribe([this](int i) { started.push_back({i, frames.engine().time().time}); });
        nav->OnPageSelectingAnimationCompleted().Subscribe([this](int i) { completed.push_back({i, frames.engine().time().time}); });
    }
    void TapTab(int i) {
        // The middle of a 90 x 50 tab at y 500: tab 0 is tapped at (45, 525) and tab 1 at (145,
        // 525).
        EventSystem::current().Tap({100.0f * static_cast<float>(i) + 45, 525});
        frames.Tick();
    }
    Ref<TabNavigationPage> Page(int i) { return nav->navigationElements[static_cast<std::size_t>(i)].navigationPage; }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<TabNavigationController> nav;
    std::vector<std::pair<int, double>> started, completed;
};

}  // namespace

// Catches a switch that is not out-then-in over 0.5 s, or that takes a click while it runs.
TEST_F(TabNavigationTest, SwitchPublishesStartAtTheClickAndCompletionHalfASecondLaterIgnoringClicks) {
    nav->gameObject().SetActive(true);
    frames.Tick();
    ASSERT_EQ(nav->SelectedElementIndex(), 0);
    EXPECT_FLOAT_EQ(Page(0)->CanvasGroup()->alpha(), 1);
    // The page not shown is switched off as an object, unlike in the newer menu, where it is made
    // transparent.
    EXPECT_FALSE(Page(1)->gameObject().activeSelf());
    // Events from the start's own selection are dropped, so the counts below concern the click
    // alone.
    started.clear();
    completed.clear();

    TapTab(1);
    // Read after the frame ticked by TapTab, so the measured time can be off by about a frame. The
    // tolerance of 1.5 frames, 0.025 s, takes that up.
    const double clickedAt = frames.engine().time().time;
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, 1);
    // The old page's bottom panel goes in the frame of the click, before the switch is finished.
    EXPECT_FALSE(Page(0)->myBottomPanel->gameObject().activeSelf());
    frames.Advance(0.2);
    TapTab(0);
    EXPECT_EQ(started.size(), 1u) << "a click during the switch is ignored";
    while (completed.empty() && frames.engine().time().time < clickedAt + 1) frames.Tick();
    // The loop above gives up after 1 s, so a completion that never comes fails here instead of
    // hanging the test.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].first, 1);
    EXPECT_NEAR(completed[0].second - clickedAt, 0.5, 1.5 / 60);
    EXPECT_FALSE(Page(0)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Page(1)->CanvasGroup()->alpha(), 1);
    EXPECT_EQ(nav->navigationElements[1].navigationButton->GetComponent<Image>()->color(), kSelected);
    EXPECT_EQ(nav->navigationElements[0].navigationButton->GetComponent<Image>()->color(), kUnselected);
}

TEST_F(TabNavigationTest, EmptyListLogsItsError) {
    testsupport::LogCapture log;
    // Must come before the activation, since the list is looked at when the navigation starts.
    nav->navigationElements.clear();
    nav->gameObject().SetActive(true);
    frames.Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The list of navigation items is empty! Please add items to the list"));
    // -1 stands for no selection, so the index must not point at an element of the empty list.
    EXPECT_EQ(nav->SelectedElementIndex(), -1);
}
