// One seat of the slot room's strip: the player's avatar, nickname, coins and flag, the applause
// button that shows after the player's big win (the avatar darkens and cannot be tapped meanwhile),
// the cloud over the seat (a big win, or an applause received) and the applause icons that fly into
// the seat. Every animation ends with the seat (ResetForNewPlayer, and when the view is destroyed).
// A scene component; main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/SlotRoomsWS.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/countries/CountriesManager.h"
#include "ui/decorations/PlayerDecorations.h"

namespace game {

class TablePlayerView : public platform::Component {
public:
    // Editor values, set before the seat wakes.
    platform::Ref<platform::GameObject> container;
    platform::Ref<PlayerTitleFrame> nicknameFrame;
    platform::Ref<PlayerTitleFrame> coinsFrame;
    platform::Ref<platform::Text> nicknameText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<PlayerAvatarView> playerAvatarView;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<CountryFlagView> countryFlagView;
    platform::Ref<platform::Button> applauseButton;
    platform::Ref<platform::GameObject> actionCloud;
    platform::Ref<platform::Image> actionCloudIcon;
    platform::Ref<platform::ParticleSystem> applauseParticles;
    platform::Ref<platform::ParticleSystem> bigWinParticles;
    platform::Color darkenedAvatarColor{0.5f, 0.5f, 0.5f, 1};
    float applauseButtonVisibilityChangeAnimationDuration = 0.25f;
    float applauseButtonVisibilityTime = 5;
    float actionCloudVisibilityChangeAnimationDuration = 0.25f;
    float actionCloudVisibilityTime = 3;
    float applauseReceiveAnimationDuration = 1;

    // Fills the seat; the title skin and the flag may be absent, the coins written only when asked.
    void Init(const SlotRoomMember& member, const TitleSkinAssetData* titleSkin,
              const std::optional<platform::Sprite>& flag, bool updateCoins);
    void SetVisibility(bool visible);
    void SetCoinsValue(std::int64_t coins);
    void ShowApplauseButton();
    void HideApplauseButton();
    void DoActionCloudShowTween(const platform::Sprite& icon);
    // An applause icon flying from the sender's seat (world position) into this seat's applause
    // button, made in the container.
    void ReceiveApplause(platform::Vector3 startPosition, const platform::Ref<platform::GameObject>& animationContainer);
    void ShowApplauseParticles();
    void ShowBigWinParticles();
    void KillAllApplauseReceivingAnims();
    void KillAllAnimations();
    void ResetForNewPlayer();
    static std::string GetCoinsValueString(std::int64_t coins);

    std::size_t FlyingApplauseIcons() const { return _applauseIconMoveAnims.size(); }
    // How many times the cloud was shown since the seat was made.
    std::int32_t CloudShows() const { return _cloudShows; }
    bool ApplauseButtonShown() const { return applauseButton && applauseButton->gameObject().activeSelf(); }
    bool ActionCloudShown() const { return actionCloud && actionCloud->activeSelf(); }
    bool Visible() const { return container && container->activeSelf(); }

protected:
    void OnDestroy() override;

private:
    platform::Sequence HideApplauseButtonSequence(double duration);
    float ApplauseButtonScale() const;

    platform::Sequence _applauseButtonShowTween;
    platform::Sequence _applauseButtonHideTween;
    platform::Sequence _actionCloudTween;
    platform::Sequence _actionCloudHideOnlyTween;
    std::deque<platform::Tween> _applauseIconMoveAnims;
    bool _hidingApplauseButton = false;
    std::int32_t _cloudShows = 0;
};

}  // namespace game
