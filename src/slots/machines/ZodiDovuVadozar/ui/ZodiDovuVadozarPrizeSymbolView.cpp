/*
 * Shows a symbol and animates its prize value. Init puts the view back to an undimmed picture with
 * no multiplier, and SetBetMultiplier then shows a value. The landing pulse runs through
 * StartBaseAnimation, while MovePayoutToDestination flies separate copies and leaves the view's
 * own text and label in place. Most editor references are optional, and a missing one skips its
 * part of the effect.
 */
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarPrizeSymbolView.h"

#include <algorithm>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

void ZodiDovuVadozarPrizeSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    SetPrizeJackpotLabel();
}

void ZodiDovuVadozarPrizeSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    SetPrizeJackpotLabel();
}

// Called after the base Init because it reads Symbol(). It undoes what an earlier symbol left on
// the view: dimming, a shown multiplier and a jackpot label. A jackpot is recognised by a
// non-empty additional image.
void ZodiDovuVadozarPrizeSymbolView::SetPrizeJackpotLabel() {
    _dimmed = false;
    if (image) image->SetColor(platform::Color::white());
    if (betMultiplierValueText) betMultiplierValueText->gameObject().SetActive(false);
    if (!prizeJackpotLabel) return;
    const SlotSymbol* symbol = Symbol();
    const bool jackpot = symbol != nullptr && !symbol->additionalImage.empty();
    prizeJackpotLabel->gameObject().SetActive(jackpot);
    if (jackpot) {
        prizeJackpotLabel->SetSprite(symbol->additionalImage);
        prizeJackpotLabel->SetColor(platform::Color::white());
    }
}

void ZodiDovuVadozarPrizeSymbolView::SetBetMultiplier(std::int32_t multiplier) {
    if (!betMultiplierValueText) return;
    betMultiplierValueText->gameObject().SetActive(true);
    betMultiplierValueText->SetText("x" + std::to_string(multiplier));
    // Only the alpha is restored; the text keeps its own colour.
    betMultiplierValueText->SetColor(betMultiplierValueText->color().WithAlpha(1));
}

void ZodiDovuVadozarPrizeSymbolView::UpdateMultiplierValueWithAnimation(std::int32_t multiplier, float duration) {
    SoundsExtensions::PlaySound(valueUpdateAnimationSound);
    if (!betMultiplierValueText) return;
    // Two Yoyo loops of half the duration grow the text and shrink it back: 0.4 seconds gives 0.2
    // up and 0.2 down. The new number shows from the start, not at the peak.
    if (auto rect = betMultiplierValueText->gameObject().GetComponent<platform::RectTransform>())
        platform::ScaleTo(*rect, 1.5f, duration / 2).SetLoops(2, platform::LoopType::Yoyo).SetTarget(*this);
    SetBetMultiplier(multiplier);
}

// The picture stays visible. SetBetMultiplier brings the text back, but the jackpot label returns
// only with the next Init.
void ZodiDovuVadozarPrizeSymbolView::HidePayoutValueObject() {
    if (betMultiplierValueText) betMultiplierValueText->gameObject().SetActive(false);
    if (prizeJackpotLabel) prizeJackpotLabel->gameObject().SetActive(false);
}

void ZodiDovuVadozarPrizeSymbolView::DimSymbol() {
    // Set at once, so Dimmed() is already true while the colour is still changing.
    _dimmed = true;
    if (image) platform::ColorTo(*image, dimColor, symbolDimAnimationDuration).SetTarget(*this);
}

void ZodiDovuVadozarPrizeSymbolView::ShowStopOnReelAnimation() {
    if (shine) shine->duration = baseAnimationDuration;
    // Must be set before the pulse starts, since StartBaseAnimation reads it as its peak scale.
    maxScaleAnimValue = 1.1f;
    const float particles = particleEffect ? particleEffectTime : 0.0f;
    _stopOnReelAnim = platform::Tweens::NewSequence()
                          .AppendCallback([this] {
                              StartBaseAnimation(baseAnimationDuration, {});
                              if (particleEffect) particleEffect->Play();
                              if (shine) shine->Play();
                          })
                          .AppendInterval(std::max(baseAnimationDuration, particles))
                          .SetTarget(*this);
}

void ZodiDovuVadozarPrizeSymbolView::StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    auto rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) {
        // With nothing to scale, completion is reported at once so that the caller does not wait
        // forever.
        if (onAnimationCompleted) onAnimationCompleted();
        return;
    }
    // Pulses about its centre, its pivot kept in place and given back after.
    const platform::Vector2 oldPivot = rect->pivot();
    const platform::Vector3 oldPosition = rect->position();
    rect->SetPivot({0.5f, 0.5f});
    const platform::Vector2 size = rect->sizeDelta();
    // Moves the position to the rectangle's centre to match the new pivot: pivot (0, 0), size 100
    // by 80 and position (10, 20) give (60, 60).
    rect->SetPosition({oldPosition.x + (0.5f - oldPivot.x) * size.x, oldPosition.y + (0.5f - oldPivot.y) * size.y,
                       oldPosition.z});
    // Grows in the first third and settles in the rest; 0.6 seconds splits into 0.2 and 0.4.
    platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*rect, maxScaleAnimValue, animationDuration / 3).SetEase(platform::Ease::InSine))
        .Append(platform::ScaleTo(*rect, 1.0f, animationDuration * 2 / 3).SetEase(platform::Ease::OutBack))
        .AppendCallback([rect, oldPivot, oldPosition, done = std::move(onAnimationCompleted)] {
            // The old pivot and position go back before the caller's callback, which therefore
            // finds the layout as it was.
            rect->SetPivot(oldPivot);
            rect->SetPosition(oldPosition);
            if (done) done();
        })
        .SetTarget(*this);
}

void ZodiDovuVadozarPrizeSymbolView::MovePayoutToDestination(platform::Vector3 target,
                                                            const Ref<platform::RectTransform>& layer, float duration,
                                                            bool fade, std::function<void()> onArrived) {
    SoundsExtensions::PlaySound(moveSound);
    // Without a layer nothing flies, but onArrived still runs so the steps that depend on it go
    // on.
    if (!layer) {
        if (onArrived) onArrived();
        return;
    }
    auto flight = GameObject::Create("PayoutFlight", layer->gameObject().ref());
    auto flightRect = flight->AddComponent<platform::RectTransform>();
    flightRect->SetPosition(CoinsValueTextPosition());
    // Only what is visible now is copied, so the value must be hidden after this call, not before
    // it.
    if (betMultiplierValueText && betMultiplierValueText->gameObject().activeSelf()) {
        auto copy = ui::Label("Value", flight, {180, 60}, {0, 0}, betMultiplierValueText->text());
        copy->SetRaycastTarget(false);
    }
    if (prizeJackpotLabel && prizeJackpotLabel->gameObject().activeSelf()) {
        auto label = GameObject::Create("Label", flight);
        label->AddComponent<platform::RectTransform>()->SetSizeDelta({180, 60});
        auto copy = label->AddComponent<platform::Image>();
        copy->SetSprite(prizeJackpotLabel->sprite());
        copy->SetRaycastTarget(false);
    }
    auto group = flight->AddComponent<platform::CanvasGroup>();
    auto sequence = platform::Tweens::NewSequence().Append(platform::MoveTo(*flightRect, target, duration).SetEase(platform::Ease::Linear));
    // Inserted to overlap the move and end with it: at 0.9 seconds it starts at 0.6 and lasts 0.3,
    // adding no time.
    if (fade) sequence = sequence.Insert(duration * 2 / 3, platform::FadeTo(*group, 0, duration / 3));
    sequence.AppendCallback([flight, done = std::move(onArrived)] {
        // The copies are gone before onArrived runs.
        GameObject::Destroy(flight);
        if (done) done();
    });
}

// Falls back from the text to the view's own rectangle, then to a default vector.
platform::Vector3 ZodiDovuVadozarPrizeSymbolView::CoinsValueTextPosition() const {
    if (betMultiplierValueText)
        if (auto rect = betMultiplierValueText->gameObject().GetComponent<platform::RectTransform>()) return rect->position();
    if (auto rect = gameObject().GetComponent<platform::RectTransform>()) return rect->position();
    return {};
}

std::string ZodiDovuVadozarPrizeSymbolView::ShownValue() const {
    if (!betMultiplierValueText || !betMultiplierValueText->gameObject().activeSelf()) return "";
    return betMultiplierValueText->text();
}

bool ZodiDovuVadozarPrizeSymbolView::JackpotLabelShown() const {
    return prizeJackpotLabel && prizeJackpotLabel->gameObject().activeSelf();
}

}  // namespace game
