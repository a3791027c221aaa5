/*
 * Copies a club member's role and permissions into a record of their own.
 */
#include "foundation/model/ClubMemberRoleResponse.h"

#include "foundation/json/JsonRecord.h"
#include "foundation/model/Club.h"

namespace game {

JSON_RECORD(ClubMemberRoleResponse, role, applicationsManagement, clubInvitations, kickingMembers, skillUpgrading)

ClubMemberRoleResponse ClubMemberRoleResponse::FromClubMemberProfile(const ClubMemberProfile& member) {
    // Filled by position, so the order must follow the header's fields; swapped permissions would
    // still compile.
    return {member.role, member.applicationsManagement, member.clubInvitations, member.kickingMembers,
            member.skillUpgrading};
}

}  // namespace game
