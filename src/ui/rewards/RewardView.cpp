/*
 * Binds a reward to icon, text and plugins, and plays the timed change from a duplicate to its
 * replacement. Every binding of one component goes through BindWithSingleComponent, and the morph
 * calls that method again halfway through to swap the content while the view is faded out. The
 * running tween doubles as the state flag: IsMorphing decides whether the duplicate or the
 * replacement is shown. The two plugins at the end keep their own copy of what was bound and read
 * it when their button is clicked.
 */
#include "ui/rewards/RewardView.h"

#include <algorithm>

#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "foundation/rewards/SkinCatalog.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// The duplicate stays for 1 second, then each half of the morph takes 0.25, so the whole sequence
// lasts 1.5 seconds.
constexpr double kDuplicateShowing = 1.0;
constexpr double kMorphHalf = 0.25;

// Fills in the first "{0}" alone; a pattern without one comes back unchanged.
std::string Format(const std::string& pattern, std::size_t count) {
    std::string out = pattern;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(count));
    return out;
}

}  // namespace

// Replaces the whole list and keeps the first occurrence of each plugin, so a plugin listed twice
// is still told once per binding.
void RewardView::SetPlugins(std::vector<platform::Ref<RewardViewPlugin>> plugins) {
    _plugins.clear();
    for (auto& plugin : plugins)
        if (plugin && std::find(_plugins.begin(), _plugins.end(), plugin) == _plugins.end()) _plugins.push_back(plugin);
}

void RewardView::BindReward(const Reward& reward, const std::optional<platform::Sprite>& sprite) {
    if (reward.components.size() == 1) {
        BindWithSingleComponent(reward.components.front(), sprite);
        return;
    }
    if (avatarView) avatarView->SetActive(false);
    if (reward.components.empty()) {
        ShowPlainIcon(iconResources ? iconResources->GetIconForReward(reward) : platform::Sprite{});
        if (text) text->SetText(I18n::Get("MISHIT") + "!");
    } else {
        // With several components there is no single one to report, so ComponentData falls back to
        // its fixed text.
        _boundRewardComponent.reset();
        if (text) text->SetText(Format(I18n::Get("X_ITEMS"), reward.components.size()));
        ShowPlainIcon(iconResources ? iconResources->GetIconForReward(reward) : platform::Sprite{});
        for (const auto& plugin : _plugins)
            if (plugin) plugin->OnRewardBound(reward);
    }
    // Comes last because the icon chosen above would otherwise overwrite the caller's picture.
    if (sprite) OverrideRewardSprite(*sprite);
}

void RewardView::BindWithSingleComponent(const RewardComponent& component, const std::optional<platform::Sprite>& sprite) {
    // Stores the component itself, not the duplicate on display: the morph's callback binds from
    // this field to reveal the replacement.
    _boundRewardComponent = component;
    // The first call for a component with a duplicate finds no tween and shows the duplicate. The
    // call made from inside the morph finds the tween active and shows the component, and this
    // also keeps it from starting another morph.
    const bool showDuplicate = component.duplicate && !IsMorphing();
    const RewardComponent& shown = showDuplicate ? *component.duplicate : component;
    if (text) text->SetText(RewardsExtensions::GetComponentText(shown));
    ShowIcon(shown);
    for (const auto& plugin : _plugins)
        if (plugin) plugin->OnRewardComponentBound(shown);
    if (sprite) OverrideRewardSprite(*sprite);
    if (showDuplicate) StartDuplicateMorph();
}

void RewardView::OverrideRewardSprite(const platform::Sprite& sprite) {
    if (avatarView) avatarView->SetActive(false);
    ShowPlainIcon(sprite);
}

std::string RewardView::ComponentData() const {
    return _boundRewardComponent ? _boundRewardComponent->ToString() : "Not a single component reward";
}

void RewardView::ShowPlainIcon(const platform::Sprite& sprite) {
    if (!iconImage) return;
    // An avatar shown earlier may have switched this object off, so it is turned on again before
    // the sprite is set.
    iconImage->gameObject().SetActive(true);
    iconImage->SetSprite(sprite);
}

// Avatar frame and plain icon exclude each other: the frame is hidden first and comes back just
// for a skin of type AVATAR when the view has a frame.
void RewardView::ShowIcon(const RewardComponent& shown) {
    if (avatarView) avatarView->SetActive(false);
    if (shown.type != RewardType::SKIN) {
        ShowPlainIcon(iconResources ? iconResources->GetIconForRewardComponent(shown) : platform::Sprite{});
        return;
    }
    const auto skin = SkinCatalog::Find(shown.value);
    // Used both when the catalogue lacks the skin and when the skin has an empty thumbnail;
    // without icon resources the fallback is empty too.
    const platform::Sprite fallback = iconResources ? iconResources->DefaultSkinThumbnail() : platform::Sprite{};
    if (skin && skin->SkinType() == SkinType::AVATAR && avatarView) {
        avatarView->SetActive(true);
        if (avatarIconImage) avatarIconImage->SetSprite(skin->Thumbnail().empty() ? fallback : skin->Thumbnail());
        if (iconImage) iconImage->gameObject().SetActive(false);
        return;
    }
    ShowPlainIcon(skin && !skin->Thumbnail().empty() ? skin->Thumbnail() : fallback);
}

void RewardView::StartDuplicateMorph() {
    if (IsMorphing()) return;
    auto self = RefAs<RewardView>();
    // Builds one half of the morph, with its parts joined so that they run together. It runs right
    // here while the sequence is put together, so capturing this does not outlive the call.
    auto fadeAndShrink = [this](float alpha, float scale) {
        auto step = platform::Tweens::NewSequence();
        if (canvasGroup) step.Join(platform::FadeTo(*canvasGroup, alpha, kMorphHalf));
        // The text is scaled apart from rewardContainer, so it need not be a child of it.
        if (text && text->rectTransform()) step.Join(platform::ScaleTo(*text->rectTransform(), scale, kMorphHalf));
        if (rewardContainer) step.Join(platform::ScaleTo(*rewardContainer, scale, kMorphHalf));
        // Keeps the half its length when the view has nothing to animate.
        step.Join(platform::Tweens::Value(0, 1, kMorphHalf, [](float) {}));
        return step;
    };
    // Order matters: wait, shrink to nothing, swap the content while invisible, then grow back.
    // The swap sits between the halves so the change of icon and text is not seen.
    auto sequence = platform::Tweens::NewSequence();
    sequence.AppendInterval(kDuplicateShowing)
        .Append(fadeAndShrink(0, 0))
        .AppendCallback([self] {
            // The view may be gone, or may have been bound to a reward of several components
            // during the wait; in both cases nothing is swapped.
            if (!self || !self->_boundRewardComponent) return;
            // The morph runs, so the replacement itself shows now.
            self->BindWithSingleComponent(*self->_boundRewardComponent);
            self->FlyReplacement();
            if (self->duplicateSound) SoundsExtensions::PlaySound(self->duplicateSound);
        })
        .Append(fadeAndShrink(1, 1))
        .SetTarget(*this)
        .OnComplete([self] {
            // Clearing the handle makes IsMorphing false again, so the next component with a
            // duplicate can start its own morph. A killed tween does the same below.
            if (self) self->_duplicateTween = {};
        })
        .OnKill([self] {
            if (self) self->_duplicateTween = {};
        });
    _duplicateTween = sequence;
}

// Tokens and QUEST_PASS_RP have their own currency; all other kinds fly as coins. Without an
// animation instance the flight is skipped and the morph goes on.
void RewardView::FlyReplacement() {
    if (!_boundRewardComponent || !CurrencyAcquisitionAnimation::instanceExists()) return;
    using Type = CurrencyAcquisitionAnimation::CurrencyType;
    const auto kind = _boundRewardComponent->type;
    const Type currency = kind == RewardType::TOKENS          ? Type::CURRENCY_TOKEN
                          : kind == RewardType::QUEST_PASS_RP ? Type::CURRENCY_RP
                                                              : Type::CURRENCY_COIN;
    // Stays empty when there is no icon to start from, which leaves the start position to the
    // animation.
    std::optional<platform::Vector3> from;
    if (iconImage && iconImage->rectTransform()) from = iconImage->rectTransform()->position();
    CurrencyAcquisitionAnimation::instance()->StartAnimation(currency, from, std::nullopt);
}

// Stops a morph still running, so its steps do not go on animating parts of a destroyed view.
void RewardView::OnDestroy() { _duplicateTween.Kill(); }

void LootboxPropabilitiesPreviewRewardViewPlugin::OnRewardBound(const Reward&) {
    if (!propabilitiesWindowButton) return;
    _boundRewardComponent.reset();
    propabilitiesWindowButton->gameObject().SetActive(false);
}

void LootboxPropabilitiesPreviewRewardViewPlugin::OnRewardComponentBound(const RewardComponent& component) {
    if (!propabilitiesWindowButton) return;
    _boundRewardComponent = component;
    // The view passes the component on display, so during the first phase of a morph the button
    // follows the duplicate, and the rebinding halfway updates it.
    propabilitiesWindowButton->gameObject().SetActive(component.type == RewardType::LOOT_BOX);
}

// Subscribes once; the handler reads the component bound at the time of the click, so later
// bindings need no new subscription.
void LootboxPropabilitiesPreviewRewardViewPlugin::Start() {
    if (!propabilitiesWindowButton) return;
    auto self = RefAs<LootboxPropabilitiesPreviewRewardViewPlugin>();
    propabilitiesWindowButton->onClick()
        .Subscribe([self](platform::Unit) {
            if (self) self->OpenProbabilities();
        })
        .AddTo(*this);
}

void LootboxPropabilitiesPreviewRewardViewPlugin::OpenProbabilities() {
    // Checks the kind again at the click instead of relying on the button being hidden.
    if (!_boundRewardComponent || _boundRewardComponent->type != RewardType::LOOT_BOX) return;
    WindowsSpawner::OpenLootBoxProbabilities(_boundRewardComponent->modifier.value_or(0));
}

void RewardPreviewRewardViewPlugin::OnRewardBound(const Reward& reward) {
    if (!rewardPreviewButton) return;
    // A copy is kept because the dialog opens later, on a click, when the caller's reward may no
    // longer exist.
    _boundReward = reward;
    rewardPreviewButton->gameObject().SetActive(reward.components.size() > 1);
}

void RewardPreviewRewardViewPlugin::OnRewardComponentBound(const RewardComponent&) {
    if (!rewardPreviewButton) return;
    // Drops the earlier reward, so a click cannot list components the view no longer shows.
    _boundReward.reset();
    rewardPreviewButton->gameObject().SetActive(false);
}

void RewardPreviewRewardViewPlugin::Start() {
    if (!rewardPreviewButton) return;
    auto self = RefAs<RewardPreviewRewardViewPlugin>();
    rewardPreviewButton->onClick()
        .Subscribe([self](platform::Unit) {
            if (!self || !self->_boundReward) return;
            if (auto* spawner = WindowsSpawner::instance()) spawner->AllRewardsDialog(*self->_boundReward);
        })
        .AddTo(*this);
}

}  // namespace game
