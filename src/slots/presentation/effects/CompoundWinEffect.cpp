/*
 * Runs a staged win overlay from its first frame to its removal. The stage and amount set by Init
 * decide the animator state, the length of the count and the waiting time, so Init has to come
 * before Start. From then on two sources drive the overlay: clip events, looked up by name in a
 * cue table, and a routine that waits out the stage's clips. Both lead to one closing fade held in
 * _endTween, and its completion destroys the object. OnDestroy then hands the sounds still playing
 * to tweens that do not depend on the overlay.
 */
#include "slots/presentation/effects/CompoundWinEffect.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

namespace {

void Play(const platform::Ref<platform::UiParticle>& particles) {
    if (particles) particles->Play();
}

void Stop(const platform::Ref<platform::UiParticle>& particles) {
    if (particles) particles->Stop();
}

void PlayIfSet(const platform::AudioClipPtr& clip) {
    if (clip) SoundsExtensions::PlaySound(clip);
}

}  // namespace

void CompoundWinEffect::Init(std::int32_t stageIndex, std::int64_t wonCoins) {
    // Only the lower end is limited here. A stage above 2 is kept as given, and the code that
    // reads it treats it like 2.
    _stage = std::max(stageIndex, 0);
    _wonCoins = wonCoins;
}

float CompoundWinEffect::GetCountingTime() const {
    const float big = bigWinAnimationClip.length;
    const float massive = massiveWinAnimationClip.length;
    switch (_stage) {
        // The count stops a quarter of the stage's last main clip before the finish clip's length
        // is added. With a big clip of 2 s and a finish clip of 1 s it takes 1.5 + 1 = 2.5 s,
        // while GetStageTime gives 3 s, so the full amount stands for 0.5 s. In the legendary
        // stage both times are equal.
        case 0: return 0.75f * big + bigWinFinishAnimationClip.length;
        case 1: return big + 0.75f * massive + massiveWinFinishAnimationClip.length;
        default: return _stage < 0 ? 0 : big + massive + legendaryWinAnimationClip.length;
    }
}

float CompoundWinEffect::GetStageTime() const {
    const float big = bigWinAnimationClip.length;
    const float massive = massiveWinAnimationClip.length;
    switch (_stage) {
        case 0: return big + bigWinFinishAnimationClip.length;
        case 1: return big + massive + massiveWinFinishAnimationClip.length;
        default: return _stage < 0 ? 0 : big + massive + legendaryWinAnimationClip.length;
    }
}

std::string CompoundWinEffect::StageStateName(std::int32_t stage) {
    // The clamp lets every stage from 2 up share one state: stage 5 gives "Stage2".
    return "Stage" + std::to_string(std::clamp(stage, 0, 2));
}

void CompoundWinEffect::OnAnimationEvent(const platform::AnimationEvent& event) {
    using Cue = void (CompoundWinEffect::*)();
    // The names are compared exactly with the function names stored in the clips, so a spelling
    // such as "PLayMassiveWinSound" has to stay the same on both sides. A new cue needs a row
    // here, or its event ends in the warning below.
    static const std::pair<const char*, Cue> cues[] = {
        {"PlayBigWinConfettiParticles", &CompoundWinEffect::PlayBigWinConfettiParticles},
        {"PlayMassiveWinConfettiParticles", &CompoundWinEffect::PlayMassiveWinConfettiParticles},
        {"PlayMassiveWinShakeAnim", &CompoundWinEffect::PlayMassiveWinShakeAnim},
        {"PlayLegendaryWinShakeAnim", &CompoundWinEffect::PlayLegendaryWinShakeAnim},
        {"PlayLegendaryWinDiamondsParticles", &CompoundWinEffect::PlayLegendaryWinDiamondsParticles},
        {"PlayBigWinFinishSound", &CompoundWinEffect::PlayBigWinFinishSound},
        {"PLayMassiveWinSound", &CompoundWinEffect::PLayMassiveWinSound},
        {"PlayMassiveWinFinishSound", &CompoundWinEffect::PlayMassiveWinFinishSound},
        {"DestroyWithAnimationIncludesDelay", &CompoundWinEffect::DestroyWithAnimationIncludesDelay},
        {"DestroyWithAnimationWithoutDelay", &CompoundWinEffect::DestroyWithAnimationWithoutDelay},
    };
    for (const auto& [name, cue] : cues)
        if (event.functionName == name) {
            (this->*cue)();
            return;
        }
    platform::Log::Warning("The win overlay has no cue \"" + event.functionName + "\"", name());
}

void CompoundWinEffect::Awake() {
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    // Without an opacity group of its own the overlay would have nothing to fade and never end.
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<platform::CanvasGroup>();
}

void CompoundWinEffect::Start() {
    // The particles are stopped before the animator enters its state, so that they run only once
    // their cue plays them.
    for (const auto& confetti : bigWinConfettiParticles) Stop(confetti);
    Stop(legendaryWinDiamondsParticles);
    Stop(massiveWinConfettiParticles);
    if (animator) {
        // The listener is added before the state is played, so that no early event is missed. It
        // drops events once the overlay's destruction has been requested, when a late cue could
        // still start a sound or a shake.
        animator->AddEventListener([self = RefAs<CompoundWinEffect>()](const platform::AnimationEvent& event) {
            if (self && !self->IsDestroyRequested()) self->OnAnimationEvent(event);
        });
        // The animator gets the stage unclamped, unlike the state name below, so its parameter can
        // be above 2.
        animator->SetInteger(_stageParameterId, _stage);
        if (const auto state = StageStateName(_stage); animator->HasState(state)) animator->Play(state);
    }
    if (counter) counter->StartCounting(0, static_cast<double>(_wonCoins), GetCountingTime());
    // This sound belongs to every stage, because each stage's time begins with the big-win clip.
    // The sounds of the later clips wait for their cues.
    PlayIfSet(bigWinSound);
    StartRoutine(EndWhenStageHasPlayed());
}

std::vector<std::string> CompoundWinEffect::TextViewLines() const {
    const char* key = _stage == 0 ? "BIG_WIN" : _stage == 1 ? "MASSIVE_WIN" : "LEGENDARY_WIN";
    const char* english = _stage == 0 ? "BIG WIN" : _stage == 1 ? "MASSIVE WIN" : "LEGENDARY WIN";
    // Without a counter the full amount is shown from the start.
    const std::int64_t shown = counter ? counter->Value() : _wonCoins;
    return {I18n::GetOr(key, english) + " " + platform::FormatNumber(shown, "#,##0")};
}

platform::Routine CompoundWinEffect::EndWhenStageHasPlayed() {
    co_await platform::WaitSeconds{GetStageTime()};
    // If a clip event has already started an end, _endTween is active and this call changes
    // nothing.
    DestroyWithAnimationIncludesDelay();
}

void CompoundWinEffect::DestroyWithAnimationIncludesDelay() {
    if (_endTween.IsActive()) return;
    // Marks the end as one that a dismissal may still replace. It is set before the fade is
    // created, but after the check above, so EndEffectWithAnimation finds no active fade and uses
    // the full duration. With the default values the fade starts after 3 s and lasts 0.5 s.
    _automaticallyEnding = true;
    EndEffectWithAnimation().SetDelay(delayBeforeAutomaticallyEffectEnding);
}

void CompoundWinEffect::DestroyWithAnimationWithoutDelay() {
    // An active fade blocks a dismissal only when it is itself a dismissal. The first call during
    // an automatic end passes and clears the flag in EndEffectWithAnimation, so a second one stops
    // here.
    if (!_automaticallyEnding && _endTween.IsActive()) return;
    EndEffectWithAnimation();
}

platform::Tween CompoundWinEffect::EndEffectWithAnimation() {
    double duration = effectEndAnimationDuration;
    if (_automaticallyEnding && _endTween.IsActive()) {
        // Only the remainder of a fade under way is used: with 0.5 s in total and 0.2 s elapsed,
        // 0.3 s are left. The lower bound of 0 keeps the duration from going negative.
        duration = std::max(0.0, effectEndAnimationDuration - _endTween.Elapsed());
        _automaticallyEnding = false;
    }
    // The earlier fade has to go before the new one is stored, or its own completion could still
    // destroy the object.
    _endTween.Kill();
    auto self = RefAs<CompoundWinEffect>();
    // Without a canvas group a value tween with no setter takes the same time, so the completion
    // that removes the overlay still comes.
    auto fade = (_canvasGroup ? platform::FadeTo(*_canvasGroup, 0, duration)
                              : platform::Tweens::Value(1, 0, duration, {}).SetTarget(*this))
                    .SetEase(platform::Ease::InSine);
    // The kill callback holds the tween's core weakly, since a strong pointer stored inside the
    // tween would keep it alive. It empties _endTween only if that still refers to this same fade,
    // so a replaced fade cannot wipe its successor.
    fade.OnComplete([self] {
            if (self) platform::GameObject::Destroy(self->gameObject().ref());
        })
        .OnKill([self, core = std::weak_ptr(fade.core())] {
            if (self && self->_endTween.core() == core.lock()) self->_endTween = {};
        });
    _endTween = fade;
    return fade;
}

void CompoundWinEffect::OnDestroy() {
    // The field is emptied before the kill, so the kill callback finds no matching fade to clear.
    auto endTween = std::exchange(_endTween, {});
    endTween.Kill();
    FadeOutStageSounds();
}

void CompoundWinEffect::FadeOutStageSounds() {
    auto& audio = platform::Engine::Current().Service<platform::Audio>();
    for (const auto* clip : {&bigWinSound, &bigWinFinishSound, &massiveWinSound, &massiveWinFinishSound, &legendaryWinSound}) {
        if (!*clip) continue;
        try {
            for (const auto& sound : audio.oneShots()) {
                // Sounds are matched by clip name among those playing on the interface channel, so
                // several playing copies of one clip all fade.
                if (sound.channel != platform::AudioChannel::InterfaceSounds || !sound.playing ||
                    sound.clip != (*clip)->name)
                    continue;
                const auto id = sound.id;
                auto* audioPtr = &audio;
                // The tween holds the audio service and the sound's id but nothing of the overlay,
                // so it can go on after the overlay is destroyed. The id is looked up anew at each
                // read, because the list of sounds can change meanwhile; a sound that has gone
                // reads as volume 0.
                platform::Tweens::To<float>(
                    [audioPtr, id] {
                        for (const auto& s : audioPtr->oneShots())
                            if (s.id == id) return s.volume;
                        return 0.0f;
                    },
                    [audioPtr, id](const float& volume) { audioPtr->SetVolume(id, volume); }, 0.0f, SoundFadeOutDuration)
                    .SetId(audioPtr);
            }
        } catch (...) {
            // A sound that cannot be looked up just plays on.
        }
    }
}

void CompoundWinEffect::PlayBigWinConfettiParticles() {
    for (const auto& confetti : bigWinConfettiParticles) Play(confetti);
}

void CompoundWinEffect::PlayMassiveWinConfettiParticles() { Play(massiveWinConfettiParticles); }

void CompoundWinEffect::PlayMassiveWinShakeAnim() {
    // The shake covers four fifths of the clip: a 5 s clip shakes for 4 s.
    DoShakeAnim(0.8f * massiveWinAnimationClip.length, massiveWinShakePositionAnimStrength,
                massiveWinShakeRotationAnimStrength, massiveWinShakeAnimVibration);
}

void CompoundWinEffect::PlayLegendaryWinShakeAnim() {
    DoShakeAnim(0.8f * legendaryWinAnimationClip.length, legendaryWinShakePositionAnimStrength,
                legendaryWinShakeRotationAnimStrength, legendaryWinShakeAnimVibration);
}

void CompoundWinEffect::PlayLegendaryWinDiamondsParticles() {
    Play(legendaryWinDiamondsParticles);
    // The legendary sound has no cue of its own and starts with the diamonds.
    PlayIfSet(legendaryWinSound);
}

void CompoundWinEffect::PlayBigWinFinishSound() { PlayIfSet(bigWinFinishSound); }
void CompoundWinEffect::PLayMassiveWinSound() { PlayIfSet(massiveWinSound); }
void CompoundWinEffect::PlayMassiveWinFinishSound() { PlayIfSet(massiveWinFinishSound); }

platform::Sequence CompoundWinEffect::DoShakeAnim(float duration, float positionStrength, float rotationStrength,
                                                  int vibration) {
    if (!container) return {};
    // Join runs the rotation alongside the position shake, so the sequence lasts one duration, not
    // two.
    return platform::Tweens::NewSequence()
        .Append(platform::ShakeAnchored(*container, {positionStrength, positionStrength}, duration, vibration,
                                        ShakeRandomness, true))
        .Join(platform::ShakeRotation(*container, rotationStrength, duration, vibration, ShakeRandomness, true))
        .SetEase(platform::Ease::InSine)
        .SetTarget(*this);
}

}  // namespace game
