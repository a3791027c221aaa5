/*
 * Builds tweens for interface objects and materials by giving Tweens a getter and a setter for one
 * property. For scene objects the closures hold a weak reference, and the object is set as the
 * tween's target, so the runner can drop the tween once it is gone. One helper serves moves to a
 * fixed end value, the other punches and shakes that return to where they began. The returned
 * handle is already running and can be chained further.
 */
#include "platform/tween/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {

// A getter and setter through a weak handle: a destroyed target reads as the default and ignores writes.
template <class C, class T, class Get, class Set>
Tween Animate(C& target, T end, double duration, Get get, Set set) {
    // The closures outlive this call, so they capture the weak reference and not the target
    // itself. T is deduced from the end value, which therefore has to have the property's own
    // type.
    auto ref = target.template RefAs<C>();
    return Tweens::To<T>(
               [ref, get] { return ref ? get(*ref) : T{}; },
               [ref, set](const T& v) {
                   if (ref) set(*ref, v);
               },
               end, duration)
        .SetTarget(target);
}

// makeTween receives the getter and setter and returns the punch or shake built on them; scale
// picks the local scale over the anchored position.
template <class Offset>
Tween Wobble(RectTransform& rect, Offset makeTween, bool scale) {
    auto ref = rect.RefAs<RectTransform>();
    auto get = [ref, scale]() -> Vector3 {
        if (!ref) return {};
        return scale ? ref->localScale() : ref->anchoredPosition3D();
    };
    // For the anchored position only x and y are written, so any z in the offset is dropped.
    auto set = [ref, scale](const Vector3& v) {
        if (!ref) return;
        if (scale)
            ref->SetLocalScale(v);
        else
            ref->SetAnchoredPosition(v.xy());
    };
    return makeTween(get, set).SetTarget(rect);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, double duration) {
    return Animate(group, alpha, duration, [](CanvasGroup& g) { return g.alpha(); },
                   [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween FadeTo(Graphic& graphic, float alpha, double duration) {
    // Reads the colour again at each step and replaces only its alpha, so changes others make to
    // red, green and blue during the fade survive. ColorTo writes the whole colour, alpha
    // included.
    return Animate(graphic, alpha, duration, [](Graphic& g) { return g.color().a; },
                   [](Graphic& g, float a) { g.SetColor(g.color().WithAlpha(a)); });
}

Tween ColorTo(Graphic& graphic, Color color, double duration) {
    return Animate(graphic, color, duration, [](Graphic& g) { return g.color(); },
                   [](Graphic& g, const Color& c) { g.SetColor(c); });
}

Tween FillTo(Image& image, float fillAmount, double duration) {
    return Animate(image, fillAmount, duration, [](Image& i) { return i.fillAmount(); },
                   [](Image& i, float f) { i.SetFillAmount(f); });
}

Tween FadeTo(const MaterialPtr& material, float alpha, double duration) {
    // Without a material the result is the empty handle, on which chained calls do nothing.
    if (!material) return {};
    // The closures hold their own copy of the pointer. A material is not given as a target, so
    // ending the tween from outside goes through KillById with the material's address.
    return Tweens::To<float>([material] { return material->color.a; },
                             [material](const float& a) { material->color = material->color.WithAlpha(a); }, alpha,
                             duration)
        .SetId(material.get());
}

Tween MoveTo(RectTransform& rect, Vector3 world, double duration) {
    return Animate(rect, world, duration, [](RectTransform& r) { return r.position(); },
                   [](RectTransform& r, const Vector3& p) { r.SetPosition(p); });
}

Tween MoveAnchoredTo(RectTransform& rect, Vector2 anchored, double duration) {
    return Animate(rect, anchored, duration, [](RectTransform& r) { return r.anchoredPosition(); },
                   [](RectTransform& r, const Vector2& p) { r.SetAnchoredPosition(p); });
}

Tween MoveLocalYTo(RectTransform& rect, float y, double duration) {
    return Animate(rect, y, duration, [](RectTransform& r) { return r.localPosition().y; },
                   [](RectTransform& r, float v) {
                       // Only y is replaced in a freshly read position, so another tween may move
                       // x at the same time.
                       auto p = r.localPosition();
                       p.y = v;
                       r.SetLocalPosition(p);
                   });
}

// Drives a progress from 0 to 1 and computes the position from it: a straight line from start to
// local, with the arcs added to y. Linear ease replaces the runner's default, so the arcs take
// equal time.
Tween LocalJumpTo(RectTransform& rect, Vector3 local, float height, int jumps, double duration) {
    auto ref = rect.RefAs<RectTransform>();
    // Shared, so that copies of the callback see one start value.
    auto start = std::make_shared<std::optional<Vector3>>();
    const int arcs = std::max(jumps, 1);
    return Tweens::Value(0, 1, duration,
                         [ref, start, local, height, arcs](float t) {
                             if (!ref) return;
                             // Taken at the first step rather than at the call, so a delay or an
                             // earlier move is respected; later steps and loops keep it.
                             if (!*start) *start = ref->localPosition();
                             auto p = Lerp(**start, local, t);
                             // With 2 arcs, t 0.25 gives phase 0.5 and 4 * 0.5 * 0.5 = 1, the full
                             // height; t 0.5 gives phase 1, a fraction of 0, and touches the line
                             // between the arcs.
                             const float phase = t * static_cast<float>(arcs);
                             const float within = phase - std::floor(phase);
                             // At the very end the last arc has landed.
                             p.y += t >= 1 ? 0 : height * 4 * within * (1 - within);
                             ref->SetLocalPosition(p);
                         })
        .SetEase(Ease::Linear)
        .SetTarget(rect);
}

Tween ScaleTo(RectTransform& rect, Vector3 scale, double duration) {
    return Animate(rect, scale, duration, [](RectTransform& r) { return r.localScale(); },
                   [](RectTransform& r, const Vector3& s) { r.SetLocalScale(s); });
}

Tween ScaleTo(RectTransform& rect, float scale, double duration) { return ScaleTo(rect, Vector3(scale, scale, scale), duration); }

Tween PunchScale(RectTransform& rect, Vector3 punch, double duration, int vibrato, float elasticity) {
    // Capturing by reference is enough, because Wobble calls the lambda before it returns.
    return Wobble(
        rect, [&](auto get, auto set) { return Tweens::Punch(get, set, punch, duration, vibrato, elasticity); }, true);
}

Tween PunchAnchored(RectTransform& rect, Vector2 punch, double duration, int vibrato, float elasticity) {
    return Wobble(
        rect, [&](auto get, auto set) { return Tweens::Punch(get, set, Vector3(punch), duration, vibrato, elasticity); },
        false);
}

Tween ShakeAnchored(RectTransform& rect, Vector2 strength, double duration, int vibrato, float randomness, bool fadeOut) {
    return Wobble(
        rect,
        [&](auto get, auto set) {
            return Tweens::Shake(get, set, Vector3(strength), duration, vibrato, randomness, fadeOut);
        },
        false);
}

// Shake gives z a random sign at full faded strength, so the angle swings either side of its
// start: with strength 10 and 5 fading steps, the first point is 8 or -8 away and the fourth 2 or
// -2.
Tween ShakeRotation(RectTransform& rect, float strength, double duration, int vibrato, float randomness, bool fadeOut) {
    auto ref = rect.RefAs<RectTransform>();
    // The angle rides in z of a vector whose x and y stay still.
    return Tweens::Shake([ref]() -> Vector3 { return {0, 0, ref ? ref->localRotationZ() : 0}; },
                         [ref](const Vector3& v) {
                             if (ref) ref->SetLocalRotationZ(v.z);
                         },
                         {0, 0, strength}, duration, vibrato, randomness, fadeOut)
        .SetTarget(rect);
}

}  // namespace platform
