// The phone store's in-app purchasing, as far as start-up uses it: initialising it with the
// consumable products by id. The outcome comes back through the callback on the main thread. The
// desktop has no store: the initialisation fails with a clear reason. Tests record the ids and
// script the outcome. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PlatformService.h"

namespace platform {

class PurchaseService {
public:
    // Nothing on success, else the reason.
    using InitCallback = std::function<void(std::optional<std::string> failure)>;
    virtual ~PurchaseService() = default;
    virtual void Initialize(const std::vector<std::string>& consumableIds, InitCallback onDone) = 0;

    static PurchaseService& Get();
};

class DesktopPurchaseService final : public PurchaseService {
public:
    explicit DesktopPurchaseService(Engine&) {}
    void Initialize(const std::vector<std::string>& consumableIds, InitCallback onDone) override;
};

class ScriptedPurchaseService final : public PurchaseService {
public:
    void Initialize(const std::vector<std::string>& consumableIds, InitCallback onDone) override {
        initializedWith.push_back(consumableIds);
        if (onDone) onDone(failure);
    }
    std::vector<std::vector<std::string>> initializedWith;
    std::optional<std::string> failure;
};

inline PurchaseService& PurchaseService::Get() { return PlatformService<PurchaseService, DesktopPurchaseService>(); }

}  // namespace platform
