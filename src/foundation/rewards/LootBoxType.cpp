/*
 * Reads a loot box's kind from metadata that is either a JSON object or text holding one, turning
 * bad input into an empty result instead of an exception.
 */
#include "foundation/rewards/LootBoxType.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<LootboxRewardMetaData> LootboxRewardMetaData::Read(const OpaqueJson& metaData) {
    if (!metaData.HasValue()) return std::nullopt;
    Json value = metaData.Value();
    if (value.is_string()) {
        // With exceptions off, bad text gives a discarded value, tested next.
        value = Json::parse(value.get<std::string>(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
    }
    if (!value.is_object()) return std::nullopt;
    for (const auto& [key, item] : value.items()) {
        // The first matching key decides, even if its value is unusable.
        if (!EqualsIgnoreCase(key, "lootBoxType")) continue;
        if (!item.is_string()) return std::nullopt;
        const auto type = EnumFromName<LootBoxType>(item.get<std::string>());
        if (!type) return std::nullopt;
        return LootboxRewardMetaData{type};
    }
    // An object without the key still counts as metadata, with no kind set.
    return LootboxRewardMetaData{};
}

}  // namespace game
