// A board button with a progress bar and a "{0}/{1}" text: the spin box and the tracked quest use it.
// When full (value = maximum) it shows the full bar, the full panel picture and the translated
// "COLLECT" in place of the text; otherwise the filling bar and the text. An animated update fills the
// bar smoothly while the text shrinks, changes and grows back; removing the button ends it. A maximum
// of 0 or less reads as full, so nothing is divided by it. A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "ui/layout/ProgressBars.h"

namespace game {

class SlotsBoardButtonWithProgress : public platform::Component {
public:
    // Editor values, set before the button wakes.
    platform::Ref<platform::Button> button;
    platform::Ref<FillingProgressBar> progressBar;
    platform::Ref<platform::GameObject> fullProgressBar;
    platform::Ref<platform::Image> progressPanel;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Text> collectText;
    platform::Sprite fullProgressPanelIcon;
    platform::Sprite incompleteProgressPanelIcon;
    float textUpdateAnimationDuration = 0.15f;

    platform::Observable<platform::Unit> OnButtonClick() const;
    // The fill at once, nothing else.
    void SetProgress(float progress);
    // Shows min(endValue, maximum) out of maximum, at once or animated, and then calls back.
    void UpdateProgress(std::int32_t maximum, std::int32_t endValue, bool instant,
                        std::function<void()> onProgressUpdated = {});
    // The same text in the progress text and the collect text ("LOADING" while a quest loads).
    void SetCustomText(const std::string& text);
    // The last "{0}/{1}" written, and the translated "COLLECT".
    void ResetCustomText();
    void SetInteractable(bool interactable);

    bool IsAnimating() const { return _progressTween.IsActive(); }
    const std::string& LastProgressText() const { return _lastProgressText; }

    // The fill of value out of maximum: 1 for a maximum of 0 or less.
    static float Fill(std::int32_t maximum, std::int32_t value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyLook(std::int32_t maximum, std::int32_t value);
    void WriteProgressText(std::int32_t maximum, std::int32_t value);

    platform::Sequence _progressTween;
    std::string _lastProgressText;
};

}  // namespace game
