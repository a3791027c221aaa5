#include "platform/services/PurchaseService.h"

namespace platform {

void DesktopPurchaseService::Initialize(const std::vector<std::string>&, InitCallback onDone) {
    if (onDone) onDone(std::string("In-app purchases are not available on this platform"));
}

}  // namespace platform
