/*
 * Dresses a reel cell or overlay according to its symbol and plates active bonus symbols gold.
 * Both Init overloads end in InitializeSymbol, which wipes any gold, so SetGolden has to come
 * after them. The plating component listens to the reels and calls SetGolden one frame after a
 * view is announced. Tween callbacks capture Refs to the images and effects and test them, as a
 * view may be gone before its tween ends.
 */
#include "slots/machines/BookOfX/ui/BookOfXSymbolView.h"

#include "foundation/extensions/ImageExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void BookOfXSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    BoundSymbol = symbolInstance.Symbol();
    InitializeSymbol();
}

void BookOfXSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    BoundSymbol = symbol;
    InitializeSymbol();
}

// Needs BoundSymbol set first. A wild gets the gold picture here but IsGolden stays false; that
// flag is raised by SetGolden alone.
void BookOfXSymbolView::InitializeSymbol() {
    _golden = false;
    if (!backgroundImage) return;
    const bool wild = BoundSymbol != nullptr && BoundSymbol->IsWild();
    const bool shown = BoundSymbol != nullptr && (BoundSymbol->isPremiumSymbol || wild);
    backgroundImage->gameObject().SetActive(shown);
    backgroundImage->SetSprite(wild ? goldBackgroundSprite : premiumBackgroundSprite);
}

void BookOfXSymbolView::SetGolden(bool flashAnimation) {
    _golden = true;
    if (backgroundImage) {
        backgroundImage->SetSprite(goldBackgroundSprite);
        backgroundImage->gameObject().SetActive(true);
    }
    if (!flashAnimation || !flashImage) return;
    // Undoes FoldSymbol, which leaves the vertical scale at 0; a view reused from the overlay pool
    // would otherwise stay flat.
    if (auto rect = GetComponent<platform::RectTransform>()) rect->SetLocalScale(platform::Vector3::one());
    flashImage->gameObject().SetActive(true);
    ImageExtensions::SetAlpha(*flashImage, 0);
    auto flash = flashImage;
    // Up in 0.1 s and down in 0.4 s, after which the image is switched off until the next flash.
    platform::Tweens::NewSequence()
        .Append(platform::FadeTo(*flashImage, 1, 0.1))
        .Append(platform::FadeTo(*flashImage, 0, 0.4))
        .OnComplete([flash] {
            if (flash) flash->gameObject().SetActive(false);
        });
}

// Only y shrinks; x and z keep their current scale. The object stays active and flat afterwards,
// and hiding it is left to the caller.
void BookOfXSymbolView::FoldSymbol() {
    auto rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    auto flash = flashImage;
    const auto scale = rect->localScale();
    platform::ScaleTo(*rect, platform::Vector3{scale.x, 0, scale.z}, FoldDuration).OnComplete([flash] {
        if (flash) flash->gameObject().SetActive(false);
    });
}

// Duration is the length of one half: 0.125 gives a pulse of 0.25 s in all.
void BookOfXSymbolView::StartHighlightAnimation(float duration) {
    if (!highlightEffect) return;
    auto effect = highlightEffect;
    auto set = [effect](float value) {
        if (effect) effect->colorFactor = value;
    };
    platform::Tweens::NewSequence()
        .Append(platform::Tweens::Value(0, 0.2f, duration, set).SetEase(platform::Ease::InOutQuad))
        .Append(platform::Tweens::Value(0.2f, 0, duration, set).SetEase(platform::Ease::InOutQuad));
}

// Replaces the earlier set and skips null entries. Symbols are matched by name, not by pointer.
void BookOfXSymbolGoldPlating::SetGoldenReels(const std::vector<const SlotSymbol*>& symbols) {
    _goldenSymbols.clear();
    for (const auto* symbol : symbols)
        if (symbol != nullptr) _goldenSymbols.insert(symbol->symbolName);
}

void BookOfXSymbolGoldPlating::Start() {
    for (const auto& reel : reels) {
        if (!reel) continue;
        _subscriptions.push_back(reel->OnSymbolInstantiatedObservable().Subscribe([this](const platform::Ref<KVSlotSymbolView>& view) {
            StartRoutine(PlateNextFrame(view));
        }));
    }
}

// The handlers capture this, so they must be cut off before the component goes.
void BookOfXSymbolGoldPlating::OnDestroy() {
    for (const auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

// InitializeSymbol clears the gold, so plating a view before its Init would be lost; the frame's
// delay leaves room for that. The view is tested afterwards because it may have been removed
// meanwhile.
platform::Routine BookOfXSymbolGoldPlating::PlateNextFrame(platform::Ref<KVSlotSymbolView> view) {
    co_await platform::NextFrame{};
    auto book = view ? view->RefAs<BookOfXSymbolView>() : platform::Ref<BookOfXSymbolView>();
    if (book && book->BoundSymbol != nullptr && _goldenSymbols.contains(book->BoundSymbol->symbolName)) book->SetGolden(false);
}

}  // namespace game
