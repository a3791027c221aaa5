/*
 * Evaluates colour and alpha as two separate tracks, so their keys need not share times. SetKeys
 * sorts both lists, and Blend relies on that order when it takes the first key at or after the
 * time.
 */
#include "platform/toolkit/Gradient.h"

#include <algorithm>

namespace platform {

namespace {

template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value none, Get get) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way.
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
            return Lerp(get(keys[i - 1]), get(keys[i]), t);
        }
    }
    return get(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys with equal times keep their given order and form a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const Color rgb = Blend(colorKeys_, time, Color::white(), [](const GradientColorKey& k) { return k.color; });
    const float alpha = Blend(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // The alpha inside a colour key is replaced here.
    return rgb.WithAlpha(alpha);
}

}  // namespace platform
