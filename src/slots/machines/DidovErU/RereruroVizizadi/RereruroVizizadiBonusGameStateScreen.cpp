/*
 * Turns the wheel screen's two number streams into text pops, and a rising multiplier into a sound
 * and a particle flight as well. Each handler compares the incoming value with the one it kept
 * last, so the fields, not the texts, decide what counts as a change. Independently of the
 * streams, the per-frame update turns the particles' pivot, which sets where the next flight
 * starts.
 */
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameStateScreen.h"

#include <cmath>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void RereruroVizizadiBonusGameStateScreen::Awake() { Subscribe(); }
void RereruroVizizadiBonusGameStateScreen::Start() { Subscribe(); }

void RereruroVizizadiBonusGameStateScreen::Subscribe() {
    // Awake and Start both come here, as the reference may be filled in after the first of them;
    // the flag keeps the second call from adding another pair of handlers.
    if (_subscribed || !bonusGameUI) return;
    _subscribed = true;
    bonusGameUI->OnMultiplierChangedObservable().Subscribe([this](std::int64_t m) { OnMultiplierChanged(m); }).AddTo(*this);
    bonusGameUI->OnSpinsCountChangedObservable().Subscribe([this](std::int64_t n) { OnSpinsCountChanged(n); }).AddTo(*this);
}

void RereruroVizizadiBonusGameStateScreen::OnSpinsCountChanged(std::int64_t spinsLeft) {
    if (spinsLeft == _currentFreeSpinsLeft) return;
    _currentFreeSpinsLeft = spinsLeft;
    if (spinsText) StartChangeTextAnimation(*spinsText, std::to_string(spinsLeft));
}

void RereruroVizizadiBonusGameStateScreen::OnMultiplierChanged(std::int64_t multiplier) {
    if (multiplier == _currentMultiplier) return;
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    // Has to be compared before the field is overwritten below. From 5 to 15 the text pops after
    // the flight; from 15 to 0 it pops at once.
    if (multiplier > _currentMultiplier) {
        if (auto flight = StartFlyingParticlesAnimation()) sequence.Join(flight);
        if (multiplierChangedAudioClip) SoundsExtensions::PlaySound(multiplierChangedAudioClip);
    }
    _currentMultiplier = multiplier;
    if (multiplierText) sequence.Append(StartChangeTextAnimation(*multiplierText, "x" + std::to_string(multiplier)));
}

platform::Tween RereruroVizizadiBonusGameStateScreen::StartChangeTextAnimation(platform::Text& text, std::string value) {
    auto rect = text.GetComponent<platform::RectTransform>();
    auto target = text.gameObject().ref();
    auto sequence = platform::Tweens::NewSequence().SetTarget(text);
    if (rect) sequence.Append(platform::ScaleTo(*rect, 1.5f, 0.15));
    // The value is swapped at the peak of the pop, and the text is looked up again through its
    // object, which may be gone by then.
    sequence.AppendCallback([target, value] {
        if (auto t = target ? target->GetComponent<platform::Text>() : platform::Ref<platform::Text>()) t->SetText(value);
    });
    if (rect) sequence.Append(platform::ScaleTo(*rect, 1.0f, 0.15));
    return sequence;
}

platform::Tween RereruroVizizadiBonusGameStateScreen::StartFlyingParticlesAnimation() {
    ++_flights;
    auto own = GetComponent<platform::RectTransform>();
    if (!winParticles || !own) return {};
    auto particlesRect = winParticles->GetComponent<platform::RectTransform>();
    if (!particlesRect) return {};
    if (particlesStartingPoint) particlesRect->SetPosition(particlesStartingPoint->position());
    auto particles = winParticles;
    return platform::MoveTo(*particlesRect, own->position(), 0.5)
        .SetDelay(0.032)
        .SetEase(platform::Ease::InOutQuad)
        .SetTarget(*winParticles)
        .OnStart([particles] {
            if (particles) particles->Play();
        })
        .OnKill([particles] {
            if (particles) particles->Stop();
        });
}

void RereruroVizizadiBonusGameStateScreen::UpdateParticlesStartPointRotation() {
    if (!wheelSegmentsTransform || !particlesStartingPointParent) return;
    float angle = std::fmod(wheelSegmentsTransform->localRotationZ(), 360.0f);
    // Brings a negative angle into 0 to 360, so that the result stays between -11.25 and 11.25
    // with 0 at a segment's centre. An angle of -10 becomes 350, which is 12.5 into its segment
    // and gives 1.25; unwrapped it would give -21.25.
    if (angle < 0) angle += 360;
    particlesStartingPointParent->SetLocalRotationZ(std::fmod(angle, 22.5f) - 11.25f);
}

}  // namespace game
