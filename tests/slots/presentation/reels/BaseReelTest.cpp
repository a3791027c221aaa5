// The reel's strip, window and layers: R + 2M - 1 views made from the right strip entries, tall
// symbols followed by empty zero-height entries, views placed from the start anchor, and one layer per
// symbol order in ascending order.
#include <gtest/gtest.h>

#include "ReelFixture.h"
#include "platform/engine/Engine.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "support/LogCapture.h"

using namespace reeltest;
using game::BaseReel;
using slotstest::SymbolRecipe;

namespace {

using Orientation = BaseReel::ReelOrientation;

struct WindowCase {
    const char* name;
    std::vector<SymbolRecipe> recipes;
    std::int32_t rows;
    std::string around;
    int at;
    int initialIndex;
    Orientation orientation;
    std::string strip;    // the stored strip, '.' for an empty entry
    std::string visible;  // VisibleSymbols, extra rows above included
    std::string window;   // VisibleSymbolViews
};

const std::vector<SymbolRecipe> kSingleRow = {{"A"}, {"B"}, {"C"}, {"D"}};
const std::vector<SymbolRecipe> kWithTall = {{"A"}, {"B"}, {"C"}, {.name = "T", .size = 2}};

const WindowCase kWindows[] = {
    // M = 1: no extra rows above, one below.
    {"OneRowSymbols", kSingleRow, 3, "ABCDABCDAB", 0, 2, Orientation::VERTICAL, "ABCDABCDAB", "CDAB", "CDA"},
    {"Horizontal", kSingleRow, 3, "ABCDABCDAB", 0, 9, Orientation::HORIZONTAL, "ABCDABCDAB", "BABC", "BAB"},
    // M = 2: one extra row above, two below; the tall symbol is followed by an empty entry.
    {"TallInWindow", kWithTall, 3, "ABTCAB", 3, 1, Orientation::VERTICAL, "ABT.ABC", "ABT.AB", "BT."},
    // The tall symbol's first entry sits in the extra row above and reaches into the first window row.
    {"TallEnteringFromAbove", kWithTall, 3, "ABTCAB", 3, 3, Orientation::VERTICAL, "ABT.ABC", "T.ABCA", ".AB"},
};

class ReelWindow : public ReelScene, public ::testing::WithParamInterface<WindowCase> {};

std::string StripNames(const std::vector<game::SlotSymbolInstance>& strip) {
    std::string text;
    for (const auto& entry : strip) text += entry.IsEmpty() ? "." : entry.Symbol()->symbolName;
    return text;
}

}  // namespace

TEST_P(ReelWindow, HoldsTheRightEntriesPlacedFromTheStartAnchor) {
    const auto& c = GetParam();
    Configure(c.recipes, {c.rows});
    provider->spinning = "ABC";
    provider->around = c.around;
    provider->at = c.at;
    auto reel = MakeReel(c.initialIndex, 0, c.orientation);

    EXPECT_EQ(StripNames(reel->ReelSymbols()), c.strip);
    EXPECT_EQ(Names(reel->VisibleSymbols()), c.visible);
    EXPECT_EQ(Names(reel->VisibleSymbolViews()), c.window);
    EXPECT_EQ(reel->CurrentSymbolIndex(), c.initialIndex);

    const int m = config->GetMaxSymbolSize();
    const bool vertical = c.orientation == Orientation::VERTICAL;
    const Vector2 anchor = vertical ? Vector2{0.5f, 1} : Vector2{0, 1};
    for (std::size_t k = 0; k < reel->VisibleSymbols().size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        auto& view = *reel->VisibleSymbols()[k];
        auto& rect = view.rectTransform();
        const float s = static_cast<float>(m - 1) - static_cast<float>(k);
        const Vector2 expected = vertical ? Vector2{0, s * kRow.y} : Vector2{-s * kRow.x, 0};
        EXPECT_EQ(rect.anchoredPosition(), expected);
        EXPECT_EQ(rect.anchorMin(), anchor);
        EXPECT_EQ(rect.anchorMax(), anchor);
        const float rows = view.Symbol() ? static_cast<float>(view.Symbol()->symbolSize) : 0.0f;
        EXPECT_EQ(rect.rect().size(), (Vector2{kRow.x, kRow.y * rows}));
        if (!view.Symbol()) {
            EXPECT_EQ(view.gameObject().name(), "Unknown");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReelWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Layers come in ascending order (a higher order draws above), named with two digits at least, and
// every view lies in the layer of its symbol's order; empty entries go to order 0.
TEST_F(ReelScene, ViewsLieInTheLayerOfTheirOrder) {
    Configure(kWithTall);
    config->symbols[0]->order = 7;   // A
    config->symbols[3]->order = 12;  // T
    provider->around = "TABC";
    provider->at = -1;
    auto reel = MakeReel(0);

    auto& reelObject = reel->gameObject();
    ASSERT_EQ(reelObject.childCount(), 3u);
    EXPECT_EQ(reelObject.GetChild(0)->name(), "Layer_00");
    EXPECT_EQ(reelObject.GetChild(1)->name(), "Layer_07");
    EXPECT_EQ(reelObject.GetChild(2)->name(), "Layer_12");
    auto layerRect = reelObject.GetChild(1)->GetComponent<platform::RectTransform>();
    EXPECT_EQ(layerRect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(layerRect->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(layerRect->rect().size(), (Vector2{kRow.x, kRow.y * 3}));

    for (const auto& view : reel->VisibleSymbols()) {
        const auto order = view->Symbol() ? view->Symbol()->order : 0;
        EXPECT_EQ(view->gameObject().parent(), reel->LayersByIndex().at(order)->gameObject().ref())
            << (view->Symbol() ? view->Symbol()->symbolName : "empty");
    }
}

namespace {
struct WildView : game::KVSlotSymbolView {};
}  // namespace

// A symbol that names its own view gets that template when the scene registered it; a name nobody
// registered falls back to the default view with one error, not one per view.
TEST_F(ReelScene, SymbolsWithTheirOwnViewUseTheRegisteredTemplate) {
    testsupport::LogCapture log;
    Configure(kSingleRow);
    config->symbols[0]->overrideSymbolView = "WildView";    // A
    config->symbols[1]->overrideSymbolView = "MissingView";  // B
    game::SymbolViewTemplates::Current().Register("WildView", symboltest::ViewTemplate<WildView>(kRow));
    provider->around = "ABABABAB";
    provider->at = -1;
    auto reel = MakeReel(0);

    for (const auto& view : reel->VisibleSymbols())
        EXPECT_EQ(dynamic_cast<WildView*>(view.get()) != nullptr, view->Symbol()->symbolName == "A");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Symbol view \"MissingView\" of symbol \"B\" is not registered"));
}

// A configuration that gives the reel no size fails at Init with a clear error instead of reading
// past the sizes, and the half-made reel then spins nothing rather than crash the frame.
TEST_F(ReelScene, AReelWithoutASizeFailsAtInitAndStaysHarmless) {
    Configure(kSingleRow, {3});
    game::StandardReel* reel = nullptr;
    EXPECT_THROW(MakeReel(0, 1, Orientation::VERTICAL, [&](game::StandardReel& r) { reel = &r; }), std::out_of_range);
    ASSERT_NE(reel, nullptr);
    reel->TryToStartPreResultAnimation();
    frames.Tick(3);
    EXPECT_TRUE(reel->VisibleSymbolViews().empty());
}
