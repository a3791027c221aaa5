// The light JSON header for record headers: JSON_DECLARE says that a record has a JSON form without
// pulling in the JSON library; the record's .cpp defines the form with JSON_RECORD (JsonRecord.h).
// Both go in the record's namespace.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "foundation/json/JsonEnum.h"

namespace game {

// Ordered, so that records are written with their members in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace game

//     struct Reward { std::int64_t coins = 0; QuestType type = QuestType::QUEST; };
//     JSON_DECLARE(Reward);
// The record's name, as written here, is found by argument-dependent lookup of KvJsonRecordName, for
// failures that name what could not be read.
#define JSON_DECLARE(Type)                                                                      \
    [[maybe_unused]] constexpr ::std::string_view KvJsonRecordName(const Type*) noexcept {      \
        return #Type;                                                                           \
    }                                                                                           \
    void to_json(::game::Json& json, const Type& value);                                        \
    void from_json(const ::game::Json& json, Type& value)
