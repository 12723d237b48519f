/*
 * Binds the passive record's members to JSON keys by name.
 */
#include "src/model/battle/objects/skill/json_passive_data.h"

#include "src/framework/core/json_row.h"

namespace ns_skill {

TW_JSON_ROW(json_passive_data, i, a_i)

}  // namespace ns_skill
