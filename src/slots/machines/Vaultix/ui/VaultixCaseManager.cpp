/*
 * Drives the whole belt from one number, _beltOffset. Start lays out the tiles and cases once
 * inside their containers, and PlaceContainers then shifts only the containers by the offset's
 * remainder, so the rows seem endless. While the belt runs, Update advances the offset; after
 * StopBelt the tween advances it through the same UpdateBeltOffset.
 */
#include "slots/machines/Vaultix/ui/VaultixCaseManager.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void VaultixCaseManager::Start() {
    if (conveyorBeltTileContainer && conveyorBeltTileView) {
        const float width = conveyorBeltTileContainer->rect().width;
        // A throwaway tile is measured first because the count and positions depend on its width.
        // The floor of 1 keeps the division below, and the fmod in PlaceContainers, off zero.
        auto probe = conveyorBeltTileView.Instantiate(conveyorBeltTileContainer->gameObject().ref());
        _tileWidth = probe ? std::max(probe->rectTransform()->rect().width, 1.0f) : 1.0f;
        if (probe) platform::GameObject::Destroy(probe->gameObject().ref());
        for (int c = -1; static_cast<float>(c) < width / _tileWidth + 1; ++c) {
            auto tile = conveyorBeltTileView.Instantiate(conveyorBeltTileContainer->gameObject().ref());
            if (tile) tile->rectTransform()->SetAnchoredPosition({static_cast<float>(c) * _tileWidth - width / 2, 0});
        }
    }
    if (casesContainer && caseView && caseSpacing > 0) {
        const float width = casesContainer->rect().width;
        const int n = static_cast<int>(std::floor(width / caseSpacing));
        // One extra case on the left and spares on the right cover the edges while the container
        // shifts by up to one spacing. Width 1600 and spacing 260 give n = 6, so nine cases, from
        // i = -1 to 7.
        for (int i = -1; i <= n + 1; ++i) {
            const platform::Vector2 at{static_cast<float>(i) * caseSpacing - width / 2, 0};
            auto image = caseView.Instantiate(casesContainer->gameObject().ref());
            if (!image) continue;
            image->rectTransform()->SetAnchoredPosition(at);
            _caseImages.push_back(image);
            if (!caseShadowsContainer) continue;
            auto shadow = caseView.Instantiate(caseShadowsContainer->gameObject().ref());
            if (!shadow) continue;
            shadow->rectTransform()->SetAnchoredPosition(at);
            shadow->SetColor(platform::Color{0, 0, 0, 0.33f});
        }
    }
}

void VaultixCaseManager::Update() {
    // Containers are still placed when stopped, because the stop tween changes only the offset.
    if (!_stopped) UpdateBeltOffset(conveyorBeltSpeed * static_cast<float>(platform::Time::deltaTime()));
    PlaceContainers();
}

void VaultixCaseManager::PlaceContainers() {
    const auto place = [](const platform::Ref<platform::RectTransform>& rect, float x) {
        if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    };
    place(conveyorBeltTileContainer, std::fmod(_beltOffset, _tileWidth));
    if (caseSpacing > 0) {
        place(casesContainer, std::fmod(_beltOffset, caseSpacing));
        place(caseShadowsContainer, std::fmod(_beltOffset, caseSpacing));
    }
}

void VaultixCaseManager::UpdateBeltOffset(float offsetToAdd) {
    // The period is a multiple of both steps when they are whole numbers, so wrapping makes
    // neither row jump: 160 × 260 = 41600.
    const float period = _tileWidth * caseSpacing;
    _beltOffset = period > 0 ? std::fmod(_beltOffset + offsetToAdd, period) : _beltOffset + offsetToAdd;
}

// Gives the offset, modulo the spacing, at which a case stands at the container's centre. For
// width 1600 and spacing 260: 540, 280, then 20; case 3 lies at -20, so a shift of 20 centres it.
float VaultixCaseManager::FindOffsetToCenterCase() const {
    const float width = casesContainer ? casesContainer->rect().width : 0;
    float r = width / 2 - caseSpacing;
    while (caseSpacing > 0 && r > caseSpacing) r -= caseSpacing;
    return r;
}

float VaultixCaseManager::StopBelt(float stopTime) {
    const float s = caseSpacing;
    _stopped = true;
    if (!(s > 0)) return 0;
    // Distance forward to the next centred offset. With the target at 20 and spacing 260, an
    // offset of 100 gives 180; an offset of 200 gives 80, which is under half a case and becomes
    // 340.
    float d = std::fmod(FindOffsetToCenterCase() + (s - std::fmod(_beltOffset, s)), s);
    if (d < s / 2) d += s;
    // OutSine starts at π/2 times its average speed, so the factor 1.55 makes the glide begin at
    // about one spacing per stopTime, whatever the distance.
    const float duration = d * stopTime / s * 1.55f;
    _stopTween.Kill();
    // The tween reports total progress but UpdateBeltOffset takes increments, so the distance
    // already applied is remembered; it is shared because the callback outlives this call.
    auto travelled = std::make_shared<float>(0.0f);
    _stopTween = platform::Tweens::Value(0, 1, duration, [this, d, travelled](float progress) {
                     const float now = d * progress;
                     UpdateBeltOffset(now - *travelled);
                     *travelled = now;
                 })
                     .SetEase(platform::Ease::OutSine)
                     .SetTarget(*this);
    return duration;
}

void VaultixCaseManager::ChangeCaseSprite(const platform::Sprite& caseSprite, float animationDuration) {
    for (const auto& image : _caseImages) {
        if (!image) continue;
        if (animationDuration < 0.001f) {
            image->SetSprite(caseSprite);
            continue;
        }
        // The sprite is swapped between the two half-length fades, while the case is invisible.
        platform::Tweens::NewSequence()
            .SetTarget(*image)
            .Append(platform::FadeTo(*image, 0, animationDuration / 2))
            .AppendCallback([image, caseSprite] {
                if (image) image->SetSprite(caseSprite);
            })
            .Append(platform::FadeTo(*image, 1, animationDuration / 2));
    }
}

}  // namespace game
