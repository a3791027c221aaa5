/*
 * Fades and scales a row of marks in as a running total rises, and plays them out once the row is
 * full. _currentAccumulatedFs is the index of the next mark to show, so an update animates just
 * the marks between the old total and the new one. Updates are coroutines that start tweens and
 * then wait for them by time.
 */
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraFreeSpinSlots.h"

#include <algorithm>

#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {
namespace {

void SetScale(platform::Image& image, float scale) {
    if (auto rect = image.gameObject().GetComponent<platform::RectTransform>()) rect->SetLocalScale({scale, scale, scale});
}

platform::Tween ScaleImage(platform::Image& image, float scale, double duration) {
    auto rect = image.gameObject().GetComponent<platform::RectTransform>();
    return platform::ScaleTo(*rect, scale, duration);
}

}  // namespace

void RoviraveVovureraFreeSpinSlots::Awake() {
    for (const auto& image : _fsImages)
        if (image) image->SetColor(platform::Color::white().WithAlpha(0));
}

platform::Routine RoviraveVovureraFreeSpinSlots::UpdateAccumulatedFreeSpins(int count, float duration) {
    // A count of 5 is taken as 3 and a negative one as 0. With one mark showing, a count of 3
    // animates indices 1 and 2; a count not above the current one animates nothing but still waits
    // out the duration.
    const int target = std::clamp(count, 0, MaxMarks);
    for (int i = _currentAccumulatedFs; i < target && i < static_cast<int>(_fsImages.size()); ++i) {
        auto& image = _fsImages[static_cast<std::size_t>(i)];
        if (!image) continue;
        SetScale(*image, 0.5f);
        ScaleImage(*image, 1.0f, duration / 2).SetEase(platform::Ease::OutCirc);
        platform::FadeTo(*image, 1, duration / 2).SetEase(platform::Ease::OutCirc);
        if (static_cast<std::size_t>(i) < _fsShiny.size() && _fsShiny[static_cast<std::size_t>(i)])
            _fsShiny[static_cast<std::size_t>(i)]->Play();
    }
    // A lower count never takes marks back; that is left to ResetState.
    _currentAccumulatedFs = std::max(_currentAccumulatedFs, target);
    co_await platform::WaitSeconds{duration};
    if (_currentAccumulatedFs < MaxMarks) co_return;
    for (const auto& image : _fsImages) {
        if (!image) continue;
        // The fade starts halfway, so with a duration of 1 s a mark grows for 0.5 s and fades
        // while it grows further.
        platform::FadeTo(*image, 0, duration / 2).SetDelay(duration / 2);
        ScaleImage(*image, GrownScale, duration);
    }
    _currentAccumulatedFs = 0;
    co_await platform::WaitSeconds{duration};
}

void RoviraveVovureraFreeSpinSlots::ResetState(bool animated) {
    _currentAccumulatedFs = 0;
    for (const auto& image : _fsImages) {
        if (!image) continue;
        // A fade still running on the image would go on writing its alpha after the reset.
        platform::Tweens::Kill(*image);
        if (animated) {
            platform::FadeTo(*image, 0, ResetDuration);
            ScaleImage(*image, 0.5f, ResetDuration);
        } else {
            image->SetColor(platform::Color::white().WithAlpha(0));
            SetScale(*image, 0.5f);
        }
    }
}

}  // namespace game
