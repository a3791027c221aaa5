/*
 * Wraps parsed JSON in a shared immutable value, storing null as no pointer.
 */
#include "foundation/rewards/OpaqueJson.h"

#include "foundation/json/JsonRecord.h"

namespace game {

OpaqueJson::OpaqueJson(const Json& value) {
    if (!value.is_null()) value_ = std::make_shared<const Json>(value);
}

const Json& OpaqueJson::Value() const {
    // Static, so the reference returned for an empty value stays valid.
    static const Json null;
    return value_ ? *value_ : null;
}

void to_json(Json& json, const OpaqueJson& value) { json = value.Value(); }

void from_json(const Json& json, OpaqueJson& value) { value = OpaqueJson(json); }

}  // namespace game
