// What the hit presenter tests share: a screen of five reels of three rows of symbol views (100 x 80
// cells, reels 10 apart) with a layer above them for lifted views, pay lines of the grid, a line drawer
// whose template sits at the centre of the first reel's first row, a runner for the presenters'
// routines, and a record of every view's hits. Time advances only through the frame driver.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <type_traits>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/lines/KVSlotLineDrawer.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "slots/presentation/symbols/SymbolViewFixture.h"
#include "support/FrameDriver.h"

namespace presentertest {

using game::HitInfo;
using game::KVSlotLinesHitResult;
using game::KVSlotSymbolView;
using game::SlotPosition;
using game::SlotSymbol;
using game::SlotSymbolInstance;
using game::SymbolViewsGrid;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;

inline platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

class HitPresenterTest : public ::testing::Test {
protected:
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr Vector2 kCell{100, 80};
    static constexpr float kGap = 10;
    static constexpr double kDt = 0.01;

    HitPresenterTest() {
        a.image = "a.png";
        b.image = "b.png";
        bonus.image = "bonus.png";
        screen = GameObject::Create("Screen");
        auto screenRect = screen->AddComponent<platform::RectTransform>();
        screenRect->SetSizeDelta({1000, 600});
        auto reels = GameObject::Create("Reels", screen);
        reels->AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 600});
        layout = reels->AddComponent<platform::HorizontalLayoutGroup>();
        layout->spacing = kGap;
        auto focus = GameObject::Create("Focused", screen);
        focused = focus->AddComponent<platform::RectTransform>();
        focused->SetSizeDelta({1000, 600});
        const auto view = symboltest::ViewTemplate(kCell);
        for (int reel = 0; reel < kReels; ++reel) {
            auto reelObject = GameObject::Create("Reel", reels);
            auto rect = reelObject->AddComponent<platform::RectTransform>();
            rect->SetPivot({0, 1});
            rect->SetSizeDelta({kCell.x, kCell.y * kRows});
            rect->SetAnchoredPosition({reel * (kCell.x + kGap), 0});
            reelRects.push_back(rect);
            grid.emplace_back();
            for (int row = 0; row < kRows; ++row) {
                auto v = view.Instantiate(reelObject);
                v->rectTransform().SetAnchoredPosition({0, kCell.y * kRows / 2 - kCell.y * row});
                v->Init(SlotSymbolInstance(a));
                v->onSymbolHit = [this, raw = v.get()] { ++hits[raw]; };
                grid.back().push_back(v);
            }
        }
    }

    // Builds a presenter of type P with its line drawer and focus container.
    template <class P>
    Ref<P> Presenter(bool dim = false) {
        auto lines = GameObject::Create("Lines", screen);
        lines->AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 600});
        auto lineObject = GameObject::Create("Line", lines);
        lineObject->AddComponent<platform::RectTransform>();
        auto drawerObject = GameObject::Create("Drawer", screen);
        drawerObject->SetActive(false);
        drawer = drawerObject->AddComponent<game::KVSlotLineDrawer>();
        drawer->lineRenderer = lineObject->AddComponent<platform::LineRenderer>();
        drawer->linesContainer = lines;
        drawer->reelsContainer = layout;
        drawer->UpdateLineRendererPosition(*reelRects.front(), kRows);
        drawerObject->SetActive(true);
        drawer->Init(kCell);
        auto presenter = GameObject::Create("Presenter", screen)->AddComponent<P>();
        presenter->focusedSymbolsContainer = focused;
        if constexpr (std::is_base_of_v<game::KVSlotLineHitAnimator, P>) {
            presenter->slotLineDrawer = drawer;
            presenter->dimNotAnimatedSymbols = dim;
        }
        return presenter;
    }

    // A pay-line hit of the symbol on the first `length` reels of the line.
    KVSlotLinesHitResult LineHit(const std::vector<std::int32_t>& line, int length, const SlotSymbol& symbol) {
        std::vector<SlotPosition> positions;
        for (int reel = 0; reel < length; ++reel) positions.emplace_back(reel, line[static_cast<std::size_t>(reel)]);
        return KVSlotLinesHitResult(0, line, length, positions, 0, &symbol, 50);
    }
    // A hit without a line (ways, clusters) over the given cells.
    KVSlotLinesHitResult CellsHit(std::vector<SlotPosition> positions, const SlotSymbol& symbol) {
        const auto length = static_cast<std::int32_t>(positions.size());
        return KVSlotLinesHitResult(-1, {}, length, std::move(positions), 0, &symbol, 50);
    }

    void Run(platform::Routine routine) {
        done = false;
        runner = GameObject::Create("Runner")->AddComponent<platform::Component>();
        runner->StartRoutine(Track(std::move(routine), done));
    }
    void Tick(int n = 1) {
        frames.Tick(n, kDt);
        now += n * kDt;
    }
    // Ticks until the clock reads at least `at` seconds since the start.
    void AdvanceTo(double at) {
        while (now < at - 1e-9) Tick();
    }
    // Ticks until the routine ends; the seconds since the start.
    double RunToEnd(double limit = 30) {
        while (!done && now < limit) Tick();
        return now;
    }

    Ref<KVSlotSymbolView> At(int reel, int row) const { return grid[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)]; }
    bool Lifted(int reel, int row) const { return At(reel, row)->gameObject().parent() == focused->gameObject().ref(); }
    // Where the view is on the screen: its upper left corner in the world.
    platform::Vector3 Place(int reel, int row) const { return At(reel, row)->rectTransform().GetWorldCorners()[1]; }
    void ExpectAt(int reel, int row, platform::Vector3 place) const {
        EXPECT_NEAR(Place(reel, row).x, place.x, 1e-3);
        EXPECT_NEAR(Place(reel, row).y, place.y, 1e-3);
    }
    float Alpha(int reel, int row) const { return At(reel, row)->canvasGroup().alpha(); }
    int HitsOf(int reel, int row) { return hits[At(reel, row).get()]; }
    std::size_t LinesShown() const { return drawer->CurrentLines().size(); }

    testsupport::FrameDriver frames;
    SlotSymbol a{"A", "0,0,50", ""};
    SlotSymbol b{"B", "0,0,50", ""};
    SlotSymbol bonus{"Bonus", "0,0,1", ""};
    Ref<GameObject> screen;
    Ref<platform::HorizontalLayoutGroup> layout;
    Ref<platform::RectTransform> focused;
    std::vector<Ref<platform::RectTransform>> reelRects;
    SymbolViewsGrid grid;
    Ref<game::KVSlotLineDrawer> drawer;
    Ref<platform::Component> runner;
    std::map<const KVSlotSymbolView*, int> hits;
    bool done = false;
    double now = 0;

    const std::vector<std::int32_t> middle{1, 1, 1, 1, 1};
    const std::vector<std::int32_t> top{0, 0, 0, 0, 0};
    const std::vector<std::int32_t> vee{0, 1, 2, 1, 0};
};

}  // namespace presentertest
