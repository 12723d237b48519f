/*
 * Defines the row's JSON conversions: the shared unit keys plus `d_d`.
 */
#include "src/model/battle/unit/game_obj/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_unit::game_obj {

TW_JSON_ROW_DERIVED(json_data, unit_json_data, d_d)

}  // namespace ns_unit::game_obj
