// A number drawn as digit pictures that counts from one value to another: each value the count passes
// is turned into text by the value converter (grouped digits, "##,0" in the current culture, unless
// the template sets another) and drawn by the string-to-images converter. One count runs at a time;
// the count ends with the counter. A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/effects/StringToImagesConverter.h"

namespace game {

class ImagesBasedCounter : public platform::Component {
public:
    // Editor values.
    platform::Ref<StringToImagesConverter> converter;
    std::function<std::string(std::int64_t)> valueConverter;

    // Counts linearly from start to end over the duration, replacing a count in progress; the start
    // is shown at once and the end exactly at the end.
    platform::Tween StartCounting(std::int64_t start, std::int64_t end, double duration);
    // From the value shown now.
    platform::Tween StartCounting(std::int64_t end, double duration);

    std::int64_t Value() const { return _value; }
    void SetValue(std::int64_t value);

protected:
    void OnDestroy() override;

private:
    std::int64_t _value = 0;
    platform::Tween _counting;
};

}  // namespace game
