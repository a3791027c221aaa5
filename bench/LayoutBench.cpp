// The interface's placement: every hit test, text view and scroll step asks a transform for its world
// corners, which composes the rectangles and spaces of every parent up to its canvas. Screens nest
// twenty and more levels deep (canvas, window, frame, panel, scroll view, tiles, tile, button, label),
// so a placement must cost its depth, not grow with each level it adds.
#include <benchmark/benchmark.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Screen.h"

namespace {

using namespace platform;

void BM_WorldCornersAtDepth(benchmark::State& state) {
    TestClock clock;
    Engine engine(clock);
    Screen::SetSize(1280, 720);
    auto root = GameObject::Create("Canvas");
    auto rootRect = root->AddComponent<RectTransform>();
    rootRect->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Canvas>();
    auto parent = root;
    Ref<RectTransform> leaf;
    for (int level = 0; level < state.range(0); ++level) {
        parent = GameObject::Create("level", parent);
        leaf = parent->AddComponent<RectTransform>();
        leaf->SetAnchors({0.05f, 0.05f}, {0.95f, 0.95f});
        leaf->SetAnchoredPosition({3, -2});
    }
    for (auto _ : state) benchmark::DoNotOptimize(leaf->GetWorldCorners());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WorldCornersAtDepth)->Arg(5)->Arg(10)->Arg(20)->Complexity();

}  // namespace
