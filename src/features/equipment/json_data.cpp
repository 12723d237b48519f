/*
 * Supplies both JSON conversions of an equipment record from one field list.
 */
#include "src/features/equipment/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_equipment {

TW_JSON_ROW(json_data, i, n, t, s_t, g, t_o, g_o, s, p_e)

}  // namespace ns_equipment
