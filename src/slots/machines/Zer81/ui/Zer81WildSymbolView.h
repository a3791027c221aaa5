// Zer81's wild: a symbol view with a multiplier text, shown as "X3" while the wild takes part in a
// presented hit. The text is hidden when the view is made and each time it is bound to a symbol or an
// instance (the reels reuse views from their pools), and keeps the last hit's value until then. Main
// thread.
#pragma once

#include <cstdint>

#include "platform/toolkit/Text.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class Zer81WildSymbolView : public KVSlotSymbolView {
public:
    // The name the wild symbol's "overrideSymbolView" gives, under which its scene offers the template.
    static constexpr const char* TemplateName = "Zer81WildSymbolView";

    // Editor value.
    platform::Ref<platform::Text> multiplierText;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    // "X{0}" with the multiplier, made visible.
    void ShowMultiplier(std::int64_t multiplier);
    // Whether the text shows, and what.
    bool MultiplierShown() const;

protected:
    void Awake() override;

private:
    void HideMultiplier();
};

}  // namespace game
