/*
 * Binds the skill record's members to JSON keys by name.
 */
#include "src/model/battle/objects/skill/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_skill {

TW_JSON_ROW(json_data, i, n, n_s_t, d, pp, u_t, u_t_i)

}  // namespace ns_skill
