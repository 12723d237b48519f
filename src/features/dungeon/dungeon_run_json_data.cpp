/*
 * Generates both JSON conversions from one member list, so a new field must be added here too.
 */
#include "src/features/dungeon/dungeon_run_json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_dungeon {

TW_JSON_ROW(dungeon_run_json_data, l, m_c, m_l, m_l_a, r, r_b)

}  // namespace ns_dungeon
