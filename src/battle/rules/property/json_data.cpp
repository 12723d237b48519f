#include "src/battle/rules/property/json_data.h"

#include <nlohmann/json.hpp>

namespace ns_property {

// The library's own member-by-member mapping, kept apart so that the functions the header
// declares are the only ones found for the record.
namespace rows {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(json_data, i, n, f, s, w)
}  // namespace rows

void from_json(const nlohmann::json& in_json, json_data& out_data) { rows::from_json(in_json, out_data); }
void to_json(nlohmann::json& out_json, const json_data& in_data) { rows::to_json(out_json, in_data); }

}  // namespace ns_property
