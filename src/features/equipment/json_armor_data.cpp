/*
 * Supplies both JSON conversions of an armour record from one field list.
 */
#include "src/features/equipment/json_armor_data.h"

#include "src/framework/core/json_row.h"

namespace ns_equipment {

TW_JSON_ROW(json_armor_data, e_i, a_t, f, bu_t, dr, ra_o, m_l, c_b, c_i)

}  // namespace ns_equipment
