#include "src/features/dungeon/dungeon_run_json_data.h"

#include <nlohmann/json.hpp>

namespace ns_dungeon {

// The library's own member-by-member mapping, kept apart so that the functions the header
// declares are the only ones found for the record.
namespace rows {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(dungeon_run_json_data, l, m_c, m_l, m_l_a, r, r_b)
}  // namespace rows

void from_json(const nlohmann::json& in_json, dungeon_run_json_data& out_data) { rows::from_json(in_json, out_data); }
void to_json(nlohmann::json& out_json, const dungeon_run_json_data& in_data) { rows::to_json(out_json, in_data); }

}  // namespace ns_dungeon
