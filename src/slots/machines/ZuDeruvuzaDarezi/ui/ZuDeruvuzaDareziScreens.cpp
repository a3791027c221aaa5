/*
 * Runs the displays around the reels: the lights that count collected wilds, the picture of the
 * gnome's size and the gate. Calls that animate start tweens and return without waiting, so the
 * caller waits out the durations, while counters and states change at once. The row of lights
 * stores how many lights are active and how many of them are lit, and works out from these which
 * light comes next. Init has to create the lights, and Start has to measure the gate, before the
 * calls that rely on them.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScreens.h"

#include "foundation/extensions/ListExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/services/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

// ---- lights ----------------------------------------------------------------------------------------

platform::Tween SlotZuDeruvuzaDareziCollectedWildsScreenDiode::LightUp(float duration) {
    // With no image there is nothing to fade, and the caller gets an empty tween.
    if (!lightImage) return {};
    return platform::FadeTo(*lightImage, 1.0f, duration).SetTarget(*this);
}

platform::Tween SlotZuDeruvuzaDareziCollectedWildsScreenDiode::TurnOff(float duration, float delay) {
    if (!lightImage) return {};
    return platform::FadeTo(*lightImage, 0.0f, duration).SetDelay(delay).SetTarget(*this);
}

void SlotZuDeruvuzaDareziCollectedWildsScreenDiode::TurnOffWithoutAnimation() {
    if (!lightImage) return;
    // The colour is read first so that its tint survives and only the opacity changes.
    auto color = lightImage->color();
    color.a = 0;
    lightImage->SetColor(color);
}

void SlotZuDeruvuzaDareziCollectedWildsScreenDiode::ShowFlashingAnim(std::int32_t cycles, float duration) {
    // The duration covers all cycles together: 3 cycles in 1.5 seconds take 0.5 each. The test on
    // cycles also keeps the division away from zero.
    if (flashingAnimation && cycles > 0) flashingAnimation->StartAnimation(cycles, duration / static_cast<float>(cycles));
}

void SlotZuDeruvuzaDareziCollectedWildsScreen::Init(std::int32_t lights, std::int32_t start) {
    _diodes.clear();
    if (diodesContainer) {
        auto& container = diodesContainer->gameObject();
        // Runs from the last child to the first, so the remaining indices stay right even if a
        // destroyed child leaves the list at once.
        for (std::size_t i = container.childCount(); i > 0; --i) platform::GameObject::Destroy(container.GetChild(i - 1));
        for (std::int32_t i = 0; i < lights; ++i) _diodes.push_back(diode.Instantiate(container.ref()));
    }
    // New lights all count as active before the start value is applied. The call below changes
    // nothing when the start equals the number of lights or exceeds it, and this value then
    // stands.
    _currentCheckpointsCount = MaxCount();
    _lit = 0;
    SetStartCheckpointsCount(start);
}

// Inactive lights are split between both ends, the left end taking the odd one. With 8 lights and
// 5 active, 3 are inactive, 2 on the left and 1 on the right, so indices 2 to 6 are active. This
// has to agree with the lights hidden through LoopAlternatively.
bool SlotZuDeruvuzaDareziCollectedWildsScreen::IsActive(std::size_t index) const {
    const auto m = MaxCount();
    const auto inactive = m - _currentCheckpointsCount;
    const auto left = (inactive + 1) / 2;
    const auto i = static_cast<std::int32_t>(index);
    return i >= left && i < m - inactive / 2;
}

void SlotZuDeruvuzaDareziCollectedWildsScreen::SetStartCheckpointsCount(std::int32_t count) {
    const auto m = MaxCount();
    if (count > m) {
        platform::Log::Error(TooManyCheckpointsError);
        return;
    }
    if (count == m) return;
    int visited = 0;
    ListExtensions::LoopAlternatively(_diodes, [&](int index) {
        auto& light = _diodes[static_cast<std::size_t>(index)];
        // The order of visiting picks the lights to hide: the first m - count visited go, so 8
        // lights with a count of 5 lose the first three.
        const bool off = visited++ < m - count;
        light->gameObject().SetActive(!off);
        // A hidden light is also scaled to 0, so that ChangeCheckpointsCount can later grow it
        // from nothing.
        if (light->rectTransform) light->rectTransform->SetLocalScale(platform::Vector3::one() * (off ? 0.0f : 1.0f));
    });
    _currentCheckpointsCount = count;
}

void SlotZuDeruvuzaDareziCollectedWildsScreen::ChangeCheckpointsCount(std::int32_t count, float duration) {
    if (count == _currentCheckpointsCount) return;
    const auto m = MaxCount();
    int visited = 0;
    ListExtensions::LoopAlternatively(_diodes, [&](int index) {
        auto light = _diodes[static_cast<std::size_t>(index)];
        const bool hide = visited++ < m - count;
        auto& object = light->gameObject();
        if (hide && object.activeSelf()) {
            if (light->rectTransform)
                platform::ScaleTo(*light->rectTransform, 0.0f, duration).SetTarget(*light).OnComplete([light] {
                    // Switched off only after shrinking, or the light would vanish at once. The
                    // light may have been destroyed in the meantime, hence the test.
                    if (light) light->gameObject().SetActive(false);
                });
            else
                object.SetActive(false);
        } else if (!hide && !object.activeSelf()) {
            // Switched on before it grows, as the growth of an inactive light would not be seen.
            object.SetActive(true);
            if (light->rectTransform) platform::ScaleTo(*light->rectTransform, 1.0f, duration).SetTarget(*light);
        }
    });
    _currentCheckpointsCount = count;
}

void SlotZuDeruvuzaDareziCollectedWildsScreen::Increment(float duration) {
    if (_currentCheckpointsCount < _lit + 1) return;
    const auto m = MaxCount();
    // Counts from the row's right end past the inactive lights there and those already lit. With 8
    // lights and 5 active, the first is 8 - 1 - 0 - 1 = 6, then 5, 4, 3 and 2, exactly the block
    // of IsActive.
    const auto index = m - 1 - _lit - (m - _currentCheckpointsCount) / 2;
    if (index < 0 || index >= m) return;
    _diodes[static_cast<std::size_t>(index)]->LightUp(duration);
    ++_lit;
}

void SlotZuDeruvuzaDareziCollectedWildsScreen::ShowFlashingAnimation(std::int32_t cycles, float duration) {
    for (const auto& light : _diodes) light->ShowFlashingAnim(cycles, duration);
}

// The active lights fade from left to right, each starting when the one before is done. Five
// lights at 0.2 seconds start at 0 to 0.8 and are finished after 1 second.
void SlotZuDeruvuzaDareziCollectedWildsScreen::ResetScreen(float duration) {
    int rank = 0;
    for (std::size_t i = 0; i < _diodes.size(); ++i) {
        if (IsActive(i))
            _diodes[i]->TurnOff(duration, static_cast<float>(rank++) * duration);
        else
            _diodes[i]->TurnOffWithoutAnimation();
    }
    _lit = 0;
}

// ---- gnome size --------------------------------------------------------------------------------------

void ZuDeruvuzaDareziGnomeSymbolSizeScreen::OnValidate() {
    if (gnomeSymbolSizeRepresentations.size() > MaxRepresentations) gnomeSymbolSizeRepresentations.resize(MaxRepresentations);
}

// Entries count from 0. One outside the list falls back to the first picture, not the nearest, and
// an empty list gives an empty name.
std::string ZuDeruvuzaDareziGnomeSymbolSizeScreen::Picture(std::int32_t entry) const {
    if (gnomeSymbolSizeRepresentations.empty()) return {};
    if (entry < 0 || static_cast<std::size_t>(entry) >= gnomeSymbolSizeRepresentations.size())
        return gnomeSymbolSizeRepresentations.front();
    return gnomeSymbolSizeRepresentations[static_cast<std::size_t>(entry)];
}

void ZuDeruvuzaDareziGnomeSymbolSizeScreen::SetPicture(const std::string& picture) {
    if (screen) screen->SetSprite(picture);
}

void ZuDeruvuzaDareziGnomeSymbolSizeScreen::UpdateScreen(std::int32_t size, bool isMax, float duration) {
    if (size < 2) return;
    _size = size;
    SoundsExtensions::PlaySound(incrementationSound);
    if (screen) {
        // Two loops of half the duration: the picture grows to the maximum scale and returns, so
        // the whole pulse fits the duration.
        if (auto rect = screen->gameObject().GetComponent<platform::RectTransform>())
            platform::ScaleTo(*rect, maxUpdateAnimScaleValue, duration / 2).SetLoops(2, platform::LoopType::Yoyo).SetTarget(*this);
    }
    SetPicture(Picture(size - 1));
    if (isMax) {
        if (particlesCanvasGroup) platform::FadeTo(*particlesCanvasGroup, 1.0f, 0.2).SetTarget(*this);
        if (maxSizeParticles) maxSizeParticles->Play();
    }
}

void ZuDeruvuzaDareziGnomeSymbolSizeScreen::ResetScreen(float step) {
    if (_size < 2) return;
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    for (std::int32_t i = 0; i <= _size - 2; ++i) {
        // From size 4 the entries 2, 1 and 0 follow at 0, 1 and 2 steps. Each picture is picked
        // now, because _size is already 0 when the later callbacks run.
        const auto picture = Picture(std::max(_size - i - 2, 0));
        sequence.InsertCallback(static_cast<double>(i) * step, [this, picture] { SetPicture(picture); });
    }
    // The callback keeps its own reference, and the particles stop only after the fade, so they do
    // not disappear abruptly.
    auto particles = maxSizeParticles;
    if (particlesCanvasGroup)
        platform::FadeTo(*particlesCanvasGroup, 0.0f, 0.3).SetTarget(*this).OnComplete([particles] {
            if (particles) particles->Stop();
        });
    else if (particles)
        particles->Stop();
    _size = 0;
}

// ---- gate --------------------------------------------------------------------------------------------

// Measured at Start: the builder sets the halves after adding the gate, past its Awake.
void SlotZuDeruvuzaDareziMachineScreenGate::Start() {
    if (gateLeft) _width = gateLeft->rect().width;
    // The left half's width serves both sides, so the halves have to be equally wide.
    if (gateLeft) gateLeft->SetAnchoredPosition({-_width, gateLeft->anchoredPosition().y});
    if (gateRight) gateRight->SetAnchoredPosition({_width, gateRight->anchoredPosition().y});
    _state = GateState::OPEN;
}

platform::Tween SlotZuDeruvuzaDareziMachineScreenGate::MoveHalves(float left, float right, float duration) {
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (gateLeft)
        sequence.Join(platform::MoveAnchoredTo(*gateLeft, {left, gateLeft->anchoredPosition().y}, duration)
                          .SetEase(platform::Ease::Linear));
    if (gateRight)
        sequence.Join(platform::MoveAnchoredTo(*gateRight, {right, gateRight->anchoredPosition().y}, duration)
                          .SetEase(platform::Ease::Linear));
    // With neither half set, the sequence still lasts the full duration, so waiting for it takes
    // the same time.
    if (!gateLeft && !gateRight) sequence.AppendInterval(duration);
    return sequence;
}

platform::Tween SlotZuDeruvuzaDareziMachineScreenGate::CloseGate(float duration) {
    SoundsExtensions::PlaySound(gateCloseSound);
    // The state changes when the movement starts, not when the halves meet.
    _state = GateState::CLOSE;
    return MoveHalves(0, 0, duration);
}

platform::Tween SlotZuDeruvuzaDareziMachineScreenGate::OpenGate(float duration) {
    SoundsExtensions::PlaySound(gateOpenSound);
    _state = GateState::OPEN;
    return MoveHalves(-_width, _width, duration);
}

}  // namespace game
