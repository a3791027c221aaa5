/*
 * Scales the picture once, on waking, and leaves both Init overloads to bind the symbol through
 * the inherited InitializeWithSymbol.
 */
#include "slots/machines/Vaultix/ui/VaultixSymbolView.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

void VaultixSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    const auto& children = gameObject().children();
    // A view with no child, or with an empty first one, keeps its scale.
    if (children.empty() || !children.front()) return;
    if (auto rect = children.front()->GetComponent<platform::RectTransform>())
        rect->SetLocalScale({PictureScale, PictureScale, PictureScale});
}

void VaultixSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    _symbolInstance = symbolInstance;
    InitializeWithSymbol(symbolInstance.Symbol());
}

void VaultixSymbolView::Init(const SlotSymbol* symbol) { InitializeWithSymbol(symbol); }

}  // namespace game
