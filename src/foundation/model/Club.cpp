#include "foundation/model/Club.h"

#include "foundation/json/JsonSettings.h"

namespace game {

void to_json(Json& json, const Club& value) { json = JsonSettings::Parse(value.json); }

void from_json(const Json& json, Club& value) {
    detail::RequireObject(json, "Club");
    value.json = JsonSettings::Dump(json);
}

}  // namespace game
