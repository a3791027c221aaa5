/*
 * Turns a progress count into pictures, at once or by tweens, after clamping it to 0 to
 * _maxProgress. Init and AddProgress both go through SetProgress, which hands over to Animate or
 * SetInstantly by its animate flag. The tweens carry this component as their target, so
 * SetInstantly and OnDestroy can end them. _currentProgress holds the count asked for, while
 * _shownStage and the parts' alpha hold what is seen, which may lag during an animation.
 */
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeJackpotProgress.h"

#include "foundation/i18n/I18n.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void VudiraDadurudeJackpotProgress::Awake() {
    if (IsNormalProgress() && normalProgressImage)
        _normalProgressRectTransform = normalProgressImage->GetComponent<platform::RectTransform>();
}

void VudiraDadurudeJackpotProgress::OnDestroy() { platform::Tweens::Kill(*this); }

void VudiraDadurudeJackpotProgress::Init(std::int32_t maxProgress, std::int32_t currentProgress) {
    _maxProgress = maxProgress;
    Validate(maxProgress);
    SetProgress(currentProgress, false);
}

// NORMAL needs one picture more than the maximum, since stage 0 has its own: a maximum of 5 takes
// 6 pictures, or 5 parts in BONUS_GAME.
bool VudiraDadurudeJackpotProgress::Validate(std::int32_t maxProgress) const {
    const bool right = IsBonusGameProgress()
                           ? static_cast<std::size_t>(maxProgress) == bonusGameJackpotProgressParts.size()
                           : static_cast<std::size_t>(maxProgress) + 1 == jackpotProgressTextures.size();
    if (!right) platform::Log::Error("Bad jackpot progress configuration");
    return right;
}

void VudiraDadurudeJackpotProgress::SetProgress(std::int32_t progress, bool animate,
                                                float singleProgressValueChangeAnimationDuration) {
    if (progress > _maxProgress) {
        platform::Log::Error("You are trying to set higher progress than it is possible! Setting maximum possible progress.");
        progress = _maxProgress;
    } else if (progress < 0) {
        platform::Log::Error("You are trying to set smaller progress than it is possible! Setting minimum possible progress.");
        progress = 0;
    }
    if (animate)
        Animate(_currentProgress, progress, singleProgressValueChangeAnimationDuration);
    else
        SetInstantly(progress);
    // Stored at once, even while the animation runs, so a further AddProgress adds to the new
    // count.
    _currentProgress = progress;
}

void VudiraDadurudeJackpotProgress::AddProgress(std::int32_t progressToAdd, float singleProgressValueChangeAnimationDuration) {
    SetProgress(_currentProgress + progressToAdd, true, singleProgressValueChangeAnimationDuration);
}

void VudiraDadurudeJackpotProgress::ShowPicture(std::int32_t stage) {
    // Kept even when no picture fits the stage, so ShownProgress follows the stage and not the
    // sprite.
    _shownStage = stage;
    if (normalProgressImage && stage >= 0 && static_cast<std::size_t>(stage) < jackpotProgressTextures.size())
        normalProgressImage->SetSprite(jackpotProgressTextures[static_cast<std::size_t>(stage)]);
}

void VudiraDadurudeJackpotProgress::Animate(std::int32_t from, std::int32_t to, float step) {
    if (to == from) return;
    if (IsNormalProgress()) {
        if (to > from) {
            ShowPicture(to);
            // Two Yoyo loops of half a step each: up to the maximum scale and back again within
            // one step.
            if (_normalProgressRectTransform)
                platform::ScaleTo(*_normalProgressRectTransform, normalProgressIncreaseMaxScaleAnimationValue, step / 2)
                    .SetLoops(2, platform::LoopType::Yoyo)
                    .SetTarget(*this);
            return;
        }
        // Down to picture 0 whatever the target: the machine only ever lowers its progress to 0.
        platform::Tweens::Kill(*this);
        auto self = RefAs<VudiraDadurudeJackpotProgress>();
        auto sequence = platform::Tweens::NewSequence();
        // From 3, the callbacks show 2, 1 and 0: the first without a delay, the others one step
        // apart.
        for (std::int32_t k = 0; k < from; ++k) {
            if (k > 0) sequence.AppendInterval(step);
            sequence.AppendCallback([self, stage = from - 1 - k] {
                if (auto* progress = self.get()) progress->ShowPicture(stage);
            });
        }
        sequence.SetTarget(*this);
        return;
    }
    if (to < from) return;
    // Parts are numbered from 0, so going from 2 to 4 fades in parts 2 and 3.
    for (std::int32_t part = from; part < to; ++part)
        if (static_cast<std::size_t>(part) < bonusGameJackpotProgressParts.size() && bonusGameJackpotProgressParts[part])
            platform::FadeTo(*bonusGameJackpotProgressParts[part], 1, step).SetTarget(*this);
}

void VudiraDadurudeJackpotProgress::SetInstantly(std::int32_t progress) {
    // Ends running fades and picture steps, which would otherwise overwrite what is set here.
    platform::Tweens::Kill(*this);
    if (IsNormalProgress()) {
        ShowPicture(progress);
        return;
    }
    for (std::size_t part = 0; part < bonusGameJackpotProgressParts.size(); ++part) {
        if (!bonusGameJackpotProgressParts[part]) continue;
        auto color = bonusGameJackpotProgressParts[part]->color();
        // With a progress of 2, parts 0 and 1 get alpha 1 and the rest 0.
        color.a = static_cast<std::int32_t>(part) < progress ? 1.0f : 0.0f;
        bonusGameJackpotProgressParts[part]->SetColor(color);
    }
}

std::int32_t VudiraDadurudeJackpotProgress::ShownProgress() const {
    if (IsNormalProgress()) return _shownStage;
    std::int32_t lit = 0;
    // A part counts as soon as its fade-in has begun, not when it is fully lit.
    for (const auto& part : bonusGameJackpotProgressParts) lit += part && part->color().a > 0 ? 1 : 0;
    return lit;
}

std::vector<std::string> VudiraDadurudeJackpotProgress::TextViewLines() const {
    return {I18n::GetOr(titleKey, "Jackpot") + " " + std::to_string(ShownProgress()) + "/" + std::to_string(_maxProgress)};
}

}  // namespace game
