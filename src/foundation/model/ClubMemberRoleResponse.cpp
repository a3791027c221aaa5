#include "foundation/model/ClubMemberRoleResponse.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(ClubMemberRoleResponse, role, applicationsManagement, clubInvitations, kickingMembers, skillUpgrading)

}  // namespace game
