/*
 * Ties the bullet record's four members to their JSON keys.
 */
#include "src/model/battle/objects/bullet/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_bullet {

TW_JSON_ROW(json_data, i, s_o, m_t, s)

}  // namespace ns_bullet
