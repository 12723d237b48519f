/*
 * Gives json_data its JSON conversion through one macro naming its five fields.
 */
#include "src/model/battle/rules/property/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_property {

TW_JSON_ROW(json_data, i, n, f, s, w)

}  // namespace ns_property
