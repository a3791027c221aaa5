/*
 * Runs one gift through its states: hidden, falling, waiting, opening and opened. A tap is only
 * published through _onClickSubject; the subscriber decides whether to call OpenGift with a prize.
 * Falling and opening are routines sharing the single handle _running, so starting one stops the
 * other, and both tell their end through a subject. Start records the resting positions that the
 * fall aims at and Reset goes back to, which is why both paths call it first.
 */
#include "slots/machines/RivaDera/ui/RivaDeraBonusGameGift.h"

#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

// Replaces only the first {0}: "+{0} free spins" with 5 reads "+5 free spins". A translation
// without the placeholder is returned as it is.
std::string WithValue(const std::string& key, const std::string& english, std::int64_t value) {
    auto text = I18n::GetOr(key, english);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

std::string RivaDeraPrizeText(const RivaDeraBonusGamePrize& prize) {
    using Type = RivaDeraBonusGamePrize::Type;
    switch (prize.PrizeType()) {
        case Type::WILD_SNOWMAN: return I18n::GetOr("RIVADERA_PRIZE_WILD_SNOWMAN", "Snowman wilds");
        case Type::WILD_ELF: return I18n::GetOr("RIVADERA_PRIZE_WILD_ELF", "Elf wilds");
        case Type::WILD_SNOWFLAKE: return I18n::GetOr("RIVADERA_PRIZE_WILD_SNOWFLAKE", "Snowflake wilds");
        // The stored index counts from 0, so value 2 reads "Wild reel 3".
        case Type::REEL_WILD: return WithValue("RIVADERA_PRIZE_REEL_WILD", "Wild reel {0}", prize.BonusValue() + 1);
        case Type::FREE_SPINS: return WithValue("RIVADERA_PRIZE_FREE_SPINS", "+{0} free spins", prize.BonusValue());
        case Type::FREE_SPINS_MUTTIPLIER: return WithValue("RIVADERA_PRIZE_MULTIPLIER", "Multiplier x{0}", prize.BonusValue());
        case Type::ONE_TIME_MULTIPLIER: return WithValue("RIVADERA_PRIZE_ONE_TIME", "{0} x bet", prize.BonusValue());
    }
    // Reached when the type matches no case above; the prize's own name is shown then.
    return prize.Name();
}

void RivaDeraBonusGameGift::Start() {
    // ShowFallingAnim and Reset call this too, so it may run several times. Without the guard a
    // later run could record a raised gift as its resting place and subscribe to the button twice.
    if (_started) return;
    _started = true;
    // References set beforehand win; only empty ones are looked up on the gift's own object.
    if (!openButton) openButton = GetComponent<platform::Button>();
    if (!giftCanvasGroup) giftCanvasGroup = GetComponent<platform::CanvasGroup>();
    giftRT = GetComponent<platform::RectTransform>();
    if (rewardImage) rewardRT = rewardImage->GetComponent<platform::RectTransform>();
    if (giftRT) startPos = giftRT->anchoredPosition();
    if (rewardRT) rewardStartPos = rewardRT->anchoredPosition();
    SelectGiftVariant();
    if (label) ui::Translate(label, "RIVADERA_GIFT");
    if (openButton)
        openButton->onClick()
            .Subscribe([self = RefAs<RivaDeraBonusGameGift>()](platform::Unit) {
                // The subscription holds a reference to the component and checks it on each tap,
                // along with the two state flags.
                auto* gift = self.get();
                if (gift && !gift->isDuringOpening && !gift->isGiftOpened) gift->_onClickSubject.OnNext({});
            })
            .AddTo(*this);
}

// The tweens name this component as their target, so this one call ends them before the objects
// they move are gone.
void RivaDeraBonusGameGift::OnDestroy() { platform::Tweens::Kill(*this); }

void RivaDeraBonusGameGift::SelectGiftVariant() {
    if (giftVariants.empty() || !giftMid) return;
    // The upper bound is exclusive: three variants give 0, 1 or 2.
    const auto pick = platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(giftVariants.size()));
    giftMid->SetSprite(giftVariants[static_cast<std::size_t>(pick)]);
}

void RivaDeraBonusGameGift::ColorGift(const GiftColor& giftColor) {
    if (giftRibbon) giftRibbon->SetColor(giftColor.ribbonColor);
    if (giftLid) giftLid->SetColor(giftColor.lidColor);
    if (giftMid) giftMid->SetColor(giftColor.midColor);
}

void RivaDeraBonusGameGift::Init(const GiftColor& giftColor) {
    ColorGift(giftColor);
    ShowFallingAnim();
}

void RivaDeraBonusGameGift::ShowFallingAnim() {
    // Makes sure startPos is known before the gift is lifted above it.
    Start();
    if (giftRT) giftRT->SetAnchoredPosition({startPos.x, startPos.y + FallHeight});
    // Each gift draws its own delay in seconds, so gifts started together land at different times.
    const double delay = platform::Engine::Current().Service<platform::Random>().Range(0.5f, 2.6f);
    if (_running) StopRoutine(_running);
    _running = StartRoutine(Fall(delay));
}

// With a delay of 1 s the fade starts at 1 s, the drop at 1.5 s, and the gift lands at 2.5 s. The
// fade shows only if the opacity starts at 0, as Reset leaves it.
platform::Routine RivaDeraBonusGameGift::Fall(double delay) {
    co_await platform::WaitSeconds{delay};
    if (giftCanvasGroup) platform::FadeTo(*giftCanvasGroup, 1, 1.0).SetEase(platform::Ease::InSine).SetTarget(*this);
    co_await platform::WaitSeconds{0.5};
    if (giftRT) platform::MoveAnchoredTo(*giftRT, startPos, 1.0).SetEase(platform::Ease::InCubic).SetTarget(*this);
    co_await platform::WaitSeconds{1.0};
    // Cleared before the subject fires, so a subscriber that opens or resets the gift does not
    // stop the routine that is calling it.
    _running = {};
    if (snowParticles) snowParticles->Play();
    _onFallingAnimationCompetedSubject.OnNext({});
}

void RivaDeraBonusGameGift::OpenGift(const RivaDeraBonusGamePrize& prize) {
    _onGiftOpenedSubject.OnNext({});
    isDuringOpening = true;
    SoundsExtensions::PlaySound(openSound);
    if (rewardImage) rewardImage->SetSprite(prize.Sprite());
    if (label) label->SetText(RivaDeraPrizeText(prize));
    // Stays off until Reset turns it on again.
    if (openButton) openButton->SetInteractable(false);
    if (_running) StopRoutine(_running);
    _running = StartRoutine(Open());
}

// After the opening delay, the rise, the growth to 1.5 times the size and the fade start together
// and take 4.5, 3 and 1 s. Waiting for the rise covers all three.
platform::Routine RivaDeraBonusGameGift::Open() {
    co_await platform::WaitSeconds{OpenDelaySeconds};
    if (rewardRT) {
        platform::MoveLocalYTo(*rewardRT, 100, RiseSeconds).SetEase(platform::Ease::OutSine).SetTarget(*this);
        platform::ScaleTo(*rewardRT, 1.5f, 3.0).SetEase(platform::Ease::InSine).SetTarget(*this);
    }
    if (rewardCanvasGroup) platform::FadeTo(*rewardCanvasGroup, 1, 1.0).SetTarget(*this);
    co_await platform::WaitSeconds{RiseSeconds};
    _running = {};
    // The flags change before the subject fires, so its subscribers already see an opened gift.
    isGiftOpened = true;
    isDuringOpening = false;
    _onGiftOpenAnimationCompletedSubject.OnNext({});
}

void RivaDeraBonusGameGift::Reset() {
    Start();
    // Running tweens and the routine must stop before the values below are set, or they would go
    // on overwriting them.
    platform::Tweens::Kill(*this);
    if (_running) StopRoutine(_running);
    _running = {};
    isGiftOpened = false;
    isDuringOpening = false;
    SelectGiftVariant();
    if (rewardRT) {
        rewardRT->SetAnchoredPosition(rewardStartPos);
        rewardRT->SetLocalScale({1, 1, 1});
    }
    if (giftRT) giftRT->SetAnchoredPosition(startPos);
    if (giftCanvasGroup) giftCanvasGroup->SetAlpha(0);
    if (rewardCanvasGroup) rewardCanvasGroup->SetAlpha(0);
    if (label) ui::Translate(label, "RIVADERA_GIFT");
    if (openButton) openButton->SetInteractable(true);
}

}  // namespace game
