/*
 * Gives the empty reward metadata base its JSON form, without members.
 */
#include "foundation/model/RewardMetaData.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(RewardMetaData)

}  // namespace game
