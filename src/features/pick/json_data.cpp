/*
 * Supplies the JSON conversion of json_data, naming its three fields to TW_JSON_ROW.
 */
#include "src/features/pick/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_pick {

TW_JSON_ROW(json_data, i, n, d)

}  // namespace ns_pick
