/*
 * Makes a second view of a shown symbol: picks a template, instantiates it under the container,
 * initialises it with the symbol, then matches the original's rectangle.
 */
#include "slots/machines/common/SymbolViewCopies.h"

#include "platform/engine/GameObject.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

platform::Ref<KVSlotSymbolView> CopySymbolView(const BaseSlotUI& ui, const KVSlotSymbolView& view,
                                               const platform::Ref<platform::RectTransform>& container) {
    if (!container) return {};
    const SlotSymbol* symbol = view.Symbol();
    const platform::Template<KVSlotSymbolView>* source = &ui.SymbolView();
    // A symbol's own template is used only if its name is found; otherwise the UI's common one
    // stays.
    if (symbol != nullptr && !symbol->overrideSymbolView.empty())
        if (const auto* own = SymbolViewTemplates::Current().Find(symbol->overrideSymbolView)) source = own;
    if (!*source) return {};
    auto copy = source->Instantiate(container->gameObject().ref());
    if (!copy) return {};
    copy->Init(symbol);
    auto& rect = copy->rectTransform();
    const auto& original = view.rectTransform();
    // Position is written last, against the final anchors, pivot and size.
    rect.SetAnchors(original.anchorMin(), original.anchorMax());
    rect.SetPivot(original.pivot());
    rect.SetSizeDelta(original.sizeDelta());
    rect.SetPosition(original.position());
    return copy;
}

}  // namespace game
