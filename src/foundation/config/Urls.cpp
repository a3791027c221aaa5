#include "foundation/config/Urls.h"

#include "foundation/config/BuildInfo.h"

namespace game {

std::string Urls::KvAccountManagementURL() { return BuildInfo::Get().accountManagementUrl; }

}  // namespace game
