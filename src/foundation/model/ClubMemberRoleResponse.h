// The signed-in player's role and permissions in the club, as the sign-in answer and the club's role
// answers give it; the player record keeps it whole as User::ClubMemberRole. Leader and deputy leader
// are the role values below MEMBER.
#pragma once

#include "foundation/json/JsonFwd.h"

namespace game {

struct ClubMemberProfile;

enum class ClubMemberRole { LEADER = 0, DEPUTY_LEADER = 1, MEMBER = 2 };
JSON_ENUM(ClubMemberRole, LEADER, DEPUTY_LEADER, MEMBER)

struct ClubMemberRoleResponse {
    // A reply without a role grants nothing: the default is the plain member.
    ClubMemberRole role = ClubMemberRole::MEMBER;
    bool applicationsManagement = false;
    bool clubInvitations = false;
    bool kickingMembers = false;
    bool skillUpgrading = false;

    bool Equals(const ClubMemberRoleResponse& other) const { return *this == other; }
    // The member's role and four permissions.
    static ClubMemberRoleResponse FromClubMemberProfile(const ClubMemberProfile& member);

    friend bool operator==(const ClubMemberRoleResponse&, const ClubMemberRoleResponse&) = default;
};
JSON_DECLARE(ClubMemberRoleResponse);

}  // namespace game
