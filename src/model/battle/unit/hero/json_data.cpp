/*
 * Generates the JSON conversions of a hero record, base keys included.
 */
#include "src/model/battle/unit/hero/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_unit::hero {

TW_JSON_ROW_DERIVED(json_data, unit_json_data, j)

}  // namespace ns_unit::hero
