// The symbol view of every reel cell of the book machines: a background behind premium symbols and
// wilds (gold for wilds, the premium picture otherwise), the gold background with an optional flash
// for active bonus symbols, a fold (the view shrinks to nothing vertically) and a highlight pulse of
// the colour factor. Plus the gold plating that gives every view of an active bonus symbol the gold
// background as the reels place it. Scene components; main thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "slots/presentation/reels/BaseReel.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class BookOfXSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "BookOfXSymbolView";
    static constexpr float FoldDuration = 0.12f;

    // Editor values.
    platform::Ref<platform::Image> backgroundImage;
    std::string premiumBackgroundSprite;
    std::string goldBackgroundSprite;
    platform::Ref<platform::Image> flashImage;
    platform::Ref<platform::UiColorEffect> highlightEffect;

    const SlotSymbol* BoundSymbol = nullptr;
    platform::Ref<platform::Image> SymbolImage() const { return symbolImage; }
    bool IsGolden() const { return _golden; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    void SetGolden(bool flashAnimation);
    void FoldSymbol();
    void StartHighlightAnimation(float duration);

private:
    void InitializeSymbol();
    bool _golden = false;
};

class BookOfXSymbolGoldPlating : public platform::Component {
public:
    // Editor value: the reels whose placed views are plated.
    std::vector<platform::Ref<BaseReel>> reels;

    // The names of the given symbols become the plated set.
    void SetGoldenReels(const std::vector<const SlotSymbol*>& symbols);
    const std::set<std::string>& GoldenSymbols() const { return _goldenSymbols; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine PlateNextFrame(platform::Ref<KVSlotSymbolView> view);
    std::set<std::string> _goldenSymbols;
    std::vector<platform::Disposable> _subscriptions;
};

}  // namespace game
