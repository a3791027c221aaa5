// Sticky copies: made once per row on the overlay at the row's place and kept still while the reel
// spins, shown in the window in the reel's stead, bound by the machine with its two failures, and
// handed back to the reel in place of (and destroying) the row's view.
#include "slots/presentation/reels/StickyReel.h"

#include <gtest/gtest.h>

#include "ReelFixture.h"
#include "support/LogCapture.h"

using namespace reeltest;
using game::KVSlotSymbolView;
using game::StickyReel;

namespace {

// Puts a reel with three window rows next to a separate overlay, where sticky copies live as the
// overlay's children. The tests follow one cycle: a row is made sticky or an existing view is
// bound to it, the window list then returns that view for the row, and unsetting either releases
// it to the caller or moves it into the reel's own list. The window list is indexed by row, while
// the reel's full list starts one entry earlier, so window row r is list entry r + 1.
class Sticky : public ReelScene {
protected:
    Ref<platform::RectTransform> overlay;
    Ref<StickyReel> reel;

    Sticky() {
        // M = 2: one extra row above the window.
        Configure({{"A"}, {"B"}, {"C"}, {.name = "T", .size = 2}}, {3, 3, 3, 3});
        provider->spinning = "ABC";
        provider->around = "ABCABCABC";
        provider->at = 3;
        auto overlayObject = GameObject::Create("ReelsOverlay");
        overlay = overlayObject->AddComponent<platform::RectTransform>();
        // The overlay has its own size and offset, so a copy gets the right place by its position
        // on the screen, not by reusing the original's local coordinates.
        overlay->SetSizeDelta({500, 240});
        overlay->SetAnchoredPosition({37, 11});
        reel = MakeReel<StickyReel>(3, 3, game::BaseReel::ReelOrientation::VERTICAL,
                                    [this](StickyReel& r) { r.reelsOverlay = overlay; });
    }
    // Compares world positions, since the two views have different parents and their local
    // coordinates need not agree.
    static void ExpectSamePlace(const KVSlotSymbolView& a, const KVSlotSymbolView& b) {
        const auto pa = a.rectTransform().position(), pb = b.rectTransform().position();
        EXPECT_NEAR(pa.x, pb.x, 1e-3);
        EXPECT_NEAR(pa.y, pb.y, 1e-3);
    }
};

}  // namespace

TEST_F(Sticky, CopyIsMadeOnceOnTheOverlayAndStaysWhileTheReelSpins) {
    const auto original = reel->VisibleSymbolViews()[1];
    const auto copy = reel->SetSymbolSticky(1);
    // A second request for the same row must return the existing copy, not stack another one on
    // it.
    EXPECT_EQ(reel->SetSymbolSticky(1), copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->gameObject().parent(), overlay->gameObject().ref());
    EXPECT_EQ(copy->GetId(), original->GetId());
    EXPECT_EQ(copy->rectTransform().rect().size(), original->rectTransform().rect().size());
    ExpectSamePlace(*copy, *original);

    EXPECT_TRUE(reel->HasStickySymbolAt(1));
    EXPECT_FALSE(reel->HasStickySymbolAt(0));
    EXPECT_FALSE(reel->UnsetSymbolSticky(0));
    const auto window = reel->VisibleSymbolViews();
    EXPECT_EQ(window[1], copy);
    // Row 0 has no copy, so the window falls back to the reel's own view, which is list entry 0 +
    // 1 = 1.
    EXPECT_EQ(window[0], reel->VisibleSymbols()[1]);

    const auto place = copy->rectTransform().position();
    reel->TryToStartPreResultAnimation();
    frames.Tick(20);
    // Exact equality is intended here: the copy must not be moved at all during the 20 frames, not
    // even by rounding.
    EXPECT_EQ(copy->rectTransform().position(), place);
    EXPECT_EQ(reel->VisibleSymbolViews()[1], copy);

    EXPECT_EQ(reel->UnsetSymbolSticky(1), copy);
    EXPECT_FALSE(reel->HasStickySymbolAt(1));
    EXPECT_EQ(copy->gameObject().parent(), overlay->gameObject().ref()) << "the caller decides what to do with it";
}

// With M = 2 the copy of window row 0 replaces list entry 1; the replaced view is destroyed, not
// pooled, and the copy becomes the reel's own child where it was on the screen.
TEST_F(Sticky, UnsetAllHandsTheCopiesToTheReel) {
    reel->SkipAnimation(provider->Instances("BCA"));
    const auto replaced = reel->VisibleSymbols()[1];
    // Entry 3 is window row 2, which is not sticky and so must keep its view.
    const auto untouched = reel->VisibleSymbols()[3];
    const auto copy = reel->SetSymbolSticky(0);
    const auto place = copy->rectTransform().position();
    const auto* replacedSymbol = replaced->Symbol();
    // Counted after the copy is made, so that only the hand-over can change the number compared
    // below.
    const auto pooledBefore = reel->ViewsPool.GetPool(replacedSymbol).size();

    reel->UnsetAllSymbolsSticky();
    EXPECT_EQ(reel->VisibleSymbols()[1], copy);
    EXPECT_EQ(reel->VisibleSymbols()[3], untouched);
    EXPECT_EQ(copy->gameObject().parent(), reel->gameObject().ref());
    EXPECT_NEAR(copy->rectTransform().position().x, place.x, 1e-3);
    EXPECT_NEAR(copy->rectTransform().position().y, place.y, 1e-3);
    EXPECT_FALSE(reel->HasStickySymbolAt(0));
    // A frame is run before the old handle is tested, so that a destruction carried out at the
    // frame's end counts too.
    frames.Tick(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(reel->ViewsPool.GetPool(replacedSymbol).size(), pooledBefore);
    EXPECT_EQ(reel->VisibleSymbols().size(), 6u);
}

TEST_F(Sticky, BindingRefusesATakenRowAndAViewOffTheOverlay) {
    const auto placed = symboltest::ViewTemplate(kRow).Instantiate(overlay->gameObject().ref());
    EXPECT_EQ(reel->BindStickySymbol(placed, 2), placed);
    EXPECT_EQ(reel->VisibleSymbolViews()[2], placed);

    const auto another = symboltest::ViewTemplate(kRow).Instantiate(overlay->gameObject().ref());
    const auto stray = symboltest::ViewTemplate(kRow).Instantiate();
    struct Case {
        Ref<KVSlotSymbolView> view;
        std::int32_t row;
        const char* message;
    };
    // Each case breaks one rule only: the first view is on the overlay but row 2 is taken, the
    // second aims at the free row 0 but has no overlay parent. The (3,2) in the message is reel 3,
    // row 2.
    for (const auto& c : {Case{another, 2, "Tried to add sticky symbol on existing sticky symbol position (3,2)"},
                          Case{stray, 0, "Sticky symbol must be a child of reelsOverlay parent (name=ReelsOverlay)"}}) {
        try {
            reel->BindStickySymbol(c.view, c.row);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A refused binding must leave the row free.
    EXPECT_FALSE(reel->HasStickySymbolAt(0));
}

TEST_F(ReelScene, StickyReelWithoutOverlayWarnsAtInit) {
    // Capturing has to begin before the reel is made, because the warning is logged while it
    // initializes.
    testsupport::LogCapture log;
    Configure({{"A"}, {"B"}, {"C"}, {"D"}});
    auto reel = MakeReel<StickyReel>(0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "Sticky reels overlay transform is null. This might cause undesired behaviour"));
    EXPECT_EQ(reel->StickySymbols().size(), 3u);
}
