/*
 * Keeps a reel's strip of symbol instances and the pooled views that show a window of it. Init
 * stores the layout, creates the layers, builds the strip and fills the window from a random
 * index, in that order, because views need layers to hang from and the window needs a filled
 * strip. Views come from the pool under their symbol and go back under it. Strip and window both
 * count in rows, so a tall symbol is followed by empty entries.
 */
#include "slots/presentation/reels/BaseReel.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

using platform::Ref;
using platform::Vector2;

std::string PoolKeyText(const SlotSymbol* symbol) { return symbol ? symbol->symbolName : "null"; }

namespace {

// "Layer_{0:00}": at least two digits, the sign in front.
std::string LayerName(std::int32_t order) {
    // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart. Order
    // 3 gives "Layer_03", -3 gives "Layer_-03" and 12 gives "Layer_12".
    const auto digits = std::to_string(std::abs(static_cast<std::int64_t>(order)));
    return std::string("Layer_") + (order < 0 ? "-" : "") + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace

BaseReel::~BaseReel() = default;

platform::RectTransform& BaseReel::rectTransform() {
    if (!_rectTransform) {
        _rectTransform = gameObject().GetComponent<platform::RectTransform>();
        if (!_rectTransform) _rectTransform = gameObject().AddComponent<platform::RectTransform>();
    }
    return *_rectTransform;
}

std::int32_t BaseReel::RowCount() const {
    if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= ReelsSizes.size())
        throw std::out_of_range("Reel " + std::to_string(reelIndex) + " has no size among " +
                                std::to_string(ReelsSizes.size()) + " reel sizes");
    return ReelsSizes[static_cast<std::size_t>(reelIndex)];
}

std::vector<Ref<KVSlotSymbolView>> BaseReel::VisibleSymbolViews() const {
    // Skips the MaxSymbolSize - 1 buffer entries that ShowInitialSymbols puts before the window.
    // With size 3 and 3 rows the list holds 8 views, of which entries 2 to 4 are returned; a list
    // too short for that yields fewer, or none.
    const auto first = static_cast<std::size_t>(std::max(0, MaxSymbolSize - 1));
    if (_visibleSymbols.size() <= first) return {};
    const auto last = std::min(_visibleSymbols.size(), first + static_cast<std::size_t>(RowCount()));
    return {_visibleSymbols.begin() + static_cast<std::ptrdiff_t>(first),
            _visibleSymbols.begin() + static_cast<std::ptrdiff_t>(last)};
}

Vector2 BaseReel::StartAnchorForSymbol() const {
    return reelOrientation == ReelOrientation::VERTICAL ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 1.0f};
}

void BaseReel::Init(Vector2 symbolSize, const platform::Template<KVSlotSymbolView>& defaultSymbolView,
                    KVSlotSymbolsProvider* symbolsProvider, const std::vector<std::int32_t>& reelsSizes,
                    const std::vector<const SlotSymbol*>& symbols, std::int32_t maxSymbolSize) {
    if (!symbolsProvider) throw std::invalid_argument("Reel " + std::to_string(reelIndex) + " has no symbols provider");
    SymbolSize = symbolSize;
    DefaultSymbolView = defaultSymbolView;
    SymbolsProvider = symbolsProvider;
    ReelsSizes = reelsSizes;
    Symbols = symbols;
    // At least 1, since 0 would make ShowInitialSymbols start at offset 1 and leave out the first
    // visible row.
    MaxSymbolSize = std::max(1, maxSymbolSize);
    RowCount();  // a reel without a size fails here, before anything is built
    CreateLayers();
    UpdateReelSymbolsList(FreshReelSymbols());
    // The strip has an entry by now, as UpdateReelSymbolsList throws on an empty one.
    const int initialIndex =
        platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(_reelSymbols.size()));
    ShowInitialSymbols(initialIndex);
}

// Creates a layer for each distinct order, lowest first, so symbols of equal order share one:
// orders 5, 1, 5 give Layer_01 and Layer_05. Null symbols are skipped.
void BaseReel::CreateLayers() {
    std::vector<std::int32_t> orders;
    for (const auto* symbol : Symbols)
        if (symbol) orders.push_back(symbol->order);
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    auto reel = gameObject().ref();
    // Called for its side effect: the reel gets its rect transform, if it lacks one, before layers
    // are parented to it.
    rectTransform();
    for (const auto order : orders) {
        auto layer = platform::GameObject::Create(LayerName(order), reel);
        auto rect = layer->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        _layersByIndex[order] = rect;
    }
}

Ref<platform::GameObject> BaseReel::LayerFor(std::int32_t order) {
    if (const auto found = _layersByIndex.find(order); found != _layersByIndex.end() && found->second)
        return found->second->gameObject().ref();
    // A configuration without a symbol of this order (empty entries need order 0): the lowest layer
    // takes the view, and the fault is reported once.
    if (std::find(_reportedMissingLayers.begin(), _reportedMissingLayers.end(), order) == _reportedMissingLayers.end()) {
        _reportedMissingLayers.push_back(order);
        platform::Log::Error("Reel " + std::to_string(reelIndex) + " has no layer for symbol order " +
                             std::to_string(order) + "; its views go to the lowest layer");
    }
    for (const auto& [_, layer] : _layersByIndex)
        if (layer) return layer->gameObject().ref();
    // With no live layer at all, the view hangs from the reel itself.
    return gameObject().ref();
}

void BaseReel::RequireInit() const {
    // A set provider marks an initialised reel, because Init refuses a null one.
    if (!SymbolsProvider) throw std::logic_error("Reel " + std::to_string(reelIndex) + " is not initialised");
}

std::vector<SlotSymbolInstance> BaseReel::FreshReelSymbols() {
    RequireInit();
    std::vector<SlotSymbolInstance> fresh;
    for (const auto* symbol : SymbolsProvider->GetReelSymbols(reelIndex))
        fresh.push_back(symbol ? SlotSymbolInstance(*symbol) : SlotSymbolInstance());
    return fresh;
}

// Replaces the strip with the provider's draw, padded so that each index is one row: a symbol of
// size 3 followed by one of size 1 becomes symbol, empty, empty, symbol. The new strip is built
// aside and moved in last, so a throw on an empty draw keeps the old one. Views already shown are
// not touched.
void BaseReel::UpdateReelSymbolsList(const std::vector<SlotSymbolInstance>& targetSymbolSubset) {
    RequireInit();
    const auto drawn = SymbolsProvider->GetReelSymbolsIncludingSubset(reelIndex, targetSymbolSubset);
    if (drawn.empty()) throw std::logic_error("Reel " + std::to_string(reelIndex) + " got an empty symbol strip");
    std::vector<SlotSymbolInstance> strip;
    strip.reserve(drawn.size() * static_cast<std::size_t>(MaxSymbolSize));
    for (const auto& instance : drawn) {
        strip.push_back(instance);
        const std::int32_t rows = instance.IsEmpty() ? 1 : instance.Symbol()->symbolSize;
        for (std::int32_t i = 1; i < rows; ++i) strip.emplace_back();
    }
    _reelSymbols = std::move(strip);
}

std::size_t BaseReel::StripIndex(std::int64_t index) const {
    const auto n = static_cast<std::int64_t>(_reelSymbols.size());
    // The remainder keeps the sign of the index in C++, so n is added and the remainder taken
    // again: with n = 10, -2 gives -2, then 8. The strip must not be empty, or this divides by
    // zero.
    return static_cast<std::size_t>(((index % n) + n) % n);
}

void BaseReel::ShowInitialSymbols(std::int32_t initialIndex) {
    // Old views go back first, so the pool can hand them out again for the new window.
    for (const auto& view : _visibleSymbols) RemoveSymbolViewInstance(view);
    _visibleSymbols.clear();
    const std::int32_t rows = RowCount();
    // The window is padded on both sides. A symbol of size 3 that starts two rows before the
    // window still reaches into it, and only its first entry carries the symbol, so that entry
    // needs a view. With size 3 and 3 rows, i runs from -2 to 5.
    for (std::int32_t i = 1 - MaxSymbolSize; i <= rows + MaxSymbolSize - 1; ++i)
        _visibleSymbols.push_back(InstantiateSymbol(_reelSymbols[StripIndex(std::int64_t{initialIndex} + i)]));
}

const platform::Template<KVSlotSymbolView>& BaseReel::TemplateFor(const SlotSymbol* symbol) {
    // An override name that is not registered falls back to the default view as well, and is
    // logged once per name.
    if (!symbol || symbol->overrideSymbolView.empty()) return DefaultSymbolView;
    if (const auto* own = SymbolViewTemplates::Current().Find(symbol->overrideSymbolView)) return *own;
    const auto& name = symbol->overrideSymbolView;
    if (std::find(_reportedMissingTemplates.begin(), _reportedMissingTemplates.end(), name) ==
        _reportedMissingTemplates.end()) {
        _reportedMissingTemplates.push_back(name);
        platform::Log::Error("Symbol view \"" + name + "\" of symbol \"" + symbol->symbolName +
                             "\" is not registered; the default view is used");
    }
    return DefaultSymbolView;
}

Ref<KVSlotSymbolView> BaseReel::InstantiateSymbol(const SlotSymbolInstance& symbolInstance) {
    const SlotSymbol* key = symbolInstance.Symbol();
    auto view = ViewsPool.GetViewInstanceByKey(key, TemplateFor(key));
    SetupInstantiatedSymbol(view, symbolInstance);
    // Published after setup, so subscribers receive a view that is already parented, sized and
    // initialised.
    OnSymbolInstantiatedSubject.OnNext(view);
    return view;
}

void BaseReel::SetupInstantiatedSymbol(const Ref<KVSlotSymbolView>& symbolView,
                                       const SlotSymbolInstance& symbolInstance) {
    auto& rect = symbolView->rectTransform();
    const auto anchor = StartAnchorForSymbol();
    rect.SetAnchors(anchor, anchor);
    // An empty instance has no symbol to read an order from and goes to order 0.
    symbolView->gameObject().SetParent(LayerFor(symbolInstance.IsEmpty() ? 0 : symbolInstance.Symbol()->order));
    symbolView->OverrideStartSize(SymbolSize);
    symbolView->Init(symbolInstance);
}

void BaseReel::RemoveSymbolViewInstance(const Ref<KVSlotSymbolView>& symbolView) {
    // A view someone destroyed behind the reel's back is simply dropped.
    if (!symbolView || symbolView->IsDestroyRequested() || symbolView->gameObject().IsDestroyRequested()) return;
    // The key is the symbol the view reports now, so it must still be the one the view was taken
    // under.
    ViewsPool.ReturnViewToPoolByKey(symbolView->Symbol(), symbolView);
}

platform::Observable<Ref<KVSlotSymbolView>> BaseReel::OnSymbolInstantiatedObservable() const {
    return OnSymbolInstantiatedSubject.AsObservable();
}

platform::Observable<std::int32_t> BaseReel::OnReelAnimationCompletedObservable() const {
    return OnReelAnimationCompletedSubject.AsObservable();
}

}  // namespace game
