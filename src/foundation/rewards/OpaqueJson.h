// A JSON value kept as the reader parsed it, for members whose form another part of the game reads:
// a reward component's metaData, the quest-pass state and owned loot boxes inside a claim answer.
// Empty stands for JSON null. Records are not changed after reading, so copies share one value.
#pragma once

#include <memory>

#include "foundation/json/JsonFwd.h"

namespace game {

class OpaqueJson {
public:
    OpaqueJson() = default;
    explicit OpaqueJson(const Json& value);

    // False for null.
    bool HasValue() const { return value_ != nullptr; }
    // The value; a JSON null when empty.
    const Json& Value() const;

private:
    std::shared_ptr<const Json> value_;
};
JSON_DECLARE(OpaqueJson);

}  // namespace game
