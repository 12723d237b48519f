/*
 * Generates both JSON conversions from one key list, which a new field must join.
 */
#include "src/model/battle/unit/hero/json_stat_data.h"

#include "src/framework/core/json_row.h"

namespace ns_unit::hero {

TW_JSON_ROW(json_stat_data, i, n, m_l, ab_i, ab_r, ab_p, ab_d, ab_c, ab_t_t, l_t, l_v)

}  // namespace ns_unit::hero
