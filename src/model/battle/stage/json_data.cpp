/*
 * Lists the fields of json_data for its JSON conversion; a new field has to be added here too.
 */
#include "src/model/battle/stage/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_stage {

TW_JSON_ROW(json_data, l, g_a, e_a_b, e_a_c, e_s, e_m, e_p_s, e_p_a, e_p_m, e_r_c, e_r_m, es_s,
            es_a, es_m, es_p_s, es_p_a, es_p_m, es_r_c, es_r_m, c_s, c_a, c_m, c_p_s, c_p_a, c_p_m,
            c_r_c, c_r_m)

}  // namespace ns_stage
