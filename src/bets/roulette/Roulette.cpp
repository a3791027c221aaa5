/*
 * Turns the wheel by setting its container's rotation from a progress value that runs from 0 to 1.
 * StartAnimation fixes the start angle, target angle and rate; Update advances the progress, Step
 * turns it into an angle and tick sounds, and Finish calls the stored action. The pockets are
 * created once from the template, and GreenNumberItem is empty until then. The countdown runs
 * apart from the spin.
 */
#include "bets/roulette/Roulette.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "bets/roulette/RouletteRecords.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void RouletteNumberItem::Init(std::int32_t index, float rotation) {
    _index = index;
    Rotate(rotation);
    SelectColorByIndex(index);
    if (number) number->SetText(std::to_string(index));
    if (additionalLine) additionalLine->SetActive(index == 0);
    gameObject().SetName("Pocket" + std::to_string(index));
}

void RouletteNumberItem::Rotate(float degrees) {
    // Pockets turn against the container, so a container rotation of 72 degrees brings pocket 3,
    // set at -72, to the mark.
    if (auto rect = gameObject().GetComponent<platform::RectTransform>()) rect->SetLocalRotationZ(-degrees);
}

void RouletteNumberItem::SelectColorByIndex(std::int32_t index) {
    SetColor(index == 0 ? green : index % 2 != 0 ? black : red);
}

void RouletteNumberItem::SetColor(platform::Color color) {
    if (image) image->SetColor(color);
}

void Roulette::Start() {
    // StartTimer also calls Start, possibly before the engine does; the flag keeps the tick
    // handler from being subscribed twice.
    if (timer && !_timerSubscribed) {
        _timerSubscribed = true;
        timer->OnTick()
            .Subscribe([this](std::chrono::milliseconds left) {
                // Whole seconds, rounded down: 12,900 ms shows 12, and a negative time shows 0.
                const auto seconds = std::max<std::int64_t>(0, left.count() / 1000) % 60;
                if (timerText) timerText->SetText(std::to_string(seconds));
            })
            .AddTo(*this);
    }
}

void Roulette::InitializeRouletteNumbers() {
    if (!_numberItems.empty() || !numberTemplate || !rouletteItemsContainer) return;
    for (std::int32_t i = 0; i < RouletteNumbersCount; ++i) {
        auto item = numberTemplate.Instantiate(rouletteItemsContainer->gameObject().ref());
        item->Init(i, static_cast<float>(i) * kPocketDegrees);
        // Each new pocket is drawn beneath the ones made before it.
        item->gameObject().SetAsFirstSibling();
        _numberItems.push_back(item);
    }
}

void Roulette::StartTimer(MarkedDateTime end) {
    Start();
    if (timer) timer->StartCountdown(end, 1);
}

std::int32_t Roulette::PocketUnderMark() const {
    // fmod keeps the sign, so a turn is added and reduced again: -24 becomes 336, which is pocket
    // 14.
    const auto r = std::fmod(std::fmod(rotation(), 360.0f) + 360.0f, 360.0f);
    // From 348 degrees up the rounding gives 15, which the remainder brings back to pocket 0.
    return static_cast<std::int32_t>(std::lround(r / kPocketDegrees)) % RouletteNumbersCount;
}

std::vector<std::string> Roulette::TextViewLines() const {
    const auto pocket = PocketUnderMark();
    const auto color = EnumToName(PocketColor(pocket)).value_or("?");
    return {"pocket under the mark: " + std::to_string(pocket) + " " + std::string(color) + (_spinning ? " (turning)" : "")};
}

void Roulette::StartAnimation(std::int32_t number, float fullDurationSeconds, std::int64_t roundStart, std::int64_t roundDuration,
                              std::function<void()> done) {
    float start = std::fmod(rotation(), 360.0f);
    if (start < 0) start += 360;
    if (rouletteItemsContainer) rouletteItemsContainer->SetLocalRotationZ(start);
    float u = 0;
    if (landingOffset) {
        // The limits are -11 and 11, one degree inside the pocket's edges, so the drawn pocket is
        // the one under the mark.
        u = std::clamp(landingOffset(), 1 - kPocketDegrees / 2, kPocketDegrees / 2 - 1);
    } else {
        static std::mt19937 random{std::random_device{}()};
        u = std::uniform_real_distribution<float>(1 - kPocketDegrees / 2, kPocketDegrees / 2 - 1)(random);
    }
    _start = start;
    // Counted from zero: number 4 with an offset of 5 gives 96 + 1080 + 5 = 1181. As start is
    // below 360, the wheel turns forward for every number.
    _target = kPocketDegrees * static_cast<float>(number) + 1080 + u;
    _lastIndex = 0;
    const auto left = static_cast<double>(roundStart + roundDuration - AbsoluteTime::GetUTCTimeMillis());
    const double full = std::max(0.001, static_cast<double>(fullDurationSeconds));
    // With a 5 second spin and 2 seconds left this is 1 - 2000 / 5000 = 0.6, leaving 2 seconds to
    // play. With more time left than a full spin it is 0, and the spin ends before the stage does.
    _fraction = static_cast<float>(std::clamp(1 - left / (full * 1000), 0.0, 1.0));
    _spinSeconds = (1 - _fraction) * static_cast<float>(full);
    _rate = 1 / static_cast<float>(full);
    _progress = _fraction;
    // A spin started during another replaces the earlier action, which then does not run.
    _done = std::move(done);
    _spinning = true;
    if (_fraction >= 1) {
        Step(1);
        Finish();
    }
}

void Roulette::Update() {
    if (!_spinning) return;
    _progress = std::min(1.0f, _progress + static_cast<float>(platform::Time::deltaTime()) * _rate);
    Step(_progress);
    if (_progress >= 1) Finish();
}

void Roulette::Step(float progress) {
    const float e = std::clamp(rouletteEase ? rouletteEase(progress) : progress, 0.0f, 1.0f);
    const float rotationNow = _start + (_target - _start) * e;
    // The index changes midway between two pocket centres: 35 degrees gives 0.96, so 0, and 37
    // gives 1.04, so 1.
    const auto index = static_cast<std::int32_t>(rotationNow / kPocketDegrees - 0.5f);
    if (index != _lastIndex) {
        ++_ticks;
        SoundsExtensions::PlaySound(tickSound);
    }
    _lastIndex = index;
    if (rouletteItemsContainer) rouletteItemsContainer->SetLocalRotationZ(rotationNow);
}

void Roulette::Finish() {
    // Cleared before the action runs, so that an action which starts the next spin leaves it
    // turning.
    _spinning = false;
    if (auto done = std::exchange(_done, nullptr)) done();
}

}  // namespace game
