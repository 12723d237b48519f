/*
 * Ties the bullet-unit record's six integers to their JSON keys.
 */
#include "src/model/battle/objects/bullet/json_bullet_unit_data.h"

#include "src/framework/core/json_row.h"

namespace ns_bullet {

TW_JSON_ROW(json_bullet_unit_data, i, bu1_i, bu2_i, bu3_i, bu4_i, bu5_i)

}  // namespace ns_bullet
