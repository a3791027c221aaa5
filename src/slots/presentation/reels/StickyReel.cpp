/*
 * Keeps one optional copy of a symbol view per window row on top of what StandardReel does. A copy
 * gets into _stickySymbols either by being cloned from the reel's own view (SetSymbolSticky) or by
 * being handed in ready made (BindStickySymbol). While it is there, VisibleSymbolViews reports it
 * instead of the view underneath. It leaves either through UnsetSymbolSticky, which only drops the
 * reference, or through UnsetAllSymbolsSticky, which moves it into the reel. Init has to run
 * first, since it sizes the row list that the other methods index.
 */
#include "slots/presentation/reels/StickyReel.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Ref;

void StickyReel::Init(platform::Vector2 symbolSize, const platform::Template<KVSlotSymbolView>& defaultSymbolView,
                      KVSlotSymbolsProvider* symbolsProvider, const std::vector<std::int32_t>& reelsSizes,
                      const std::vector<const SlotSymbol*>& symbols, std::int32_t maxSymbolSize) {
    StandardReel::Init(symbolSize, defaultSymbolView, symbolsProvider, reelsSizes, symbols, maxSymbolSize);
    if (!reelsOverlay) platform::Log::Warning("Sticky reels overlay transform is null. This might cause undesired behaviour");
    // Starts every row without a copy; calling Init again also forgets the copies registered so
    // far.
    _stickySymbols.assign(static_cast<std::size_t>(RowCount()), Ref<KVSlotSymbolView>());
}

std::vector<Ref<KVSlotSymbolView>> StickyReel::VisibleSymbolViews() const {
    auto views = StandardReel::VisibleSymbolViews();
    // Both lengths bound the loop, so before Init, when _stickySymbols is empty, the reel's own
    // views come back unchanged.
    for (std::size_t row = 0; row < views.size() && row < _stickySymbols.size(); ++row)
        if (_stickySymbols[row]) views[row] = _stickySymbols[row];
    return views;
}

Ref<KVSlotSymbolView> StickyReel::SetSymbolSticky(std::int32_t reelY) {
    // A negative row becomes a huge size_t in the cast, so at() throws for it as well as for a row
    // past the end.
    auto& sticky = _stickySymbols.at(static_cast<std::size_t>(reelY));
    if (sticky) return sticky;
    // The qualified call bypasses the override above and reads the view that belongs to the reel
    // itself.
    const auto original = StandardReel::VisibleSymbolViews().at(static_cast<std::size_t>(reelY));
    auto& from = original->rectTransform();
    auto copy = TemplateFor(original->Symbol())
                    .Instantiate(reelsOverlay ? reelsOverlay->gameObject().ref() : Ref<platform::GameObject>());
    auto& to = copy->rectTransform();
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetLocalScale(from.localScale());
    copy->OverrideStartSize(original->StartSize());
    copy->Init(original->SymbolInstance());
    // The position is written last, after the anchors, pivot, size and Init, so none of those
    // steps has the final word on where the copy sits.
    to.SetPosition(from.position());
    sticky = copy;
    return copy;
}

Ref<KVSlotSymbolView> StickyReel::BindStickySymbol(const Ref<KVSlotSymbolView>& symbolObject, std::int32_t reelY) {
    auto& sticky = _stickySymbols.at(static_cast<std::size_t>(reelY));
    if (sticky)
        throw std::logic_error("Tried to add sticky symbol on existing sticky symbol position (" +
                               std::to_string(reelIndex) + "," + std::to_string(reelY) + ")");
    const auto overlay = reelsOverlay ? reelsOverlay->gameObject().ref() : Ref<platform::GameObject>();
    // Without an overlay, the expected parent is null, so only a view that has no parent is
    // accepted.
    if (!symbolObject || symbolObject->gameObject().parent() != overlay)
        throw std::logic_error("Sticky symbol must be a child of reelsOverlay parent (name=" +
                               (overlay ? overlay->name() : std::string("null")) + ")");
    sticky = symbolObject;
    return symbolObject;
}

Ref<KVSlotSymbolView> StickyReel::UnsetSymbolSticky(std::int32_t reelY) {
    auto& sticky = _stickySymbols.at(static_cast<std::size_t>(reelY));
    auto copy = sticky;
    sticky = Ref<KVSlotSymbolView>();
    return copy;
}

void StickyReel::UnsetAllSymbolsSticky() {
    for (std::size_t row = 0; row < _stickySymbols.size(); ++row) {
        auto copy = _stickySymbols[row];
        if (!copy) continue;
        // The row is emptied before the tweens are ended and the view is swapped, so code called
        // from either step already sees the row without a copy.
        _stickySymbols[row] = Ref<KVSlotSymbolView>();
        // A hit pulse ending in this very frame would put the copy back above the reels afterwards:
        // it ends first.
        platform::Tweens::Kill(*copy, true);
        // The reel's index is offset by MaxSymbolSize - 1 from the window row: with a
        // MaxSymbolSize of 3, row 0 goes to index 2 and row 1 to index 3.
        ReplaceSymbolAt(row + static_cast<std::size_t>(MaxSymbolSize - 1), copy);
    }
}

bool StickyReel::HasStickySymbolAt(std::int32_t reelY) const {
    return static_cast<bool>(_stickySymbols.at(static_cast<std::size_t>(reelY)));
}

std::vector<Ref<StickyReel>> StickyReel::FromReels(const std::vector<Ref<BaseReel>>& reels, const std::string& machine) {
    std::vector<Ref<StickyReel>> sticky;
    for (const auto& reel : reels) {
        // The cast of a null reel gives null too, so it is logged as reel -1. Skipped reels shift
        // the later ones: a sticky, a plain and a sticky reel give two entries, and entry 1 is the
        // third reel.
        if (auto* asSticky = dynamic_cast<StickyReel*>(reel.get()))
            sticky.push_back(asSticky->RefAs<StickyReel>());
        else
            platform::Log::Error(machine + "'s reels must be sticky reels; reel " +
                                 std::to_string(reel ? reel->reelIndex : -1) + " is not");
    }
    return sticky;
}

}  // namespace game
