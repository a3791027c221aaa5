// The event calendar window's progress bar and its row of main rewards. The bar is cut into parts at
// the main rewards' requirements (with more than one main reward the first is no boundary); each part
// has two fills, the days collected and the days collected with today's door while it is open. The
// first drawing fades and slides the bar in and sets the fills at once; later drawings grow the fills
// part after part (a shrinking fill jumps). A part whose length is 0 or less (two main rewards of one
// requirement) is full once the collected days reach its end and empty before. Each main-reward view
// tells whether it is the current one, reached by opening more doors, or passed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "server/rest/EventCalendarWS.h"

namespace game {

class FillingProgressBar;
class RewardsSpawner;
class Tooltip;

// The two fills of one part, 0 to 1.
struct EventCalendarPartFill {
    float collected = 0;
    float progress = 0;
    friend bool operator==(const EventCalendarPartFill&, const EventCalendarPartFill&) = default;
};

// The fills of `parts` parts for the main rewards, `collected` days collected and `withToday` days
// counting today's open door (equal to collected once today is collected); parts beyond the main
// rewards are empty.
std::vector<EventCalendarPartFill> EventCalendarPartFills(
    const std::vector<EventCalendarRewardWithRequirementsResponse>& thresholds, std::int32_t collected,
    std::int32_t withToday, std::size_t parts);

struct ProgressBarPart {
    // Collected days with today's door.
    platform::Ref<FillingProgressBar> progressBar;
    platform::Ref<FillingProgressBar> collectedDaysProgressBar;
};

class EventCalendarMainRewardThreshold : public platform::Component, public ITranslationsReloader {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::UiColorEffect> colorEffect;
    float darkenedEffectFactorValue = 0.6f;
    platform::Ref<Tooltip> tooltip;
    platform::Ref<platform::Text> title;
    platform::Ref<RewardsSpawner> rewardsLayout;

    // C collected days, P with today's door; nextReached: the next main reward is reached with P.
    void Init(const EventCalendarRewardWithRequirementsResponse& threshold, std::int32_t collected,
              std::int32_t withToday, bool nextReached);
    void SetDarkened();
    bool IsDarkened() const { return darkened_; }
    void ReloadTranslations() override { DrawTitle(); }

protected:
    void Start() override;

private:
    void DrawTitle();

    bool darkened_ = false;
    // The title's key and, for the doors still to open, their count.
    std::string titleKey_;
    std::optional<std::int32_t> doorsToOpen_;
};

class EventCalendarProgressBar : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<ProgressBarPart> progressBarParts;
    std::vector<platform::Ref<EventCalendarMainRewardThreshold>> thresholds;
    float singleProgressBarFullAnimTime = 1;
    float appearAnimationDuration = 0.4f;
    platform::Ease alphaEase = platform::Ease::OutQuad;
    platform::Ease translationEase = platform::Ease::OutBack;

    void UpdateProgressBar(const EventCalendarResponse& calendar, bool todayCollected);
    bool IsAnimating() const { return fills_.IsActive() || appearance_.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAppearance();

    std::int32_t lastRedeemedDays_ = -1;
    platform::Tween fills_;
    platform::Tween appearance_;
};

}  // namespace game
