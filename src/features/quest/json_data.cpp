#include "src/features/quest/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_quest {

TW_JSON_ROW(json_data, i, n, s_l, s_c, s_s, c, r_t, r_i, r_v)

}  // namespace ns_quest
