// A standard reel that can hold copies of chosen symbols still on an overlay above the reels while
// the reel spins underneath (sticky wilds and the like): one optional copy per row of the window.
// The copies belong to the machine's overlay until UnsetAllSymbolsSticky hands them to the reel.
// Rows run from 0 to R - 1; another row throws std::out_of_range. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/presentation/reels/StandardReel.h"

namespace game {

class StickyReel : public StandardReel {
public:
    // Editor value: the container above all reels that holds the copies.
    platform::Ref<platform::RectTransform> reelsOverlay;

    void Init(platform::Vector2 symbolSize, const platform::Template<KVSlotSymbolView>& defaultSymbolView,
              KVSlotSymbolsProvider* symbolsProvider, const std::vector<std::int32_t>& reelsSizes,
              const std::vector<const SlotSymbol*>& symbols, std::int32_t maxSymbolSize) override;
    // The window, with each row's sticky copy in place of the reel's view.
    std::vector<platform::Ref<KVSlotSymbolView>> VisibleSymbolViews() const override;

    // The row's copy; made first, when the row has none, from the row's view onto the overlay at the
    // same place on the screen, bound to the same instance.
    platform::Ref<KVSlotSymbolView> SetSymbolSticky(std::int32_t reelY);
    // Registers a view the machine placed on the overlay as the row's copy. Throws std::logic_error
    // when the row has one already or the view's parent is not the overlay.
    platform::Ref<KVSlotSymbolView> BindStickySymbol(const platform::Ref<KVSlotSymbolView>& symbolObject,
                                                     std::int32_t reelY);
    // Forgets the row's copy and returns it (none when there was none); the copy stays where it is.
    platform::Ref<KVSlotSymbolView> UnsetSymbolSticky(std::int32_t reelY);
    // Every copy goes into the reel in place of the view of its row, which is destroyed; a copy's
    // running animations (a hit pulse) are finished first.
    void UnsetAllSymbolsSticky();
    bool HasStickySymbolAt(std::int32_t reelY) const;

    // The machine's reels as sticky reels, in order; a reel of another kind is logged as an error
    // naming the machine, and left out.
    static std::vector<platform::Ref<StickyReel>> FromReels(const std::vector<platform::Ref<BaseReel>>& reels,
                                                            const std::string& machine);
    const std::vector<platform::Ref<KVSlotSymbolView>>& StickySymbols() const { return _stickySymbols; }

private:
    std::vector<platform::Ref<KVSlotSymbolView>> _stickySymbols;
};

}  // namespace game
