// One cell of ZedadodaRodaduzev's board as a tiny reel of two visible pictures: a spin scrolls a
// strip of count pictures down over the duration (ease out-sine) and stops on its target symbol, or
// on an empty cell without one; the strip's other pictures are cosmetic (an empty cell three times in
// four, else a bonus symbol by weight). A cell that holds a landed symbol is locked and ignores
// further spins until it is reset. A scene component; main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/pool/TypedObjectPooler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"
#include "slots/machines/ZedadodaRodaduzev/ui/GNBonusGameSymbolView.h"

namespace game {

class GNSymbolReel : public platform::Component {
public:
    // Editor values: the board's symbols (for the cosmetic strip) and the picture template.
    const std::vector<GnBonusSymbol>* bonusGame = nullptr;
    platform::Template<GNBonusGameSymbolView> viewTemplate;

    void StartReelAnimation(std::int32_t symbolsCount, float animationDuration, std::function<void()> onAnimationComplete,
                            const GnBonusSymbol* targetSymbol);
    void ResetReels();
    void ShowInitialSymbols();
    void UpdateVisibleSymbols(float firstSymbolOffset);
    void InitializeSymbolView(const platform::Ref<GNBonusGameSymbolView>& view, const GnBonusSymbol* symbol);

    // The top visible picture.
    platform::Ref<GNBonusGameSymbolView> VisibleBonusGameSymbol() const { return _visibleSymbols[0]; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsLocked() const { return _isLocked; }
    // The last spin's strip length and duration, for the scene's checks.
    std::int32_t LastSpinSymbols() const { return _symbolsCount; }
    float LastSpinDuration() const { return _lastDuration; }

protected:
    void Start() override;

private:
    TypedObjectPooler<GNBonusGameSymbolView> _symbolsPool;
    std::int32_t _symbolsCount = 10;
    std::array<platform::Ref<GNBonusGameSymbolView>, 2> _visibleSymbols;
    std::int32_t _currentSymbolIndex = -1;
    const GnBonusSymbol* _targetSymbol = nullptr;
    bool _isPlaying = false;
    bool _isLocked = false;
    bool _shown = false;
    float _lastDuration = 0;
    platform::Tween _spin;
};

}  // namespace game
