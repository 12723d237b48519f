/*
 * Turns a parsed file row into typed fields and ends by resolving the display name, which needs
 * the language key already stored; reset_str repeats that last step alone after a language change.
 */
#include "src/features/mission/mission/mission_data.h"

#include "src/services/game/lang_mgr.h"

namespace ns_mission::mission {

void mission_data::load(const json_data& in_data) {
  index_ = static_cast<mission_enum::index>(in_data.i);
  add_type_ = static_cast<mission_enum::add_type>(in_data.a_t);
  name_lang_ = in_data.n;
  complete_value_ = in_data.c_c;
  reward_data_ = ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_data.r_t), in_data.r_i, in_data.r_v);
  reset_str();
}

bool mission_data::reset_str() {
  name_ = lang_mgr::instance().get_text(name_lang_);
  return true;
}

}  // namespace ns_mission::mission
