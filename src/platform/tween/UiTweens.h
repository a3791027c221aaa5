// Tweens of interface objects: fades, colours and fills of graphics, moves and scales of rectangles,
// punches and shakes. Each takes the component it animates as its target, so it ends when that
// component's object is destroyed, and Tweens::Kill(component) ends it. Start values are read when
// the tween starts (its first frame), end values are fixed here.
#pragma once

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Material.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween FadeTo(CanvasGroup& group, float alpha, double duration);
// The alpha of the graphic's colour, red, green and blue left as they are at each step.
Tween FadeTo(Graphic& graphic, float alpha, double duration);
Tween ColorTo(Graphic& graphic, Color color, double duration);
Tween FillTo(Image& image, float fillAmount, double duration);
// The alpha of a material's colour. A material is no scene object, so the tween has no target: it
// keeps the material alive until it ends, and only Kill or KillById(material.get()) end it early.
Tween FadeTo(const MaterialPtr& material, float alpha, double duration);

// World position of the pivot.
Tween MoveTo(RectTransform& rect, Vector3 world, double duration);
Tween MoveAnchoredTo(RectTransform& rect, Vector2 anchored, double duration);
// The y of the local position, x and z left as they are at each step.
Tween MoveLocalYTo(RectTransform& rect, float y, double duration);
// Jumps the local position to `local`: it moves there evenly while `jumps` arcs of `height` lift it
// on the way (each arc up and back down), so it lands on the target. Linear unless eased otherwise.
Tween LocalJumpTo(RectTransform& rect, Vector3 local, float height, int jumps, double duration);
Tween ScaleTo(RectTransform& rect, Vector3 scale, double duration);
Tween ScaleTo(RectTransform& rect, float scale, double duration);

Tween PunchScale(RectTransform& rect, Vector3 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween PunchAnchored(RectTransform& rect, Vector2 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween ShakeAnchored(RectTransform& rect, Vector2 strength, double duration, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
// Degrees about z.
Tween ShakeRotation(RectTransform& rect, float strength, double duration, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace platform
