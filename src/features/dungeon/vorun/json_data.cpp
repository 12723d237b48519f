#include "src/features/dungeon/vorun/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_dungeon::vorun {

// Covers both fields of the record, l and m_l.
TW_JSON_ROW(json_data, l, m_l)

}  // namespace ns_dungeon::vorun
