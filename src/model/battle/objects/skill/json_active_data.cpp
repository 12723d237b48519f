/*
 * Binds the active record's members to JSON keys by name.
 */
#include "src/model/battle/objects/skill/json_active_data.h"

#include "src/framework/core/json_row.h"

namespace ns_skill {

TW_JSON_ROW(json_active_data, i, f, a_t, o_t, t_t, s_t, t_tm, b_i, p_i, kn_d)

}  // namespace ns_skill
