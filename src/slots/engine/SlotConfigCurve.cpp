/*
 * Turns one curve field of a configuration file into a platform::AnimationCurve.
 * ReadAnimationCurve walks the key list through SlotConfigField cursors, collects the frames, then
 * builds the curve and sets its two wrap modes; a bad value leaves by exception before any curve
 * is returned.
 */
#include "slots/engine/SlotConfigCurve.h"

#include <limits>
#include <utility>
#include <vector>

#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

platform::WrapMode ReadWrapMode(const SlotConfigField& field, const char* key) {
    if (!field.Has(key)) return platform::WrapMode::Clamp;
    return field.Child(key).Enum<platform::WrapMode>({{"Once", platform::WrapMode::Once},
                                                       {"Clamp", platform::WrapMode::Clamp},
                                                       {"Loop", platform::WrapMode::Loop},
                                                       {"PingPong", platform::WrapMode::PingPong}});
}

// The limits are those of float, so a number such as 1e39, valid as a double, is refused before
// the cast could overflow.
float ReadFloat(const SlotConfigField& item, const char* key, bool required) {
    if (!required && !item.Has(key)) return 0;
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(item.Required(key).Real(-limit, limit));
}

}  // namespace

platform::AnimationCurve ReadAnimationCurve(const SlotConfigField& field) {
    field.ExpectObject({"keys", "preWrapMode", "postWrapMode"});
    const SlotConfigField keys = field.Required("keys");
    const std::size_t count = keys.ExpectArray();
    std::vector<platform::Keyframe> frames;
    frames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = keys.Item(i);
        item.ExpectObject({"time", "value", "inTangent", "outTangent"});
        frames.push_back({ReadFloat(item, "time", true), ReadFloat(item, "value", true),
                          ReadFloat(item, "inTangent", false), ReadFloat(item, "outTangent", false)});
        // Times are compared after narrowing to float, so equal times are refused, and so are 1
        // and 1.00000001, which both become 1.0f.
        if (i > 0 && !(frames[i].time > frames[i - 1].time))
            item.Child("time").Fail("must be above the time of the key before it");
    }
    platform::AnimationCurve curve(std::move(frames));
    curve.preWrapMode = ReadWrapMode(field, "preWrapMode");
    curve.postWrapMode = ReadWrapMode(field, "postWrapMode");
    return curve;
}

}  // namespace game
