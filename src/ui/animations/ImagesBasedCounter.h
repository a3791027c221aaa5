// A number drawn with digit pictures that counts from one value to another: every value the count
// passes is turned into text by the value converter and drawn by the string-to-images converter. One
// count runs at a time (a new one cuts the running one short where it stands); destroying the counter
// stops it. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/behaviours/ValueInterpolator.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"
#include "ui/animations/StringToImagesConverter.h"

namespace game {

// Turns a counted value into the text the counter draws.
class ImagesBasedCounterValueConverter : public platform::Component {
public:
    virtual std::string Convert(double value) const = 0;
};

// Whole units with grouped digits in British English: 1234567.9 gives "1,234,567".
class DefaultImagesBasedValueConverter : public ImagesBasedCounterValueConverter {
public:
    std::string Convert(double value) const override;
    static std::string Format(double value);
};

class ImagesBasedCounter : public platform::Component {
public:
    // Editor values; without a value converter the counter formats as the default one does.
    platform::Ref<ImagesBasedCounterValueConverter> valueConverter;
    platform::Ref<StringToImagesConverter> stringToImagesConverter;

    // Counts linearly from start to end over the duration; the start shows on the count's first step
    // and the end exactly on its last.
    platform::Tween StartCounting(double start, double end, float duration);
    // From the value reached.
    platform::Tween StartCounting(double end, float duration);

    // The value reached, as a whole number.
    std::int64_t Value() const { return static_cast<std::int64_t>(_interpolator.CurrentValue()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Draw(double value);

    ValueInterpolator _interpolator;
    platform::Disposable _steps;
};

}  // namespace game
