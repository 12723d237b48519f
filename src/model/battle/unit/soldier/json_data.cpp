/*
 * Supplies the JSON conversions of json_data, listing its keys beyond unit_json_data's.
 */
#include "src/model/battle/unit/soldier/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_unit::soldier {

TW_JSON_ROW_DERIVED(json_data, unit_json_data, p_e, st, m_l, p, j, a_a_t, a_a_v, m_c)

}  // namespace ns_unit::soldier
