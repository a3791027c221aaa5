// RivaDera's gift pick screen: the machine and its board fade out while the screen fades in, the gifts
// take shuffled colour sets and fall in, and the player opens three of them; each opening shows the
// next of the three prizes the machine already drew, whichever gift was opened. A tap before every
// gift has landed, on an opening or opened gift, or after the third does nothing. A gift opens by
// itself FirstAutoOpenSeconds after the start, and AutoOpenSeconds after each opening but the third,
// without a tap; once the third prize has risen the screen fades out, the machine back in, and the
// screen is reset and deactivated. Needs at least MaxOpenedGifts gifts and a colour set for each
// (BuildRivaDeraGiftScreen refuses fewer). A scene component; main thread; game time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/random/RandomRobin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/RivaDera/RivaDeraRoundResult.h"
#include "slots/machines/RivaDera/ui/RivaDeraBonusGameGift.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

namespace game {

class RivaDeraSlotBonusGame : public platform::Component {
public:
    static constexpr std::int32_t MaxOpenedGifts = 3;
    static constexpr double FirstAutoOpenSeconds = 11;
    static constexpr double AutoOpenSeconds = 10;

    // Editor values.
    platform::Ref<platform::CanvasGroup> bonusGameCanvasGroup;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    std::vector<platform::Ref<RivaDeraBonusGameGift>> gifts;
    std::vector<platform::AudioClipPtr> giftFallingSounds;
    std::vector<GiftColor> giftColorVariants;

    // Ends once the screen has closed and the machine is shown again.
    platform::Routine StartBonusGame(const RivaDeraRoundResult::BonusGameResult& bonusGameResult);
    void OpenRandomGift();

    std::int32_t OpenedGifts() const { return _giftOpenedCount; }
    bool AllGiftsLanded() const { return _giftsFallingAnimationCompleted; }
    bool Ended() const { return _bonusGameEnded; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine ShowBonusGame();
    void OnGiftClicked(std::size_t gift);
    void OpenGiftAt(std::size_t gift);
    void EndBonusGame();
    void PlayRandomFallingSound();
    void StartTimer(double seconds);

    std::int32_t _giftOpenedCount = 0;
    bool _giftsFallingAnimationCompleted = false;
    std::int32_t _fallGifts = 0;
    std::int32_t _endedOpenAnimations = 0;
    std::optional<RandomRobin> _giftsRandomRobin;
    std::optional<RandomRobin> _soundsRandomRobin;
    platform::Disposable _currentTimer;
    std::vector<const RivaDeraBonusGamePrize*> _prizes;
    bool _bonusGameEnded = true;
    bool _subscribed = false;
};

}  // namespace game
