// One gift of RivaDera's gift pick: ribbon, lid and middle in a colour set, a middle picture drawn
// from its variants, and the prize that rises out of it once opened. It falls in from 800 units above
// its place after a random delay (OnFallingAnimationCompleted when it has landed), publishes OnClick
// when tapped while neither opening nor opened, and OpenGift shows a prize: OnGiftOpened at once,
// OnGiftOpeningAnimationCompleted once the prize has risen (0.5 s + 4.5 s). Its label reads "Gift"
// until it shows its prize's text. A scene component; main thread; game time.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Sprites.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RivaDera/RivaDeraConfiguration.h"

namespace game {

struct GiftColor {
    platform::Color ribbonColor;
    platform::Color lidColor;
    platform::Color midColor;
};

// The prize as the player reads it, in the current language: "Elf wilds", "Wild reel 3" (reels
// counted from 1 for the player), "+5 free spins", "Multiplier x3", "20 x bet".
std::string RivaDeraPrizeText(const RivaDeraBonusGamePrize& prize);

class RivaDeraBonusGameGift : public platform::Component {
public:
    static constexpr float FallHeight = 800;
    static constexpr double OpenDelaySeconds = 0.5;
    static constexpr double RiseSeconds = 4.5;

    // Editor values.
    platform::Ref<platform::Button> openButton;
    platform::Ref<platform::CanvasGroup> giftCanvasGroup;
    platform::Ref<platform::Image> giftRibbon;
    platform::Ref<platform::Image> giftLid;
    platform::Ref<platform::Image> giftMid;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::CanvasGroup> rewardCanvasGroup;
    platform::Ref<platform::ParticleSystem> snowParticles;
    std::vector<platform::Sprite> giftVariants;
    platform::AudioClipPtr openSound;
    platform::Ref<platform::Text> label;

    platform::Observable<platform::Unit> OnClick() const { return _onClickSubject.AsObservable(); }
    platform::Observable<platform::Unit> OnGiftOpened() const { return _onGiftOpenedSubject.AsObservable(); }
    platform::Observable<platform::Unit> OnGiftOpeningAnimationCompleted() const {
        return _onGiftOpenAnimationCompletedSubject.AsObservable();
    }
    platform::Observable<platform::Unit> OnFallingAnimationCompleted() const {
        return _onFallingAnimationCompetedSubject.AsObservable();
    }
    bool IsGiftOpened() const { return isGiftOpened; }
    bool IsDuringOpening() const { return isDuringOpening; }

    void Init(const GiftColor& giftColor);
    void ColorGift(const GiftColor& giftColor);
    void ShowFallingAnim();
    void OpenGift(const RivaDeraBonusGamePrize& prize);
    void SelectGiftVariant();
    // Closed and hidden at its place again, the prize back in the box.
    void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Fall(double delay);
    platform::Routine Open();

    platform::Signal _onClickSubject;
    platform::Signal _onGiftOpenedSubject;
    platform::Signal _onGiftOpenAnimationCompletedSubject;
    platform::Signal _onFallingAnimationCompetedSubject;
    bool isGiftOpened = false;
    bool isDuringOpening = false;
    bool _started = false;
    platform::Ref<platform::RectTransform> giftRT;
    platform::Ref<platform::RectTransform> rewardRT;
    platform::Vector2 startPos{};
    platform::Vector2 rewardStartPos{};
    platform::RoutineHandle _running;
};

}  // namespace game
