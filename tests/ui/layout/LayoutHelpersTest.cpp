// The layout and display helpers: canvas and camera fitting to the screen's aspect, the safe-area
// paddings by platform, the progress bars, the gradient picture, the list-row colours, the pinned own
// row of a ranking list, and the helpers that must leave their target alone on a zero size.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Camera.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/Screen.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/layout/CanvasAdjust.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ProgressBars.h"
#include "ui/layout/SafeAreaPadding.h"
#include "ui/layout/ViewFollower.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using platform::RuntimePlatform;
using platform::Screen;

namespace {

// Gives the layout tests a frame driver and a log capture, which the list-row test reads for its
// error. Components are mostly built on inactive objects and woken once their neighbours are in
// place, or else set up first and given a frame.
class LayoutHelpers : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
};

// Sets both the orthographic size and the field of view whatever the projection, so a test can
// tell which of the two was changed. The position is off the origin so that a canvas centred on
// the camera can be told from one left at zero.
Ref<platform::Camera> MakeCamera(bool orthographic, float size, float fieldOfView = 60) {
    auto object = GameObject::Create("Camera");
    auto camera = object->AddComponent<platform::Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(size);
    camera->SetFieldOfView(fieldOfView);
    camera->SetPosition({3, 4, -10});
    return camera;
}

}  // namespace

// Catches a wrong aspect ratio or a camera that shrinks below the design height on wide screens.
TEST_F(LayoutHelpers, CanvasAdjustFitsAWorldCanvasToTheOrthographicCamera) {
    // The view is at least 2048 wide and 1152 high. At 2400 x 1080 the height decides: size 576,
    // width 1152 * 2400 / 1080 = 2560. At 2048 x 1536 the width decides: 2048 * 1536 / 2048 = 1536
    // high, so size 768.
    struct Case {
        int width, height;
        float cameraSize, canvasWidth;
    } cases[] = {{2400, 1080, 576, 2560}, {2048, 1536, 768, 2048}};
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        auto camera = MakeCamera(true, 5);
        auto object = GameObject::Create("WorldCanvas");
        // Inactive until the canvas is in world space, so that CanvasAdjust finds it in that mode
        // when it wakes. The results are read right after activation, without a frame.
        object->SetActive(false);
        auto rect = object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::Canvas>()->SetRenderMode(platform::RenderMode::WorldSpace);
        object->AddComponent<CanvasAdjust>();
        object->SetActive(true);
        EXPECT_NEAR(camera->orthographicSize(), c.cameraSize, 0.01f) << c.width;
        EXPECT_NEAR(rect->sizeDelta().x, c.canvasWidth, 0.1f) << c.width;
        EXPECT_NEAR(rect->sizeDelta().y, 2 * c.cameraSize, 0.01f) << c.width;
        EXPECT_NEAR(rect->position().x, 3, 1e-4f);
        EXPECT_NEAR(rect->position().y, 4, 1e-4f);
        // The size is also published in a static member, shared by all canvases, which has to
        // match the one just fitted.
        EXPECT_EQ(CanvasAdjust::SizeDelta, rect->sizeDelta());
        // Both go before the next screen size, so that the next canvas can't pick up this round's
        // camera. The frame carries out the destruction.
        GameObject::Destroy(object);
        GameObject::Destroy(Ref<GameObject>(camera->gameObject().shared_from_this()));
        frames.Tick();
    }
}

// Catches a screen-space canvas or a perspective camera being resized.
TEST_F(LayoutHelpers, CanvasAdjustLeavesOtherCanvasesAndPerspectiveCamerasAlone) {
    Screen::SetSize(2400, 1080);
    auto camera = MakeCamera(false, 5);
    auto object = GameObject::Create("WorldCanvas");
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>();
    object->AddComponent<platform::Canvas>()->SetRenderMode(platform::RenderMode::WorldSpace);
    object->AddComponent<CanvasAdjust>();
    object->SetActive(true);
    frames.Tick();
    // An orthographic camera would have gone from 5 to 576 on this screen; a perspective one keeps
    // its 5.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

TEST_F(LayoutHelpers, WorldCameraAdjustKeepsTheWidthOfASixteenByNineView) {
    // The screen's aspect is 20:9 against a reference of 16:9, a factor of 0.8. The orthographic
    // size goes from 5 to 4, and the field of view from 60 to 48: the angle itself is scaled, not
    // its tangent.
    Screen::SetSize(2400, 1080);
    auto orthographic = MakeCamera(true, 5);
    orthographic->gameObject().AddComponent<WorldCameraAdjust>();
    auto perspective = MakeCamera(false, 5, 60);
    perspective->gameObject().AddComponent<WorldCameraAdjust>();
    frames.Tick();
    EXPECT_FLOAT_EQ(orthographic->orthographicSize(), 4);
    EXPECT_NEAR(perspective->fieldOfView(), 48, 1e-3f);
}

// Catches padding applied on Android, or only one side padded by the inset of its own edge.
TEST_F(LayoutHelpers, SafeAreaPaddingPadsBothEdgesByTheLargerInsetOnIosOnly) {
    Screen::SetSize(2400, 1080);
    // The safe area starts at 88 and is 2312 wide, so it ends at 2400: the left inset is 88 and
    // the right one 0. Unequal insets are what shows that both sides get the larger.
    Screen::SetSafeArea({88, 0, 2400 - 88, 1080});
    for (auto kind : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}) {
        // Set before the objects are activated, since the paddings are checked straight after
        // activation.
        Screen::SetPlatform(kind);
        auto object = GameObject::Create("Row");
        object->SetActive(false);
        auto group = object->AddComponent<platform::HorizontalLayoutGroup>();
        // The inset is added to the designed padding and doesn't replace it: 10 + 88 = 98 on the
        // left and 20 + 88 = 108 on the right. Top and bottom stay 5 and 6.
        group->padding = {10, 20, 5, 6};
        object->AddComponent<LayoutGroupSafeAreaPadding>();
        auto child = GameObject::Create("Panel", object);
        // The panel has a switch of its own, and it is turned on after its parent's, so it wakes
        // inside a parent that is already active.
        child->SetActive(false);
        auto rect = child->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({500, 300});
        child->AddComponent<SafeAreaPadding>();
        object->SetActive(true);
        child->SetActive(true);
        if (kind == RuntimePlatform::IPhonePlayer) {
            EXPECT_EQ(group->padding, (platform::RectOffset{98, 108, 5, 6}));
            EXPECT_EQ(rect->anchorMin().x, 0);
            EXPECT_EQ(rect->anchorMax().x, 1);
            EXPECT_FLOAT_EQ(rect->sizeDelta().x, -176);  // inset 88 from each edge of the parent
            EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
        } else {
            // On Android the same safe area has no effect: the designed padding and size remain.
            EXPECT_EQ(group->padding, (platform::RectOffset{10, 20, 5, 6}));
            EXPECT_EQ(rect->sizeDelta(), (platform::Vector2{500, 300}));
        }
    }
}

// Catches a second fill that jumps to the first one's target or restarts from 0.
TEST_F(LayoutHelpers, ASmoothFillDuringAnotherGoesOnFromWhereItIs) {
    auto object = GameObject::Create("Bar");
    auto bar = object->AddComponent<FillingProgressBar>();
    bar->progressBar = object->AddComponent<platform::Image>();
    bar->SetProgress(0);
    // No duration is given; the values below show half a second. After 0.25 seconds the bar is
    // halfway from 0 to 0.5, at 0.25.
    bar->UpdateProgressSmoothly(0.5f);
    frames.Tick(1, 0.25);
    EXPECT_NEAR(bar->Progress(), 0.25f, 1e-4f);
    // The second fill starts at 0.25 and takes its own half second, so halfway it is at 0.25 +
    // 0.275 = 0.525. Jumping to the first target would give 0.65 here, and restarting from 0 would
    // give 0.4.
    auto second = bar->UpdateProgressSmoothly(0.8f);
    frames.Tick(1, 0.25);
    EXPECT_NEAR(bar->Progress(), 0.25f + (0.8f - 0.25f) / 2, 1e-4f);
    EXPECT_TRUE(bar->IsAnimating());
    frames.Tick(1, 0.25);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.8f);
    EXPECT_FALSE(bar->IsAnimating());
    // The handle returned by the fill turns inactive once the target is reached, in step with
    // IsAnimating.
    EXPECT_FALSE(second.IsActive());
}

TEST_F(LayoutHelpers, GradientImageMakesOnePixelPerUnitBetweenTwoAnd255) {
    // The pixel count is the length along the gradient, held between 2 and 255: 600 gives 255, 1
    // gives 2, and 100 stays 100. The vertical case counts the height, which is 40, and ignores
    // the width.
    struct Case {
        float width;
        bool vertical;
        int pixels;
    } cases[] = {{600, false, 255}, {1, false, 2}, {100, false, 100}, {100, true, 40}};
    for (const auto& c : cases) {
        auto object = GameObject::Create("Gradient");
        object->AddComponent<platform::RectTransform>()->SetSizeDelta({c.width, 40});
        auto image = object->AddComponent<platform::Image>();
        auto gradient = object->AddComponent<GradientImage>();
        gradient->vertical = c.vertical;
        // From black to white, the red channel equals the position along the gradient, so a
        // pixel's red can be compared with i / n directly.
        gradient->gradient.SetKeys({{platform::Color::black(), 0}, {platform::Color::white(), 1}}, {});
        // The picture is made during the frame, which leaves time to set the direction and the
        // keys after the component is added.
        frames.Tick();
        ASSERT_TRUE(gradient->texture());
        const auto& texture = *gradient->texture();
        EXPECT_EQ(c.vertical ? texture.height : texture.width, c.pixels) << c.width;
        EXPECT_EQ(c.vertical ? texture.width : texture.height, 1);
        EXPECT_EQ(texture.wrapMode, platform::TextureWrapMode::Clamp);
        EXPECT_EQ(texture.filterMode, platform::FilterMode::Point);
        // Pixel i shows the gradient at i / n: the first is the start, the last short of the end.
        EXPECT_FLOAT_EQ(texture.pixels.front().r, 0);
        // With 100 pixels the last one shows 99 / 100 = 0.99, and with two pixels 0.5.
        EXPECT_FLOAT_EQ(texture.pixels.back().r, static_cast<float>(c.pixels - 1) / static_cast<float>(c.pixels));
        // The generated picture is registered as a sprite, and the image refers to it by name, so
        // its shape is looked up in the catalog. Its width matches the texture's, which is 1 for
        // the vertical case.
        const auto shape = platform::SpriteCatalog::current().Find(image->sprite());
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->pivot, (platform::Vector2{0, 0}));
        EXPECT_EQ(shape->rect.width, static_cast<float>(texture.width));
    }
}

TEST_F(LayoutHelpers, ListRowsAlternateTheirColoursAndRefuseABackgroundBeforeInit) {
    auto object = GameObject::Create("Row");
    auto row = object->AddComponent<ListRowBackground>();
    row->backgroundType = ListRowBackground::BackgroundType::NORMAL;
    row->backgroundImage = object->AddComponent<platform::Image>();
    row->differentColorForEvenAndOddPosition = true;
    const platform::Color first{1, 0, 0, 1}, second{0, 1, 0, 1}, highlighted{0, 0, 1, 1}, designed{0.5f, 0.5f, 0.5f, 1};
    row->standardBackgroundColor = first;
    row->secondStandardBackgroundColor = second;
    row->highlightedStandardBackgroundColor = highlighted;
    // A colour that no rule of the row would produce, so that a refused call can be recognised by
    // the image still having it.
    row->backgroundImage->SetColor(designed);

    // Called before Init on purpose: the row logs an error and leaves the image alone.
    row->SetBackground();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "This method shouldn't be called before initialization!"));
    EXPECT_EQ(row->backgroundImage->color(), designed);

    // Even indices take the first colour and odd ones the second. A row without an index takes the
    // second; as it follows index 2, which gives the first, this can't be a colour left over from
    // the row before.
    struct Case {
        std::optional<std::int64_t> index;
        platform::Color colour;
    } cases[] = {{0, first}, {1, second}, {2, first}, {std::nullopt, second}};
    for (const auto& c : cases) {
        row->Init(false, c.index);
        EXPECT_EQ(row->backgroundImage->color(), c.colour) << c.index.value_or(-1);
    }
    // The highlight takes precedence over the alternating colours once the row has been
    // initialised.
    row->Highlight(true);
    EXPECT_EQ(row->backgroundImage->color(), highlighted);

    auto gradientObject = GameObject::Create("GradientRow");
    // This row has a gradient and no background image, so Init has to get by without one.
    auto gradientRow = gradientObject->AddComponent<ListRowBackground>();
    gradientRow->gradient = gradientObject->AddComponent<platform::UiGradient>();
    gradientRow->gradientBackgroundColorTop = first;
    gradientRow->gradientBackgroundColorBot = second;
    gradientRow->Init(false, 1);  // no alternation: the first colours for every row
    EXPECT_EQ(gradientRow->gradient->color1, first);
    EXPECT_EQ(gradientRow->gradient->color2, second);
}

// Catches the pinned row shown over a list whose own row is above it, or left hidden for a row that
// was recycled below it.
TEST_F(LayoutHelpers, ThePinnedOwnRowShowsOnlyWhileTheRealRowIsBelowIt) {
    auto list = GameObject::Create("List")->AddComponent<platform::RecyclingListView>();
    auto pinned = GameObject::Create("Pinned");
    pinned->SetActive(false);
    // Heights grow upwards, so a more negative y is further down. Neither the pinned row nor the
    // followed one has a parent, and their positions can be compared directly: below -400 means
    // below the pinned row.
    pinned->AddComponent<platform::RectTransform>()->SetAnchoredPosition({0, -400});
    auto group = pinned->AddComponent<platform::CanvasGroup>();
    auto follower = pinned->AddComponent<ViewFollower>();
    follower->canvasGroup = group;
    follower->listViewSupport = true;
    follower->scroller = list;
    // Activated only after the group, the list and the mode are set, because the row hides itself
    // through the canvas group as it wakes.
    pinned->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0);  // hidden when it wakes

    auto cell = GameObject::Create("OwnRow");
    auto cellRect = cell->AddComponent<platform::RectTransform>();
    frames.Tick();
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // following nothing: shown

    // From here on the two positions decide: 100 is above -400, so the pinned row hides, and -500
    // is below it, so it shows again.
    follower->SetViewToFollow(cellRect);
    cellRect->SetAnchoredPosition({0, 100});  // on screen, above the pinned row
    frames.Tick();
    EXPECT_TRUE(follower->IsHidden());
    // Hiding isn't just a matter of alpha: an invisible row that still took touches would block
    // the list under it.
    EXPECT_FALSE(group->blocksRaycasts());
    cellRect->SetAnchoredPosition({0, -500});  // further down than the pinned row
    frames.Tick();
    EXPECT_FALSE(follower->IsHidden());
    EXPECT_TRUE(group->interactable());

    // Scrolled out at the top: stays hidden until another row is followed.
    cellRect->SetAnchoredPosition({0, 600});
    frames.Tick();
    // The list reports the cell as no longer visible, as it does with a recycled row. From then on
    // its position tells nothing, and the side on which it left has to decide: it was last at 600,
    // above.
    list->SetCellVisible(*cell, false);
    frames.Tick();
    EXPECT_TRUE(follower->IsHidden());

    // Scrolled out at the bottom: shown.
    list->SetCellVisible(*cell, true);
    // Followed afresh, which ends the hiding that the exit at the top had left in force.
    follower->SetViewToFollow(cellRect);
    cellRect->SetAnchoredPosition({0, -900});
    // This frame lets the follower see the row at -900 before the list takes it away. Without it,
    // the last place known could still be the one from the step before.
    frames.Tick();
    list->SetCellVisible(*cell, false);
    frames.Tick();
    EXPECT_FALSE(follower->IsHidden());
}

// Catches a division by a zero-sized texture or rectangle reaching the target.
TEST_F(LayoutHelpers, HelpersGivenAZeroSizeLeaveTheirTargetUnchanged) {
    auto object = GameObject::Create("Raw");
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>()->SetSizeDelta({300, 20});
    auto raw = object->AddComponent<platform::RawImage>();
    // A texture made with no size given, so its width is zero. The setter runs as the object wakes
    // and must leave the uv rectangle whole.
    auto empty = std::make_shared<platform::Texture2D>();
    raw->SetTexture(empty);
    object->AddComponent<RawImageUvRectWidthSetter>();
    object->SetActive(true);
    EXPECT_EQ(raw->uvRect(), (platform::Rect{0, 0, 1, 1}));
    raw->SetTexture(std::make_shared<platform::Texture2D>(platform::Texture2D{"stripe", 100, 4}));
    // A new texture doesn't trigger the setter, so it is called by hand. The rectangle is 300 wide
    // and the stripe 100, so the stripe repeats 300 / 100 = 3 times.
    object->GetComponent<RawImageUvRectWidthSetter>()->SetWidth();
    EXPECT_FLOAT_EQ(raw->uvRect().width, 3);

    platform::SpriteCatalog::current().Register("frame", {{0, 0, 60, 30}});
    auto sliced = GameObject::Create("Sliced");
    auto rect = sliced->AddComponent<platform::RectTransform>();
    // With no size there is nothing to divide by, and the multiplier keeps its value of 1. The
    // component stays in place after this direct call, as the frames further down still need it.
    rect->SetSizeDelta({0, 0});
    auto image = sliced->AddComponent<platform::Image>();
    image->SetType(platform::ImageType::Sliced);
    image->SetSprite("frame");
    auto setter = sliced->AddComponent<PixelsPerUnitMultiplierSetter>();
    setter->SetPixelsPerUnitMultiplier();
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 1);
    // The heights decide here: the widths would give 60 / 120 = 0.5. Two frames cover the
    // component's own step and its removal.
    rect->SetSizeDelta({120, 15});
    frames.Tick(2);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 2);  // 30 px over 15 units
    EXPECT_FALSE(sliced->GetComponent<PixelsPerUnitMultiplierSetter>());  // removed after its step
}

TEST_F(LayoutHelpers, TheRectangleCopierAndTheAlphaSetterActOnTheirTargets) {
    // Each value differs from its neighbours and from a plain rectangle's, the uneven anchors and
    // the negative width included, so a property left out of the copy shows up below.
    auto source = GameObject::Create("Source")->AddComponent<platform::RectTransform>();
    source->SetAnchors({0, 0.5f}, {1, 0.5f});
    source->SetPivot({0, 1});
    source->SetSizeDelta({-20, 40});
    source->SetAnchoredPosition({5, 6});
    source->SetLocalScale({2, 2, 1});
    source->SetLocalRotationZ(30);
    auto object = GameObject::Create("Copy");
    auto target = object->AddComponent<platform::RectTransform>();
    // The source is assigned after the component has been added, so the copy can't happen at that
    // moment; it is checked after a frame.
    object->AddComponent<RectTransformParametersCopier>()->copiedRectTransform = source;
    frames.Tick();
    EXPECT_EQ(target->anchorMin(), source->anchorMin());
    EXPECT_EQ(target->anchorMax(), source->anchorMax());
    EXPECT_EQ(target->pivot(), source->pivot());
    EXPECT_EQ(target->sizeDelta(), source->sizeDelta());
    EXPECT_EQ(target->anchoredPosition(), source->anchoredPosition());
    EXPECT_EQ(target->localScale(), source->localScale());
    EXPECT_EQ(target->localRotationZ(), 30);

    auto alpha = object->AddComponent<UiAlphaChange>();
    alpha->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    alpha->image = object->AddComponent<platform::Image>();
    // No target has been chosen yet, and the canvas group is the one that changes by default.
    // After the switch to the image, the group must keep its 0.3 while the image goes to 0.6.
    alpha->ChangeAlphaValue(0.3f);
    EXPECT_FLOAT_EQ(alpha->canvasGroup->alpha(), 0.3f);
    alpha->alphaChangeResource = UiAlphaChange::AlphaChangeResource::Image;
    alpha->ChangeAlphaValue(0.6f);
    EXPECT_FLOAT_EQ(alpha->image->color().a, 0.6f);
    EXPECT_FLOAT_EQ(alpha->canvasGroup->alpha(), 0.3f);
}

TEST_F(LayoutHelpers, TheSlicedProgressBarGrowsItsMaskFromTheLeft) {
    auto root = GameObject::Create("Root");
    auto rootRect = root->AddComponent<platform::RectTransform>();
    rootRect->SetSizeDelta({400, 30});
    auto mask = GameObject::Create("Mask", root)->AddComponent<platform::RectTransform>();
    mask->SetSizeDelta({400, 30});
    // gameObject() gives a reference, while Create wants an owning one as parent, hence
    // shared_from_this. The picture sits inside the mask, which cuts it off at its own width.
    auto progress = GameObject::Create("Progress", Ref<GameObject>(mask->gameObject().shared_from_this()))
                        ->AddComponent<platform::RectTransform>();
    auto bar = root->AddComponent<SlicedImageProgressBar>();
    bar->root = rootRect;
    bar->mask = mask;
    bar->progress = progress;
    // The first frame empties the bar: the mask shrinks from 400 to 0 and keeps its height of 30.
    // Its pivot moves to the left edge, so that later widths grow to the right only.
    frames.Tick();
    EXPECT_EQ(mask->pivot(), (platform::Vector2{0, 0.5f}));
    EXPECT_EQ(mask->sizeDelta(), (platform::Vector2{0, 30}));
    // The picture is anchored to the mask's left edge, so it stays put while the mask widens over
    // it.
    EXPECT_EQ(progress->anchorMin(), (platform::Vector2{0, 0.5f}));
    // A quarter of the root's 400 is 100. The fill takes the 0.5 seconds passed in, and 0.6
    // seconds go by before the check, so the end value is read and not one on the way.
    bar->FillProgressAmount(0.25f, 0.5f);
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(mask->sizeDelta().x, 100);
}
