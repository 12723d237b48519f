/*
 * Applies the TW_JSON_ROW macro to the fields of a daily-mission row.
 */
#include "src/features/mission/daily/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_mission::daily {

TW_JSON_ROW(json_data, i, n, c_c, r_t, r_i, r_v)

}  // namespace ns_mission::daily
