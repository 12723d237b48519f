/*
 * Builds json_data's conversions from a single list of its members.
 */
#include "src/model/battle/objects/buff/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_buff {

TW_JSON_ROW(json_data, i, t, f, d_a, d_n, s_p, ac)

}  // namespace ns_buff
