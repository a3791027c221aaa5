/*
 * Turns a tween's falling offset into a scrolling strip drawn with just two pooled pictures.
 * StartReelAnimation runs the offset from the strip length down to 0, and UpdateVisibleSymbols
 * swaps in one new picture for each whole number passed, taking the target at 0. _isPlaying and
 * _isLocked decide whether a spin may start, and ResetReels clears both.
 */
#include "slots/machines/ZedadodaRodaduzev/ui/GNSymbolReel.h"

#include <cmath>

#include "foundation/random/WeightedRandom.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// Compared with a random draw: 0.8 gives a bonus symbol, 0.6 leaves the picture empty.
constexpr double EmptyCellChance = 0.75;
}  // namespace

void GNSymbolReel::Start() { ShowInitialSymbols(); }

// Does its work once, on the first call from Start, a spin or a reset, so a spin need not wait for
// Start.
void GNSymbolReel::ShowInitialSymbols() {
    if (_shown) return;
    _shown = true;
    for (auto& view : _visibleSymbols) {
        if (!viewTemplate) continue;
        view = _symbolsPool.GetViewInstanceByType(viewTemplate);
        InitializeSymbolView(view, nullptr);
    }
    _currentSymbolIndex = -1;
    UpdateVisibleSymbols(0);
}

void GNSymbolReel::InitializeSymbolView(const platform::Ref<GNBonusGameSymbolView>& view, const GnBonusSymbol* symbol) {
    if (!view) return;
    view->gameObject().SetParent(gameObject().ref());
    if (auto rect = view->GetComponent<platform::RectTransform>()) {
        // The top-centre anchor matches the view's top-centre pivot, so an anchored y of 0 lines
        // up the picture's top edge with the cell's.
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
    }
    view->Init(symbol);
}

// A refused spin never calls onAnimationComplete, so a caller must not wait for it on a playing or
// locked reel. symbolsCount must be at least 1, since the target is placed by the step down to 0.
void GNSymbolReel::StartReelAnimation(std::int32_t symbolsCount, float animationDuration,
                                      std::function<void()> onAnimationComplete, const GnBonusSymbol* targetSymbol) {
    if (_isPlaying || _isLocked) return;
    ShowInitialSymbols();
    _symbolsCount = symbolsCount;
    _lastDuration = animationDuration;
    _targetSymbol = targetSymbol;
    _currentSymbolIndex = symbolsCount;
    _isPlaying = true;
    const auto self = RefAs<GNSymbolReel>();
    _spin = platform::Tweens::Value(static_cast<float>(symbolsCount), 0.0f, animationDuration,
                                    [self](float value) {
                                        if (self) self->UpdateVisibleSymbols(value);
                                    })
                .SetEase(platform::Ease::OutSine)
                .SetTarget(*this)
                .OnComplete([self, done = std::move(onAnimationComplete)] {
                    if (!self) return;
                    // Must run while _isPlaying is still true, because the stepping loop places
                    // the target. The flags are settled before done, so the callback sees a
                    // stopped reel.
                    self->UpdateVisibleSymbols(0);
                    self->_isPlaying = false;
                    self->_currentSymbolIndex = -1;
                    if (self->_targetSymbol != nullptr) self->_isLocked = true;
                    if (done) done();
                });
}

void GNSymbolReel::UpdateVisibleSymbols(float firstSymbolOffset) {
    const auto f = static_cast<std::int32_t>(std::floor(firstSymbolOffset));
    // One long frame can pass several pictures, so the loop steps until the index catches up.
    while (_isPlaying && _currentSymbolIndex != f) {
        --_currentSymbolIndex;
        if (_currentSymbolIndex < 0) _currentSymbolIndex = _symbolsCount - 1;
        if (_visibleSymbols[1]) _symbolsPool.ReturnViewToPoolByType(_visibleSymbols[1]);
        _visibleSymbols[1] = _visibleSymbols[0];
        _visibleSymbols[0] = viewTemplate ? _symbolsPool.GetViewInstanceByType(viewTemplate)
                                          : platform::Ref<GNBonusGameSymbolView>{};
        const GnBonusSymbol* shown = nullptr;
        if (f == 0) {
            shown = _targetSymbol;
        } else if (bonusGame != nullptr && !bonusGame->empty() && WeightedRandom::Rand().NextDouble() >= EmptyCellChance) {
            const auto index = WeightedRandom::DrawIndex(*bonusGame, [](const GnBonusSymbol& s) { return s.weight; }, true);
            shown = &(*bonusGame)[index];
        }
        InitializeSymbolView(_visibleSymbols[0], shown);
    }
    // At offset 3.25, f is 3 and the two pictures sit at -0.25 and 0.75 of their height.
    for (std::size_t i = 0; i < _visibleSymbols.size(); ++i) {
        if (!_visibleSymbols[i]) continue;
        if (auto rect = _visibleSymbols[i]->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition(
                {0, (static_cast<float>(f) + static_cast<float>(i) - firstSymbolOffset) * rect->rect().height});
    }
}

void GNSymbolReel::ResetReels() {
    _spin.Kill();
    _isPlaying = false;
    _isLocked = false;
    _targetSymbol = nullptr;
    _currentSymbolIndex = -1;
    ShowInitialSymbols();
    for (auto& view : _visibleSymbols) InitializeSymbolView(view, nullptr);
}

}  // namespace game
