// One reel of a machine's screen: a looping strip of drawn instances shown through pooled symbol
// views at a fractional position. It decides nothing: the engine has drawn the symbols and the reel
// shows them, spinning while the answer is awaited and stopping eased onto the drawn instances.
// A scene component, one per reel; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Geometry.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SymbolsProvider.h"

namespace platform {
class RectTransform;
}

namespace game {

class KVSlotSymbolView;

class BaseReel : public platform::Component {
public:
    enum class ReelOrientation { VERTICAL = 0, HORIZONTAL = 1 };

    ~BaseReel() override;

    // Editor values.
    std::int32_t reelIndex = 0;
    ReelOrientation reelOrientation = ReelOrientation::VERTICAL;

    // The window alone: R views (a sticky reel puts each row's sticky copy in place).
    virtual std::vector<platform::Ref<KVSlotSymbolView>> VisibleSymbolViews() const;
    virtual platform::Vector2 StartAnchorForSymbol() const;
    virtual void Init(platform::Vector2 symbolSize, const platform::Template<KVSlotSymbolView>& defaultSymbolView,
                      KVSlotSymbolsProvider* symbolsProvider, const std::vector<std::int32_t>& reelsSizes,
                      const std::vector<const SlotSymbol*>& symbols, std::int32_t maxSymbolSize);
    virtual void ShowInitialSymbols(std::int32_t initialIndex);
    // Schedules the stop onto the reel's drawn instances (top to bottom); returns startDelay +
    // animationDuration, the time until the reel rests.
    virtual float StartReelAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset, float startDelay,
                                     float animationDuration) = 0;
    virtual void SkipAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset) = 0;
    virtual void SetupInstantiatedSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                         const SlotSymbolInstance& symbolInstance);
    virtual void TryToStartPreResultAnimation() = 0;

    // The next strip the reel builds comes from this provider.
    void OverrideSymbolsProvider(KVSlotSymbolsProvider* symbolsProvider) { SymbolsProvider = symbolsProvider; }
    void UpdateReelSymbolsList(const std::vector<SlotSymbolInstance>& targetSymbolSubset);
    platform::Ref<KVSlotSymbolView> InstantiateSymbol(const SlotSymbolInstance& symbolInstance);
    void RemoveSymbolViewInstance(const platform::Ref<KVSlotSymbolView>& symbolView);

    platform::Observable<platform::Ref<KVSlotSymbolView>> OnSymbolInstantiatedObservable() const;
    platform::Observable<std::int32_t> OnReelAnimationCompletedObservable() const;

    const std::vector<SlotSymbolInstance>& ReelSymbols() const { return _reelSymbols; }
    const std::vector<platform::Ref<KVSlotSymbolView>>& VisibleSymbols() const { return _visibleSymbols; }

    platform::Vector2 SymbolSize;
    KVSlotSymbolsProvider* SymbolsProvider = nullptr;
    std::int32_t MaxSymbolSize = 1;
    std::vector<std::int32_t> ReelsSizes;
    std::vector<const SlotSymbol*> Symbols;

protected:
    std::vector<SlotSymbolInstance> _reelSymbols;
    std::vector<platform::Ref<KVSlotSymbolView>> _visibleSymbols;
    // Implementation state (layers, pool, template, subjects) is the reel's own.
};

}  // namespace game
