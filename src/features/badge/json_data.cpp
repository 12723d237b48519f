/*
 * Generates the JSON conversions of json_data from one member list.
 */
#include "src/features/badge/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_badge {

TW_JSON_ROW(json_data, i, n, t_w)

}  // namespace ns_badge
