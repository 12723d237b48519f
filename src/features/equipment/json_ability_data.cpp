/*
 * Supplies both JSON conversions of an armour ability record from one field list.
 */
#include "src/features/equipment/json_ability_data.h"

#include "src/framework/core/json_row.h"

namespace ns_equipment {

TW_JSON_ROW(json_ability_data, e_i, a_i, r, p, c, d, t_t, l_t, l_v)

}  // namespace ns_equipment
