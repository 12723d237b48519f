#include "src/features/attendance/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_attendance {

TW_JSON_ROW(json_data, d, r_t, r_i, r_v, p_i)

}  // namespace ns_attendance
