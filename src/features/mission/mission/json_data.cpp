/*
 * Applies the TW_JSON_ROW macro to the fields of a repeatable-mission row.
 */
#include "src/features/mission/mission/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_mission::mission {

TW_JSON_ROW(json_data, i, a_t, n, c_c, r_t, r_i, r_v)

}  // namespace ns_mission::mission
