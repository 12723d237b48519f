// ns_skill::json_passive_data: one record of the passive skill table "data/skill_passive": its
// index `i` and the ability `a_i` the passive skill grants.
#pragma once

#include <nlohmann/json.hpp>

namespace ns_skill {

struct json_passive_data {
  int i = -1;
  int a_i = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_passive_data, i, a_i)
};

}  // namespace ns_skill
