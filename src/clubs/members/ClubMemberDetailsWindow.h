// A club member's details: the member's figures and, by the signed-in player's role, the role
// chooser with the save button (the leader, for another member) and the kick button (the leader, or
// a member with the kicking right for a plain member). Saving a new role or handing over the
// leadership, and kicking, ask the server; the window tells its opener through the three listeners
// and shows the server's reason when it refuses. Names players chose are escaped before they enter
// rich text. Scene components; main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/model/Club.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Text.h"
#include "server/rest/ClubsWS.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class ClubMemberDetailsWindow : public BaseWindowScript {
public:
    struct RoleColor {
        ClubMemberRole role = ClubMemberRole::MEMBER;
        platform::Color color;
    };

    platform::Ref<platform::Text> userNicknameText;
    platform::Ref<platform::Text> userLevelText;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Dropdown> userRoleDropdown;
    platform::Ref<platform::GameObject> userRoleDropdownContainer;
    platform::Ref<platform::GameObject> leaderChangeWarning;
    platform::Ref<platform::Text> userRoleText;
    std::vector<RoleColor> roleColors{{ClubMemberRole::LEADER, {1, 0.84f, 0, 1}},
                                      {ClubMemberRole::DEPUTY_LEADER, {0.75f, 0.75f, 0.8f, 1}},
                                      {ClubMemberRole::MEMBER, {1, 1, 1, 1}}};
    platform::Ref<platform::Text> lastSeenText;
    platform::Ref<platform::Text> earnedPointsText;
    platform::Ref<platform::Text> donatedCoinsText;
    platform::Ref<platform::Text> donatedTokensText;
    platform::Ref<platform::Text> donatedCoinsThisWeekText;
    platform::Ref<platform::Text> donatedTokensThisWeekText;
    platform::Ref<platform::Button> kickButton;
    platform::Ref<platform::Button> saveButton;
    platform::Ref<platform::GameObject> buttonsContainer;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::Button> closeButton;

    static constexpr ClubMemberRole kRoleOptions[] = {ClubMemberRole::LEADER, ClubMemberRole::DEPUTY_LEADER,
                                                      ClubMemberRole::MEMBER};

    void Init(const ClubMemberProfile& member);
    void SetOnMemberKickedListener(std::function<void()> action) { _onMemberKicked = std::move(action); }
    void SetOnLeaderChangedListener(std::function<void(const ChangeClubLeaderResponse&)> action) {
        _onLeaderChanged = std::move(action);
    }
    void SetOnMemberRoleChangedListener(std::function<void(const ClubMemberProfile&)> action) {
        _onMemberRoleChanged = std::move(action);
    }
    // The role at the chosen index of LEADER, DEPUTY_LEADER, MEMBER; MEMBER when it names none.
    ClubMemberRole GetSelectedRoleFromDropdown() const;
    static bool HasMemberRoleBeenChanged(const ClubMemberProfile& member, ClubMemberRole role) { return member.role != role; }
    void Save();
    void TryToKickClubMember(std::int64_t userId);
    void TryToTransferLeader(const ClubMemberProfile& member);
    void ChangeMemberRole(ClubMemberRole role, std::int64_t memberId);
    // The information dialog with the failure's text; the action runs too when the server gave its
    // own reason.
    static void HandleWebException(std::exception_ptr error, const std::function<void()>& action);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLeaderChangeWarning();
    void AskToKick();

    ClubMemberProfile _member;
    std::vector<std::string> _dropdownOptions;
    std::function<void()> _onMemberKicked;
    std::function<void(const ChangeClubLeaderResponse&)> _onLeaderChanged;
    std::function<void(const ClubMemberProfile&)> _onMemberRoleChanged;
    platform::CompositeDisposable _subscriptions;
};

// The member details window's template as this library builds it.
platform::Template<ClubMemberDetailsWindow> ClubMemberDetailsWindowTemplate();

}  // namespace game
