/*
 * Shows the reward of the selected season or collection and lets the player collect it. Navigation
 * and season changes both end in Show, which stores the reward and has UpdateUI choose the look: a
 * collect button with the total, a collected panel, or a looping preview of the reward's
 * components. OnCollectButtonClick works on that same stored reward and opens the rewards window
 * once the request succeeds. A running preview must be killed before another look or preview takes
 * over, because it loops without end.
 */
#include "stickers/rewards/StickersRewardsController.h"

#include <stdexcept>

#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "startup/profile/SkinsManager.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The coin icon at three quarters of the text size, then the amount with grouped thousands: 12500
// reads as "12,500".
std::string StickersRewardsController::CoinsText(std::int64_t coins) {
    return "<size=75%><sprite name=coin></size> " + FormatNumber(coins, "#,##");
}

// Coins are not summed: components of 500 coins and of 200 coins with skin 7 become COINS 500,
// COINS 200 and SKIN 7, in that order.
Reward StickersRewardsController::ConvertToRewardType(const StickersRewardResponse& reward) {
    Reward converted;
    for (const auto& part : reward.rewardComponents) {
        converted.components.emplace_back(RewardType::COINS, part.coinsReward);
        if (part.skinId) converted.components.emplace_back(RewardType::SKIN, *part.skinId);
    }
    return converted;
}

// The reward depends on two sources, so both are followed and each handler reads the other's
// current value. SelectedCollection is only read, not followed: it has to be set before the
// navigation state is published, or the previous collection's reward is shown.
void StickersRewardsController::Start() {
    auto self = RefAs<StickersRewardsController>();
    if (stickersNavigationManager)
        stickersNavigationManager->OnNavigationStateChanged()
            .Subscribe([self](const SharedNavigationState& state) {
                if (!self || !state || !self->stickersUIManager) return;
                if (state->displayedRewardType == NavigationState::RewardType::SEASON) {
                    const auto& season = self->stickersUIManager->SelectedSeason.Value();
                    // With nothing selected, Show gets no reward and clears the texts instead of
                    // keeping the old ones.
                    self->Show(season ? std::optional(season->SeasonReward) : std::nullopt);
                } else {
                    const auto& collection = self->stickersUIManager->SelectedCollection.Value();
                    self->Show(collection ? std::optional(collection->Data.collectionReward) : std::nullopt);
                }
            })
            .AddTo(*this);
    if (stickersUIManager)
        stickersUIManager->SelectedSeason.Subscribe([self](const SharedCompoundSeason& season) {
            if (!self) return;
            const auto& state = self->stickersNavigationManager ? self->stickersNavigationManager->CurrentState() : SharedNavigationState();
            // Until there is a navigation state, the season's reward is the default. While a
            // collection's reward is on display, a new season value re-reads the collection rather
            // than switching to the season.
            if (!state || state->displayedRewardType == NavigationState::RewardType::SEASON) {
                self->Show(season ? std::optional(season->SeasonReward) : std::nullopt);
            } else {
                const auto& collection = self->stickersUIManager->SelectedCollection.Value();
                self->Show(collection ? std::optional(collection->Data.collectionReward) : std::nullopt);
            }
        }).AddTo(*this);
    if (redeemButton)
        redeemButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->OnCollectButtonClick();
            })
            .AddTo(*this);
}

// The preview repeats forever and its tweens work on the container, so it has to end with the
// controller.
void StickersRewardsController::OnDestroy() { _currentAnimationSequence.Kill(); }

void StickersRewardsController::Show(std::optional<StickersRewardResponse> reward) {
    _currentlyDisplayedReward = std::move(reward);
    UpdateUI();
}

// Redeemable shows the button and the total, redeemed the collected panel, and neither flag the
// container with the preview. A missing reward counts as neither. Everything is set on each call,
// so no look depends on the one before it.
void StickersRewardsController::UpdateUI() {
    const auto& reward = _currentlyDisplayedReward;
    const bool redeemable = reward && reward->redeemable;
    const bool redeemed = reward && reward->redeemed;
    if (redeemButton) SetShown(redeemButton->gameObject().ref(), redeemable);
    SetShown(collectedPanel, redeemed);
    SetShown(rewardContainer, !redeemable && !redeemed);
    if (finalCoinsRewardText) {
        finalCoinsRewardText->SetText(reward ? CoinsText(reward->coinsReward) : "");
        // The total belongs to the collectable look.
        finalCoinsRewardText->gameObject().SetActive(redeemable);
    }
    // Hides the final avatar left over from a redeemable reward shown earlier.
    if (!redeemable) SetShown(finalAvatarRewardContainer, false);
    if (!redeemable) {
        // Redeemed and missing rewards come this way too, which also ends the sequence of the
        // reward shown before.
        StartRewardComponentsAnimation();
        return;
    }
    _currentAnimationSequence.Kill();
    SetShown(finalAvatarRewardContainer, reward->rewardAvatarId.has_value());
    if (reward->rewardAvatarId) ApplySkinLook(*reward->rewardAvatarId, finalAvatarView, finalAvatarRewardImage, finalSkinImage);
}

// Avatars appear in the avatar object, other skin types in the plain picture. An unknown skin, or
// no SkinsManager, counts as not an avatar and gets the default thumbnail. Both pictures receive
// the sprite, though only one of them is meant to be visible.
void StickersRewardsController::ApplySkinLook(std::int32_t skinId, const Ref<GameObject>& avatar, const Ref<Image>& avatarPicture,
                                              const Ref<Image>& skinPicture) {
    const auto asset = SkinsManager::instanceExists() ? SkinsManager::instance()->GetGenericSkinAssetDataById(skinId) : nullptr;
    const bool isAvatar = asset && asset->SkinType() == SkinType::AVATAR;
    SetShown(avatar, isAvatar);
    if (skinPicture) SetShown(skinPicture->gameObject().ref(), !isAvatar);
    Sprite thumbnail = asset ? asset->Thumbnail() : Sprite();
    if (thumbnail.empty()) thumbnail = defaultSkinThumbnail;
    if (avatarPicture) avatarPicture->SetSprite(thumbnail);
    if (skinPicture) skinPicture->SetSprite(thumbnail);
}

void StickersRewardsController::StartRewardComponentsAnimation() {
    const auto rect = rewardContainer ? rewardContainer->GetComponent<RectTransform>() : Ref<RectTransform>();
    const auto group = rewardContainer ? rewardContainer->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
    // A sequence stopped midway can leave the container faded, shrunk or shifted, so it goes back
    // to its resting look before anything new is shown.
    if (group) group->SetAlpha(1);
    if (rect) {
        rect->SetLocalScale({1, 1, 1});
        rect->SetAnchoredPosition({0, 0});
    }
    _currentAnimationSequence.Kill();
    if (!_currentlyDisplayedReward) {
        if (rewardTitleText) rewardTitleText->SetText("");
        if (rewardText) rewardText->SetText("");
        return;
    }
    const auto parts = _currentlyDisplayedReward->rewardComponents;
    // The last component is shown first because the loop begins by moving the current one out and
    // bringing in the first. With BASE and TIME_BONUS the player sees TIME_BONUS, BASE, TIME_BONUS
    // and so on, and each pass ends on the component the next one starts from.
    if (!parts.empty()) UpdateRewardComponent(parts.back());
    // A single component has nothing to alternate with and stays still.
    if (parts.size() == 1) return;
    auto sequence = Tweens::NewSequence();
    const double d = rewardComponentsAnimationDuration;
    const float shift = rewardComponentsAnimationTranslation;
    auto self = RefAs<StickersRewardsController>();
    for (const auto& part : parts) {
        // Out to the left, shrinking and fading.
        if (group) sequence = sequence.Append(FadeTo(*group, 0, d));
        // Fade, move and shrink run together: the first one available is appended and the others
        // join it. Without a CanvasGroup the move has to open the step, or it would join the
        // interval before it.
        if (rect) sequence = (group ? sequence.Join(MoveAnchoredTo(*rect, {-shift, 0}, d)) : sequence.Append(MoveAnchoredTo(*rect, {-shift, 0}, d)))
                                 .Join(ScaleTo(*rect, 0.5f, d));
        // Runs once the container has moved out. It jumps to the right side and takes its new
        // content there, so the next component slides in from the right. The component is captured
        // by value, since the stored reward can be replaced while the loop runs.
        sequence = sequence.AppendCallback([self, rect, shift, part] {
            if (rect) rect->SetAnchoredPosition({shift, 0});
            if (self) self->UpdateRewardComponent(part);
        });
        if (rect) sequence = sequence.Append(ScaleTo(*rect, 1.0f, d)).Join(MoveAnchoredTo(*rect, {0, 0}, d));
        if (group) sequence = rect ? sequence.Join(FadeTo(*group, 1, d)) : sequence.Append(FadeTo(*group, 1, d));
        // With a duration of 0.5, an interval of 3 and both the rect and the group present, each
        // component takes 0.5 out, 0.5 in and 3 at rest, so 4 in all.
        sequence = sequence.AppendInterval(rewardComponentsAnimationInterval);
    }
    // The delay gives the component already on display its own time at rest before it moves out.
    _currentAnimationSequence = sequence.SetLoops(-1).SetDelay(rewardComponentsAnimationInterval).SetTarget(*this);
}

// Called directly for the first look and from the sequence for each change. A component type other
// than the two handled throws, but only when there is a title text to fill.
void StickersRewardsController::UpdateRewardComponent(const StickersRewardComponentResponse& part) {
    if (rewardTitleText) {
        switch (part.componentRewardType) {
            case StickersRewardComponentType::BASE: ui::Translate(rewardTitleText, "COMPLETION_REWARD"); break;
            case StickersRewardComponentType::TIME_BONUS: ui::Translate(rewardTitleText, "EARLY_COMPLETION_BONUS"); break;
            default: throw std::out_of_range("componentRewardType");
        }
    }
    if (rewardText) rewardText->SetText(CoinsText(part.coinsReward));
    // Also hides the skin of the previous component when this one brings only coins.
    SetShown(avatarRewardContainer, part.skinId.has_value());
    if (part.skinId) ApplySkinLook(*part.skinId, avatarView, avatarImage, skinImage);
}

void StickersRewardsController::OnCollectButtonClick() {
    const auto& reward = _currentlyDisplayedReward;
    const auto season = stickersUIManager ? stickersUIManager->SelectedSeason.Value() : nullptr;
    // The _collecting flag stops a second click from sending the request again while one is
    // running. The id and the season are checked here because both are dereferenced for the
    // request below.
    if (_collecting || !reward || !reward->redeemable || !reward->rewardId || !season || !rewardsDataProvider) return;
    _collecting = true;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    // A snapshot, because the player may move to another season or collection before the answer
    // arrives, and the rewards window must show what was collected.
    const auto shown = *reward;
    auto self = RefAs<StickersRewardsController>();
    rewardsDataProvider->CollectReward(*reward->rewardId, season->Id)
        .Subscribe(
            [self, shown](const StickersCollectRewardResponse&) {
                LoadingScreenManager::HideLoadingScreen();
                if (!self) return;
                // Only the flag changes here. The button and the collected panel follow when Show
                // is next called with the updated reward.
                self->_collecting = false;
                if (self->coinsSound) SoundsExtensions::PlaySound(self->coinsSound);
                if (WindowsSpawner::instanceExists())
                    if (auto window = WindowsSpawner::instance()->RewardsWindow()) window->ShowRewardsWindow(ConvertToRewardType(shown), "");
            },
            [self](std::exception_ptr error) {
                Log::Exception(error);
                // Clearing the flag on failure lets the player press the button again.
                if (self) self->_collecting = false;
                ShowStickersConnectionError();
            })
        .AddTo(*this);
}

}  // namespace game
