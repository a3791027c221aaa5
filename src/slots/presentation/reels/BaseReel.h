// One reel of a machine's screen: a looping strip of drawn instances shown through pooled symbol
// views at a fractional position. It decides nothing: the engine has drawn the symbols and the reel
// shows them, spinning while the answer is awaited and stopping eased onto the drawn instances.
// A scene component, one per reel; main thread.
//
// Strip: a symbol n rows tall is followed by n - 1 empty entries. Window: with R the reel's rows and
// M the tallest symbol, VisibleSymbols holds R + 2M - 1 views, M - 1 above the window (the first
// entry of a tall symbol entering from above), the R rows, and M below. Views belong to the reel:
// they go back to a pool per symbol definition (empty entries have a pool of their own).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/pool/ObjectPooler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Geometry.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SymbolsProvider.h"

namespace platform {
class RectTransform;
}

namespace game {

class KVSlotSymbolView;

// Pool keys print as the symbol's name.
std::string PoolKeyText(const SlotSymbol* symbol);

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
    // Throws std::out_of_range when reelIndex has no entry in reelsSizes, std::logic_error when the
    // provider gives the reel an empty strip.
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
    // The symbols move: the reel spins or is stopping.
    virtual bool IsInMotion() const { return false; }

    // The next strip the reel builds comes from this provider.
    void OverrideSymbolsProvider(KVSlotSymbolsProvider* symbolsProvider) { SymbolsProvider = symbolsProvider; }
    // A strip from the provider that holds the given instances in order, with the empty entries after
    // tall symbols put in.
    void UpdateReelSymbolsList(const std::vector<SlotSymbolInstance>& targetSymbolSubset);
    platform::Ref<KVSlotSymbolView> InstantiateSymbol(const SlotSymbolInstance& symbolInstance);
    void RemoveSymbolViewInstance(const platform::Ref<KVSlotSymbolView>& symbolView);

    platform::Observable<platform::Ref<KVSlotSymbolView>> OnSymbolInstantiatedObservable() const;
    platform::Observable<std::int32_t> OnReelAnimationCompletedObservable() const;

    const std::vector<SlotSymbolInstance>& ReelSymbols() const { return _reelSymbols; }
    const std::vector<platform::Ref<KVSlotSymbolView>>& VisibleSymbols() const { return _visibleSymbols; }
    const std::map<std::int32_t, platform::Ref<platform::RectTransform>>& LayersByIndex() const { return _layersByIndex; }
    platform::RectTransform& rectTransform();
    // This reel's row count R.
    std::int32_t RowCount() const;

    platform::Vector2 SymbolSize;
    platform::Template<KVSlotSymbolView> DefaultSymbolView;
    KVSlotSymbolsProvider* SymbolsProvider = nullptr;
    std::int32_t MaxSymbolSize = 1;
    std::vector<std::int32_t> ReelsSizes;
    std::vector<const SlotSymbol*> Symbols;
    ObjectPooler<const SlotSymbol*, KVSlotSymbolView> ViewsPool;

protected:
    // The template a view of the symbol is made from: the symbol's own view when it names one that
    // the scene registered, else the default view (an unregistered name is logged once).
    const platform::Template<KVSlotSymbolView>& TemplateFor(const SlotSymbol* symbol);
    // Throws std::logic_error before Init: a reel whose Init failed refuses to spin.
    void RequireInit() const;
    // Fresh instances of the provider's spinning strip for this reel.
    std::vector<SlotSymbolInstance> FreshReelSymbols();
    // Strip index modulo the strip's length, never negative.
    std::size_t StripIndex(std::int64_t index) const;

    std::vector<SlotSymbolInstance> _reelSymbols;
    std::vector<platform::Ref<KVSlotSymbolView>> _visibleSymbols;
    platform::Subject<platform::Ref<KVSlotSymbolView>> OnSymbolInstantiatedSubject;
    platform::Subject<std::int32_t> OnReelAnimationCompletedSubject;

private:
    void CreateLayers();
    platform::Ref<platform::GameObject> LayerFor(std::int32_t order);

    std::map<std::int32_t, platform::Ref<platform::RectTransform>> _layersByIndex;
    platform::Ref<platform::RectTransform> _rectTransform;
    std::vector<std::string> _reportedMissingTemplates;
    std::vector<std::int32_t> _reportedMissingLayers;
};

}  // namespace game
