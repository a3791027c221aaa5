// Vaultix's symbol view: each symbol has its own view template with its picture (the scene registers
// one per symbol under "Vaultix/<symbol>", which the file's symbols name as their own view), so
// binding a view to a symbol or an instance only sizes and names it; the picture, the view's first
// child, is shown at 0.7 of the cell. A reel's view; main thread.
#pragma once

#include <string>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class VaultixSymbolView : public KVSlotSymbolView {
public:
    static constexpr float PictureScale = 0.7f;
    // The template name of a symbol's own view.
    static std::string TemplateName(const std::string& symbolName) { return "Vaultix/" + symbolName; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

protected:
    void Awake() override;
};

}  // namespace game
