/*
 * Supplies both JSON conversions of a formula record, keyed by the short member names.
 */
#include "src/features/equipment/json_ability_make_data.h"

#include "src/framework/core/json_row.h"

namespace ns_equipment {

TW_JSON_ROW(json_ability_make_data, t, g, e_b, e_b_a, e_i, e_i_a, h_b, h_b_a, h_i, h_i_a, c_b, c_b_a, c_i, c_i_a)

}  // namespace ns_equipment
