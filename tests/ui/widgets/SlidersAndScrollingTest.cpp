// The slider's flick speed and automatic slides, the scroll view switched off while the slider is
// held, the scroll view's end event, the scrolling label and the sticky header, driven frame by frame
// with the event system's pointer and the test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectMask2D.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/widgets/ScrollingSwitcher.h"
#include "ui/widgets/SliderInputHandler.h"
#include "ui/widgets/StickyHeader.h"
#include "ui/widgets/TextScroller.h"

using namespace game;
using namespace platform;
using namespace uitest;

namespace {

using Direction = SliderInputHandler::SlideDirection;

class SliderTest : public ::testing::Test {
protected:
    // A slider 400 x 200 at (100, 100) in a scroll view, with a countdown on its object.
    void Make(bool automatic) {
        ui = CanvasAt("UI", 0);
        auto view = Panel("Scroll", ui->gameObject().ref(), {0, 0, 1000, 1000});
        scroll = view->AddComponent<ScrollRect>();
        auto o = Panel("Slider", view, {100, 100, 400, 200});
        o->SetActive(false);
        o->AddComponent<Image>();
        auto timer = o->AddComponent<CountdownTimer>();
        slider = o->AddComponent<SliderInputHandler>();
        slider->timer = timer;
        slider->includeAutomaticallySliding = automatic;
        slider->automaticallySlideEvery = 5000;
        slider->differentTimeOfFirstAutomaticallySlide = true;
        slider->automaticallyFirstSlideAfter = 2000;
        auto switcher = o->AddComponent<ScrollingSwitcher>();
        switcher->scrollRect = scroll;
        switcher->sliderInputHandler = slider;
        o->SetActive(true);
        slider->OnSlide().Subscribe([this](Direction d) { slides.push_back({d, frames.engine().time().time}); });
        frames.Tick();
    }
    // A press, then frames of 1/60 s each moving the pointer by dx.
    void Flick(std::vector<float> steps) {
        Vector2 at{300, 200};
        input().Press(at);
        frames.Tick();
        for (float dx : steps) {
            at.x += dx;
            input().MoveTo(at);
            frames.Tick();
        }
    }
    static EventSystem& input() { return EventSystem::current(); }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<ScrollRect> scroll;
    Ref<SliderInputHandler> slider;
    std::vector<std::pair<Direction, double>> slides;
};

}  // namespace

// Catches a threshold taken as a distance or compared the wrong way: 1200 px/s does not slide.
TEST_F(SliderTest, FlickSlidesFromItsFastestFrameOncePerPress) {
    Make(false);
    slider->Initialize();
    Flick({-5, -20, -20, -10});  // 1200 px/s at most
    input().Release();
    frames.Tick();
    EXPECT_TRUE(slides.empty());

    Flick({-10, -22, -30, -40});
    EXPECT_EQ(slides.size(), 1u) << "one slide per press";
    ASSERT_FALSE(slides.empty());
    EXPECT_EQ(slides[0].first, Direction::NEXT) << "the pointer moved left";
    input().Release();
    frames.Tick();
    Flick({25});
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_EQ(slides[1].first, Direction::PREV);
}

// Catches a press before Initialize being watched, and a frame of no time giving infinite speed.
TEST_F(SliderTest, BeforeInitializeAndInFramesWithoutTimeNothingSlides) {
    Make(true);
    Flick({-40});
    input().Release();
    frames.Advance(3);
    EXPECT_TRUE(slides.empty()) << "not initialised: no flick, no automatic slide";

    slider->Initialize();
    input().Press({300, 200});
    frames.Tick();
    input().MoveTo({250, 200});
    frames.Tick(1, 0);
    EXPECT_TRUE(slides.empty()) << "a frame of no time is skipped";
}

// Catches an automatic countdown that is not restarted by a slide of either kind.
TEST_F(SliderTest, AutomaticSlidesComeFirstAfterTwoSecondsThenFiveAfterEachSlide) {
    Make(true);
    const double start = frames.engine().time().time;
    slider->Initialize();
    frames.Advance(2.5);
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_NEAR(slides[0].second - start, 2, 1.5 / 60);
    frames.Advance(1.5);  // at 4 s a slide by hand
    Flick({-30});
    input().Release();
    ASSERT_EQ(slides.size(), 2u);
    const double byHand = slides[1].second;
    frames.Advance(5.5);
    ASSERT_EQ(slides.size(), 3u);
    EXPECT_EQ(slides[2].first, Direction::NEXT);
    EXPECT_NEAR(slides[2].second - byHand, 5, 1.5 / 60);
    frames.Advance(5);
    ASSERT_EQ(slides.size(), 4u);
    EXPECT_NEAR(slides[3].second - slides[2].second, 5, 1.5 / 60);
}

// Catches a flick that also scrolls the page: the scroll view is off while the slider is held.
TEST_F(SliderTest, ScrollViewIsOffWhileTheSliderIsPressed) {
    Make(false);
    slider->Initialize();
    input().Press({300, 200});
    frames.Tick();
    EXPECT_FALSE(scroll->enabled());
    input().Release();
    frames.Tick();
    EXPECT_TRUE(scroll->enabled());
}

namespace {

class ScrollingTest : public ::testing::Test {
protected:
    void SetUp() override { ui = CanvasAt("UI", 0); }
    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
};

}  // namespace

// Catches an end event that fires on every bounce at the bottom.
TEST_F(ScrollingTest, ScrollViewEndFiresOnceUntilScrolledBackAboveTwoPercent) {
    auto view = Panel("View", ui->gameObject().ref(), {0, 0, 200, 100});
    auto scroll = view->AddComponent<KvScrollRect>();
    scroll->SetContent(Place(GameObject::Create("Content", view), {0, -900, 200, 1000}));
    int ends = 0;
    scroll->OnVerticalScrollReachedEnd().Subscribe([&](Unit) { ++ends; });
    frames.Tick();
    const std::vector<std::pair<float, int>> steps = {{0.5f, 0}, {0.01f, 1}, {0, 1}, {0.015f, 1}, {0.02f, 1}, {0.3f, 1}, {0, 2}};
    for (auto [position, expected] : steps) {
        scroll->SetVerticalNormalizedPosition(position);
        EXPECT_EQ(ends, expected) << "at " << position;
    }
}

// Catches a label that keeps scrolling, or stays aside, once its text fits.
TEST_F(ScrollingTest, LongTextScrollsAfterItsWaitAndStopsCentredAtHomeWhenShort) {
    auto box = Panel("Box", ui->gameObject().ref(), {100, 100, 200, 40});
    auto label = Panel("Label", box, {0, 0, 200, 40});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(20);  // 10 units a character: 20 fit
    text->SetText(std::string(30, 'x'));
    auto scroller = label->AddComponent<TextScroller>();
    frames.Tick();
    auto rect = label->GetComponent<RectTransform>();
    ASSERT_TRUE(scroller->Mask());
    EXPECT_EQ(scroller->Mask()->name(), "TextMask");
    EXPECT_TRUE(scroller->Mask()->GetComponent<RectMask2D>());
    EXPECT_EQ(label->parent(), scroller->Mask());
    EXPECT_FLOAT_EQ(rect->position().x, 100) << "moved under the mask in place";
    EXPECT_EQ(text->alignment(), TextAlignment::Left);

    frames.Tick(114);
    EXPECT_FLOAT_EQ(rect->position().x, 100) << "waits 2 s";
    frames.Tick(66);  // 100 units of overflow at 100 a second
    EXPECT_NEAR(rect->position().x, 0, 0.5);
    frames.Tick(60);
    EXPECT_NEAR(rect->position().x, 100, 0.5) << "and back";
    frames.Tick(30);
    EXPECT_LT(rect->position().x, 99.0f) << "for ever";

    text->SetText("short");
    frames.Tick();
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_FLOAT_EQ(rect->position().x, 100);
    EXPECT_EQ(text->alignment(), TextAlignment::Center);
    frames.Advance(3);
    EXPECT_FLOAT_EQ(rect->position().x, 100);
}

// Catches a division by a speed of zero.
TEST_F(ScrollingTest, TextWithoutSpeedDoesNotScroll) {
    auto label = Panel("Label", ui->gameObject().ref(), {100, 100, 200, 40});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText(std::string(30, 'x'));
    auto scroller = label->AddComponent<TextScroller>();
    scroller->scrollSpeed = 0;
    frames.Advance(4);
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->position().x, 100);
}

// Catches a header that does not hold at its limit, or a limit not counted from its start.
TEST_F(ScrollingTest, StickyHeaderFollowsTheFirst80UnitsThenHolds) {
    auto view = Panel("View", ui->gameObject().ref(), {0, 0, 200, 100});
    auto scroll = view->AddComponent<ScrollRect>();
    // The content hangs from the view's top edge; scrolling down raises its anchored y.
    auto content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({200, 1000});
    scroll->SetContent(content);
    auto headerObject = Panel("Header", view, {0, 50, 200, 20});
    auto header = headerObject->AddComponent<StickyHeader>();
    header->scrollRect = scroll;
    header->anchorInStartPosition = true;
    frames.Tick();
    auto rect = headerObject->GetComponent<RectTransform>();
    for (auto [scrolled, expected] : std::vector<std::pair<float, float>>{{30, 80}, {80, 130}, {120, 130}, {10, 60}}) {
        content->SetAnchoredPosition({0, scrolled});
        frames.Tick();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, expected) << "scrolled " << scrolled;
    }
}
