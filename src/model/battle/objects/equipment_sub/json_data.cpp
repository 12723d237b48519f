/*
 * Binds the record's fields to the JSON keys of the same names.
 */
#include "src/model/battle/objects/equipment_sub/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_equipment_sub {

TW_JSON_ROW(json_data, i, t, f, bu1_i, bu2_i, bu3_i, bu4_i)

}  // namespace ns_equipment_sub
