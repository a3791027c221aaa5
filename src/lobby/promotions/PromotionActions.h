// What the promotions' taps lead to, shared by the big promotion and the slider: a scene behind the
// normal loading screen, a window by its name, a web page, and the features not in this build yet
// (which say so through FeatureStandIns). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/SlotData.h"
#include "server/rest/StoreRecords.h"

namespace game {

struct PromotionActions {
    // The normal loading screen, then the scene; a scene the build lacks only says so.
    static void MoveToScene(const std::string& scene);
    // A window of the window spawner by name ("Settings", "GameSettings", "NotificationsSettings",
    // "DeleteAccount", "Languages"); nothing for an empty name, a warning for one it does not know.
    static void OpenWindow(const std::string& window);
    // The store window and the quest pass window of the window spawner (each says so when its feature
    // is missing).
    static void OpenStore();
    static void OpenQuestPass();
    // Nothing for an empty address.
    static void OpenUrl(const std::string& url);
    // The promoted machine with its server description; none, with a warning, when the build lacks
    // it or the server's list does not describe it.
    static std::optional<SlotData> PromotedMachine(std::int32_t slotId);
    // The advertised store product: one priced in money as the standalone store keeps it, else one of
    // the store state's packs and offers; none while neither has it (before their first answers).
    static std::optional<StoreStateProduct> PromotedProduct(std::int64_t productId);
    // The product as a promotion shows it: its reward and its price ("Tokens 100 — $0.99").
    static std::string ProductText(const StoreStateProduct& product);
};

}  // namespace game
