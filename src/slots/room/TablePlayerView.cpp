/*
 * Runs one seat's visuals: it writes the player's data into the widgets and plays the tweens of
 * the applause button, the cloud and the flying icons. A new show or hide kills the tween in
 * progress and uses the widget's present scale to work out how long its own steps take. Widgets
 * left unset are skipped. The tween callbacks hold a plain pointer to the view, so the tweens must
 * be killed before the view goes, which OnDestroy does.
 */
#include "slots/room/TablePlayerView.h"

#include "foundation/format/EngineeringNotation.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::RectTransform;

namespace {

Ref<RectTransform> RectOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>{};
}

// The member is emptied before the kill, so an OnKill handler that compares it with its own
// sequence finds nothing left to clear.
void KillSequence(platform::Sequence& sequence) {
    auto running = sequence;
    sequence = {};
    running.Kill();
}

void StopAndClear(const Ref<platform::ParticleSystem>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->Clear();
}

}  // namespace

// Coins pass through a double, which is exact for whole numbers up to 2^53; larger balances are
// rounded before formatting.
std::string TablePlayerView::GetCoinsValueString(std::int64_t coins) {
    return EngineeringNotation::Convert(static_cast<double>(coins), 4);
}

// A null titleSkin leaves both frames as they are, while a missing flag hides the flag object.
// With updateCoins false the text last set by SetCoinsValue stays.
void TablePlayerView::Init(const SlotRoomMember& member, const TitleSkinAssetData* titleSkin,
                           const std::optional<platform::Sprite>& flag, bool updateCoins) {
    if (titleSkin) {
        if (nicknameFrame) nicknameFrame->Init(*titleSkin);
        if (coinsFrame) coinsFrame->Init(*titleSkin);
    }
    if (nicknameText) nicknameText->SetText(member.username);
    if (updateCoins) SetCoinsValue(member.coins);
    const auto& skins = member.userDressedSkins;
    if (playerAvatarView) playerAvatarView->Bind(member.userId, skins.avatarId, skins.frameId, skins.avatarUrl);
    if (countryFlagView) {
        countryFlagView->gameObject().SetActive(flag.has_value());
        if (flag) countryFlagView->SetFlag(*flag);
    }
}

void TablePlayerView::SetVisibility(bool visible) {
    if (container) container->SetActive(visible);
}

void TablePlayerView::SetCoinsValue(std::int64_t coins) {
    if (coinsText) coinsText->SetText(GetCoinsValueString(coins));
}

float TablePlayerView::ApplauseButtonScale() const {
    auto rect = applauseButton ? applauseButton->GetComponent<RectTransform>() : Ref<RectTransform>{};
    return rect ? rect->localScale().x : 0;
}

// The scale and the avatar's colour change together; with neither widget present an interval keeps
// the timing. The applause button is locked as the hiding starts, but the avatar becomes tappable
// again only once it completes.
platform::Sequence TablePlayerView::HideApplauseButtonSequence(double duration) {
    auto sequence = platform::Tweens::NewSequence();
    auto rect = applauseButton ? applauseButton->GetComponent<RectTransform>() : Ref<RectTransform>{};
    if (rect) sequence.Append(platform::ScaleTo(*rect, 0.0f, duration));
    if (avatarImage) sequence.Join(platform::ColorTo(*avatarImage, platform::Color{1, 1, 1, 1}, duration));
    if (!rect && !avatarImage) sequence.AppendInterval(duration);
    sequence.OnStart([this] {
        _hidingApplauseButton = true;
        if (applauseButton) applauseButton->SetInteractable(false);
    });
    sequence.OnComplete([this] {
        _hidingApplauseButton = false;
        if (avatarButton) avatarButton->SetInteractable(true);
        if (applauseButton) applauseButton->gameObject().SetActive(false);
    });
    sequence.SetTarget(*this);
    return sequence;
}

void TablePlayerView::ShowApplauseButton() {
    if (!applauseButton) return;
    auto rect = applauseButton->GetComponent<RectTransform>();
    if (!_applauseButtonShowTween.IsActive() && rect) rect->SetLocalScale({0, 0, 1});
    const bool hiding = _hidingApplauseButton && _applauseButtonHideTween.IsActive();
    KillSequence(_applauseButtonShowTween);
    KillSequence(_applauseButtonHideTween);
    _hidingApplauseButton = false;
    const float scale = ApplauseButtonScale();
    const double change = applauseButtonVisibilityChangeAnimationDuration;
    auto sequence = platform::Tweens::NewSequence();
    if (hiding) sequence.Append(HideApplauseButtonSequence(scale * change));
    // Growth takes the part of the time that the present scale leaves: at scale 0.4 and a change
    // of 0.25 s, grow is 0.25 x 0.6 = 0.15 s.
    const double grow = change * (1 - scale);
    sequence.AppendCallback([this] {
        if (avatarButton) avatarButton->SetInteractable(false);
        applauseButton->gameObject().SetActive(true);
        applauseButton->SetInteractable(true);
    });
    if (rect) sequence.Append(platform::ScaleTo(*rect, 1.0f, grow));
    if (avatarImage) sequence.Join(platform::ColorTo(*avatarImage, darkenedAvatarColor, grow));
    sequence.AppendInterval(applauseButtonVisibilityTime);
    sequence.Append(HideApplauseButtonSequence(change));
    // The raw pointer serves only for comparison and is never dereferenced. The handler clears the
    // member only while it still holds this sequence, so an old sequence that ends late cannot
    // wipe a newer one.
    const auto* core = sequence.core().get();
    sequence.SetTarget(*this).OnKill([this, core] {
        if (_applauseButtonShowTween.core().get() == core) _applauseButtonShowTween = {};
    });
    _applauseButtonShowTween = sequence;
}

void TablePlayerView::HideApplauseButton() {
    KillSequence(_applauseButtonShowTween);
    KillSequence(_applauseButtonHideTween);
    _applauseButtonHideTween = HideApplauseButtonSequence(ApplauseButtonScale() * applauseButtonVisibilityChangeAnimationDuration);
}

void TablePlayerView::DoActionCloudShowTween(const platform::Sprite& icon) {
    if (!actionCloud) return;
    ++_cloudShows;
    actionCloud->SetActive(true);
    auto rect = RectOf(actionCloud);
    const double change = actionCloudVisibilityChangeAnimationDuration;
    auto sequence = platform::Tweens::NewSequence();
    // Must be tested before the kills below, which empty the member. An idle cloud starts from
    // zero with its icon set at once. A running one first shrinks from where it is (scale 0.6
    // takes 0.6 x 0.25 = 0.15 s) and swaps the icon at zero, where the change cannot be seen.
    if (!_actionCloudTween.IsActive()) {
        if (rect) rect->SetLocalScale({0, 0, 1});
        if (actionCloudIcon) actionCloudIcon->SetSprite(icon);
    } else if (rect) {
        sequence.Append(platform::ScaleTo(*rect, 0.0f, rect->localScale().x * change));
        sequence.AppendCallback([this, icon] {
            if (actionCloudIcon) actionCloudIcon->SetSprite(icon);
        });
    }
    KillSequence(_actionCloudTween);
    KillSequence(_actionCloudHideOnlyTween);
    if (rect) sequence.Append(platform::ScaleTo(*rect, 1.0f, change));
    sequence.AppendInterval(actionCloudVisibilityTime);
    if (rect) sequence.Append(platform::ScaleTo(*rect, 0.0f, change));
    sequence.AppendCallback([this] { actionCloud->SetActive(false); });
    const auto* core = sequence.core().get();
    sequence.SetTarget(*this).OnKill([this, core] {
        if (_actionCloudTween.core().get() == core) _actionCloudTween = {};
    });
    _actionCloudTween = sequence;
}

void TablePlayerView::ReceiveApplause(platform::Vector3 startPosition, const Ref<GameObject>& animationContainer) {
    if (!applauseButton || !animationContainer) return;
    auto target = applauseButton->GetComponent<RectTransform>();
    auto icon = GameObject::Create("Applause Icon", animationContainer);
    auto rect = icon->AddComponent<RectTransform>();
    if (target) rect->SetSizeDelta(target->rect().size());
    auto picture = icon->AddComponent<platform::Image>();
    if (auto buttonPicture = applauseButton->GetComponent<platform::Image>()) picture->SetSprite(buttonPicture->sprite());
    picture->SetRaycastTarget(false);
    rect->SetPosition(startPosition);
    rect->SetLocalScale({0, 0, 1});
    const double duration = applauseReceiveAnimationDuration;
    auto move = platform::Tweens::NewSequence();
    if (target) move.Append(platform::MoveTo(*rect, target->position(), duration));
    // Two yoyo loops of half the duration: with 1 s the icon grows for 0.5 s and shrinks for 0.5
    // s, vanishing as it arrives.
    move.Join(platform::ScaleTo(*rect, 1.0f, duration / 2)
                  .SetEase(platform::Ease::InOutSine)
                  .SetLoops(2, platform::LoopType::Yoyo));
    move.OnComplete([this, icon] {
        // Icons are queued in launch order and last equally long while the duration field is
        // unchanged, so the one that completes is at the front.
        if (!_applauseIconMoveAnims.empty()) _applauseIconMoveAnims.pop_front();
        GameObject::Destroy(icon);
    });
    move.OnKill([icon] { GameObject::Destroy(icon); });
    move.SetTarget(*this);
    _applauseIconMoveAnims.push_back(move);
}

void TablePlayerView::ShowApplauseParticles() {
    if (applauseParticles) applauseParticles->Play();
}

void TablePlayerView::ShowBigWinParticles() {
    if (bigWinParticles) bigWinParticles->Play();
}

void TablePlayerView::KillAllApplauseReceivingAnims() {
    // The list is moved out first, so handlers run by Kill can touch the member without upsetting
    // this loop.
    auto flying = std::move(_applauseIconMoveAnims);
    _applauseIconMoveAnims.clear();
    for (auto& anim : flying) anim.Kill();
}

// Ends the button and cloud tweens only; the flying icons have their own list and
// KillAllApplauseReceivingAnims.
void TablePlayerView::KillAllAnimations() {
    KillSequence(_applauseButtonShowTween);
    KillSequence(_applauseButtonHideTween);
    KillSequence(_actionCloudTween);
    KillSequence(_actionCloudHideOnlyTween);
    _hidingApplauseButton = false;
}

void TablePlayerView::ResetForNewPlayer() {
    // Killing comes first, since a live tween would overwrite the scales and the colour set below.
    KillAllAnimations();
    if (auto rect = RectOf(actionCloud)) rect->SetLocalScale({0, 0, 1});
    if (actionCloud) actionCloud->SetActive(false);
    if (applauseButton) {
        if (auto rect = applauseButton->GetComponent<RectTransform>()) rect->SetLocalScale({0, 0, 1});
        applauseButton->gameObject().SetActive(false);
        applauseButton->SetInteractable(true);
    }
    if (avatarButton) avatarButton->SetInteractable(true);
    if (avatarImage) avatarImage->SetColor({1, 1, 1, 1});
    StopAndClear(applauseParticles);
    StopAndClear(bigWinParticles);
}

void TablePlayerView::OnDestroy() {
    KillAllApplauseReceivingAnims();
    KillAllAnimations();
}

}  // namespace game
