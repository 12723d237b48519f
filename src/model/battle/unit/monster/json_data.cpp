/*
 * Defines the JSON conversions of a monster row: six own keys over the unit base.
 */
#include "src/model/battle/unit/monster/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_unit::monster {

TW_JSON_ROW_DERIVED(json_data, unit_json_data, t, psk_i, psk_r, psk_p, psk_d, psk_t_t)

}  // namespace ns_unit::monster
