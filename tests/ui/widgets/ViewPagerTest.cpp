// The view pager driven by the event system's pointer frame by frame: the trigger distance, the
// choice of the target page from the last movement, the ring, the glide, the indicator's rounding and
// the vertical scroll of the current page. A pager 1000 x 1000 at the screen's lower left, three pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"
#include "ui/widgets/ViewPager.h"

using namespace game;
using namespace platform;
using namespace uitest;

namespace {

const Color kActive{1, 1, 0, 1};
const Color kInactive{0.2f, 0.2f, 0.2f, 1};

class ViewPagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = CanvasAt("UI", 0);
        auto o = Panel("Pager", ui->gameObject().ref(), {0, 0, 1000, 1000});
        o->SetActive(false);
        pager = o->AddComponent<ViewPager>();
        for (int i = 0; i < 3; ++i) {
            // Page 1 is 300 taller than the pager; the others fit.
            auto page = Panel("Page" + std::to_string(i), o, {0, 0, 1000, i == 1 ? 1300.0f : 800.0f});
            pager->pages.push_back(page->AddComponent<ViewPagerPage>());
        }
        auto dots = Panel("Dots", ui->gameObject().ref(), {0, 1100, 100, 20});
        indicator = dots->AddComponent<ViewPagerPageIndicator>();
        indicator->activeColor = kActive;
        indicator->inactiveColor = kInactive;
        indicator->indicator = Template<Image>::Of<Image>([](const Ref<GameObject>& parent) {
            return ImageAt("Dot", parent, {0, 0, 10, 10});
        });
        pager->viewPagerPageIndicator = indicator;
        o->SetActive(true);
        frames.Tick();
    }

    void Press(Vector2 at) {
        pointer = at;
        input().Press(at);
        frames.Tick();
    }
    void MoveBy(Vector2 d) {
        pointer = {pointer.x + d.x, pointer.y + d.y};
        input().MoveTo(pointer);
        frames.Tick();
    }
    void Release() {
        input().Release();
        frames.Tick();
    }
    // A press in the middle, a first step of 5.1 to the left that starts the swipe, then `steps`
    // frames each moving `step` (negative: left).
    void DragLeft(int steps, float step) {
        Press({500, 500});
        MoveBy({-5.1f, 0});
        for (int i = 0; i < steps; ++i) MoveBy({step, 0});
    }
    int ActiveDot() const {
        for (std::size_t i = 0; i < indicator->Dots().size(); ++i)
            if (indicator->Dots()[i]->color() == kActive) return static_cast<int>(i);
        return -1;
    }
    float PageX(int i) const { return pager->pages[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->localPosition().x; }
    static EventSystem& input() { return EventSystem::current(); }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<ViewPager> pager;
    Ref<ViewPagerPageIndicator> indicator;
    Vector2 pointer;
};

}  // namespace

// Catches a swipe started at the trigger distance itself, or pages that jump by it once it starts.
TEST_F(ViewPagerTest, SwipeStartsPastTheTriggerDistanceAndFollowsWithoutAJump) {
    EXPECT_FLOAT_EQ(PageX(0), 0);
    EXPECT_FLOAT_EQ(PageX(1), 1000);
    EXPECT_FLOAT_EQ(PageX(2), -1000) << "the last page waits on the left";
    ASSERT_EQ(indicator->Dots().size(), 3u);
    EXPECT_EQ(ActiveDot(), 0);

    Press({500, 500});
    MoveBy({-5, 0});
    EXPECT_FLOAT_EQ(pager->OffsetX(), 0);
    MoveBy({-0.1f, 0});
    EXPECT_FLOAT_EQ(pager->OffsetX(), 0) << "the swipe starts here, without a jump";
    MoveBy({-10, 0});
    EXPECT_FLOAT_EQ(pager->OffsetX(), -10);
    EXPECT_FLOAT_EQ(PageX(0), -10);
}

// Catches a target chosen without the last frame's speed, or the clamp of the fling at a quarter page.
TEST_F(ViewPagerTest, ReleaseChoosesThePageFromTheLastMovement) {
    DragLeft(20, -15);  // 300 to the left, the last frame 15
    ASSERT_FLOAT_EQ(pager->OffsetX(), -300);
    Release();
    EXPECT_FLOAT_EQ(pager->TargetOffsetX(), -1000) << "page 1";
    frames.Tick(600);
    EXPECT_LT(std::fabs(pager->OffsetX() + 1000), 1);
    EXPECT_EQ(pager->CurrentPageIndex(), 1);
    EXPECT_EQ(ActiveDot(), 1);
}

TEST_F(ViewPagerTest, ReleaseAtRestGlidesBackAndStopsWithinOneUnit) {
    DragLeft(20, -15);
    MoveBy({0, 0});  // a frame at rest
    Release();
    EXPECT_FLOAT_EQ(pager->TargetOffsetX(), 0);
    // animSpeed 1: a sixtieth of the way per frame, from the frame of the release.
    EXPECT_NEAR(pager->OffsetX(), -300 + 300.0f / 60, 0.01);
    frames.Tick(600);
    const float settled = pager->OffsetX();
    EXPECT_LT(std::fabs(settled), 1);
    frames.Tick(10);
    EXPECT_FLOAT_EQ(pager->OffsetX(), settled) << "no final snap";
    EXPECT_EQ(pager->CurrentPageIndex(), 0);
}

// Catches a ring that does not wrap: right past the first page is the last.
TEST_F(ViewPagerTest, DraggingRightPastTheFirstPageShowsTheLastOne) {
    Press({100, 500});
    MoveBy({5.1f, 0});
    for (int i = 0; i < 50; ++i) MoveBy({20, 0});
    EXPECT_FLOAT_EQ(pager->OffsetX(), 1000);
    EXPECT_EQ(pager->CurrentPageIndex(), 2);
    EXPECT_EQ(ActiveDot(), 2);
    EXPECT_FLOAT_EQ(PageX(2), 0);
}

// Catches rounding halves away from zero: at exactly half a page the even page is marked.
TEST_F(ViewPagerTest, HalfAPageRoundsToTheEvenPage) {
    DragLeft(50, -10);
    ASSERT_FLOAT_EQ(pager->OffsetX(), -500);
    EXPECT_EQ(pager->CurrentPageIndex(), 0);
    EXPECT_EQ(ActiveDot(), 0);
    for (int i = 0; i < 100; ++i) MoveBy({-10, 0});
    ASSERT_FLOAT_EQ(pager->OffsetX(), -1500);
    EXPECT_EQ(pager->CurrentPageIndex(), 2);
}

// Catches a vertical drag that moves the ring, scrolls another page or passes the page's overflow.
TEST_F(ViewPagerTest, VerticalDragScrollsOnlyTheCurrentPageWithinItsOverflow) {
    DragLeft(20, -50);  // to page 1, the tall one
    Release();
    frames.Tick(900);
    ASSERT_EQ(pager->CurrentPageIndex(), 1);
    const float ringAt = pager->OffsetX();

    Press({500, 500});
    MoveBy({0, 6});
    MoveBy({0, 100});
    auto tall = pager->pages[1];
    EXPECT_FLOAT_EQ(tall->OffsetY, 100);
    EXPECT_FLOAT_EQ(tall->GetComponent<RectTransform>()->anchoredPosition().y, 100);
    MoveBy({0, 500});
    EXPECT_FLOAT_EQ(tall->OffsetY, 300) << "clamped to the overflow";
    MoveBy({-200, 0});
    EXPECT_FLOAT_EQ(pager->OffsetX(), ringAt) << "a vertical swipe stays vertical";
    Release();
    EXPECT_FLOAT_EQ(pager->pages[0]->OffsetY, 0);
    EXPECT_FLOAT_EQ(pager->pages[0]->GetMaxOffset(), 0) << "a short page does not scroll";
}

// Catches a division by zero: a pager without pages or without width does nothing.
TEST(ViewPagerGuards, WithoutPagesOrWidthNothingMoves) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    auto empty = Panel("Empty", ui->gameObject().ref(), {0, 0, 1000, 1000})->AddComponent<ViewPager>();
    auto o = Panel("Flat", ui->gameObject().ref(), {0, 0, 0, 1000});
    auto flat = o->AddComponent<ViewPager>();
    flat->pages.push_back(Panel("Page", o, {0, 0, 0, 100})->AddComponent<ViewPagerPage>());
    frames.Tick();
    EventSystem::current().Press({10, 10});
    frames.Tick();
    EventSystem::current().MoveTo({300, 10});
    frames.Tick();
    EventSystem::current().Release();
    frames.Tick(5);
    EXPECT_EQ(empty->OffsetX(), 0);
    EXPECT_EQ(flat->OffsetX(), 0);
    EXPECT_EQ(flat->CurrentPageIndex(), 0);
    EXPECT_TRUE(std::isfinite(flat->pages[0]->GetComponent<RectTransform>()->localPosition().x));
}
