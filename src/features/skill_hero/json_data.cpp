/*
 * Lists the members that the JSON conversions of json_data read and write.
 */
#include "src/features/skill_hero/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_skill_hero {

TW_JSON_ROW(json_data, i, t, o, b_e, sk_i, sk_r, sk_p, sk_c, sk_d, sk_ra2, sk_t_t, l_t, l_v, m_l, mp, b_i)

}  // namespace ns_skill_hero
