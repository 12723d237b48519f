/*
 * Supplies json_data's JSON conversions from one list of its nine fields.
 */
#include "src/features/grow_pass/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_grow_pass {

TW_JSON_ROW(json_data, i, t, t_l, r_t, r_i, r_v, p_r_t, p_r_i, p_r_v)

}  // namespace ns_grow_pass
