// The mini-roulette wheel: fifteen pockets 24° apart (pocket i sits 24·i degrees clockwise from
// pocket 0; 0 green, odd black, even red), the betting stage's countdown in seconds, and the spin
// onto the server's number. A spin turns three full turns plus the drawn pocket, landing up to 11°
// off its centre, eased by rouletteEase, and is timed to end with the result stage: a result that
// arrives late starts part-way through (f = 1 − time left / full duration), one whose stage has
// ended completes at once. The tick sound plays once per pocket boundary passed. The wheel keeps its
// rotation between spins. Per-frame on scaled game time; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/time/MarkedDateTime.h"
#include "platform/services/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class RouletteNumberItem : public platform::Component {
public:
    platform::Color red{0.85f, 0.1f, 0.1f, 1};
    platform::Color green{0.1f, 0.7f, 0.2f, 1};
    platform::Color black{0.1f, 0.1f, 0.1f, 1};
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> number;
    platform::Ref<platform::GameObject> additionalLine;

    void Init(std::int32_t index, float rotation);
    // Turns the pocket by −degrees about the axis facing the viewer.
    void Rotate(float degrees);
    void SelectColorByIndex(std::int32_t index);
    void SetColor(platform::Color color);

    std::int32_t index() const { return _index; }

private:
    std::int32_t _index = 0;
};

class Roulette : public platform::Component, public platform::TextViewContent {
public:
    static constexpr std::int32_t RouletteNumbersCount = 15;
    static constexpr float kPocketDegrees = 360.0f / RouletteNumbersCount;

    platform::Template<RouletteNumberItem> numberTemplate;
    platform::Ref<platform::RectTransform> rouletteItemsContainer;
    // Progress 0..1 of the spin to its share of the turn; ours slows down to the end.
    std::function<float(float)> rouletteEase = [](float x) { return 1 - (1 - x) * (1 - x) * (1 - x); };
    platform::Ref<platform::Text> timerText;
    platform::Ref<CountdownTimer> timer;
    platform::AudioClipPtr tickSound;
    // The landing's offset from the pocket's centre in degrees, [−11, 11]; uniform unless a test sets it.
    std::function<float()> landingOffset;

    void InitializeRouletteNumbers();
    void StartTimer(MarkedDateTime end);
    // Spins onto the number over fullDurationSeconds, timed to end at roundStart + roundDuration
    // (milliseconds since 1970 UTC); done runs when it ends (in the same call when nothing is left).
    void StartAnimation(std::int32_t number, float fullDurationSeconds, std::int64_t roundStart, std::int64_t roundDuration,
                        std::function<void()> done);

    const std::vector<platform::Ref<RouletteNumberItem>>& numberItems() const { return _numberItems; }
    platform::Ref<RouletteNumberItem> GreenNumberItem() const { return _numberItems.empty() ? platform::Ref<RouletteNumberItem>() : _numberItems.front(); }
    float rotation() const { return rouletteItemsContainer ? rouletteItemsContainer->localRotationZ() : 0; }
    bool spinning() const { return _spinning; }
    // The pocket on the zero mark now.
    std::int32_t PocketUnderMark() const;
    std::int32_t ticks() const { return _ticks; }
    // The spin's starting share and length in seconds, as last started.
    float startFraction() const { return _fraction; }
    float spinSeconds() const { return _spinSeconds; }
    std::vector<std::string> TextViewLines() const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Step(float progress);
    void Finish();

    std::vector<platform::Ref<RouletteNumberItem>> _numberItems;
    bool _spinning = false;
    float _start = 0;
    float _target = 0;
    float _progress = 0;
    float _fraction = 0;
    float _spinSeconds = 0;
    float _rate = 0;
    std::int32_t _lastIndex = 0;
    std::int32_t _ticks = 0;
    std::function<void()> _done;
    bool _timerSubscribed = false;
};

}  // namespace game
