/*
 * Generates both JSON conversions from one member list, so a new field has to be named there too.
 */
#include "src/features/awakening_ability/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_awakening_ability {

TW_JSON_ROW(json_data, i, n, a_i, p, d, c, t_t, r_g_e_mn, r_g_e_mx, r_g_d_mn, r_g_d_mx, r_g_c_mn, r_g_c_mx, r_g_b_mn,
            r_g_b_mx, r_g_a_mn, r_g_a_mx, r_g_s_mn, r_g_s_mx)

}  // namespace ns_awakening_ability
