// The book animation: the books of the screen fly together into an open book that shows the free
// spins won and the bonus symbol (with a roulette of 31 pictures when the round drew a new one, else
// the first earlier-active symbol at once). It becomes closable when it ends: a tap on "Close" or the
// 7 s timer then fades it out and destroys it; a tap before does nothing. One copy per showing, made
// from the UI's template. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/BookOfX/BookOfXConfiguration.h"
#include "slots/machines/BookOfX/ui/BookOfXSymbolView.h"

namespace game {

class BookOfXBonusSymbolDrawEffect : public platform::Component {
public:
    static constexpr double BackgroundFade = 1.0;
    static constexpr double BookFlight = 1.5;
    static constexpr double BookWithResults = 1.25;
    static constexpr double BeforeSymbolDraw = 1.0;
    static constexpr double RouletteDuration = 4.5;
    static constexpr double SymbolHitPulse = 1.0;
    static constexpr double CloseTimer = 7.0;
    static constexpr double FadeOut = 0.5;
    static constexpr int RouletteLength = 30;

    // Editor values.
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::RectTransform> flyingSymbolsLayer;
    platform::Ref<platform::Image> bookOpenAnimationImage;
    platform::Ref<platform::Animator> bookOpenAnimationAnimator;
    platform::Ref<platform::UiColorEffect> bookOpenUIEffect;
    platform::Ref<platform::Image> flashImage;
    platform::Ref<platform::Image> bigBookImage;
    platform::Ref<platform::UiColorEffect> bigBookUIEffect;
    platform::Ref<platform::GameObject> bookContent;
    platform::Ref<platform::Text> freeSpinsCountText;
    platform::Ref<platform::Image> drawnSymbolImage;
    platform::Ref<platform::RectTransform> symbolGroupTransform;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> bonusGameTextAnimationObject;
    platform::Ref<platform::GameObject> pressAnywhereText;
    platform::Ref<platform::Button> closeButton;
    platform::AudioClipPtr startBonusSound;
    platform::AudioClipPtr symbolDrawTickSound;
    platform::AudioClipPtr symbolHitSound;

    void Initialize(const std::vector<const SlotSymbol*>& addedBonusSymbols,
                    const std::vector<const SlotSymbol*>& allBonusSymbols, std::int64_t wonFreeSpins,
                    const std::vector<platform::Ref<BookOfXSymbolView>>& bookSymbolObjects,
                    const BookOfXConfiguration* config);
    void CloseEffect();

    bool CanBeClosed() const { return _canBeClosed; }
    // The roulette's pictures in order (empty when no symbol was added), and the picture shown last.
    const std::vector<const SlotSymbol*>& RouletteEntries() const { return _roulette; }
    const SlotSymbol* DrawnSymbol() const { return _drawn; }
    std::int32_t RouletteTicks() const { return _ticks; }

protected:
    void Awake() override;

private:
    platform::Routine Play(bool added, std::int64_t wonFreeSpins);
    platform::Routine CloseAfterTimer();
    void ShowEntry(std::size_t index);

    const BookOfXConfiguration* _configuration = nullptr;
    std::vector<platform::Ref<platform::Image>> _flying;
    std::vector<const SlotSymbol*> _roulette;
    const SlotSymbol* _drawn = nullptr;
    std::int32_t _ticks = 0;
    bool _canBeClosed = false;
    bool _closing = false;
};

}  // namespace game
