/*
 * Generates json_data's JSON conversions from one list of its members.
 */
#include "src/model/battle/rules/ability/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_ability {

TW_JSON_ROW(json_data, i, d, d_b, t, s_t, b_i, e_t, i_i, i_p, i_s, i_g_w_b)

}  // namespace ns_ability
