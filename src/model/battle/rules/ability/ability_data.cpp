/*
 * Turns a raw table record into typed fields, then looks up both description texts from the keys
 * it has just stored.
 */
#include "src/model/battle/rules/ability/ability_data.h"

#include "src/services/game/lang_mgr.h"

namespace ns_ability {

bool ability_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = static_cast<ability_enum::index>(in_data->i);
  desc_lang_ = in_data->d;
  desc_brief_lang_ = in_data->d_b;
  type_ = static_cast<ability_enum::type>(in_data->t);
  sub_type_ = static_cast<ability_enum::sub_type>(in_data->s_t);
  base_index_ = static_cast<ability_enum::index>(in_data->b_i);
  effect_type_ = static_cast<ability_enum::effect_type>(in_data->e_t);
  // Each flag is true for exactly 1; a 0, a 2 or a negative number reads as false.
  is_infinity_ = in_data->i_i == 1;
  is_percent_ratio_ = in_data->i_p == 1;
  is_sub_type_ = in_data->i_s == 1;
  is_global_buff_without_base_index_ = in_data->i_g_w_b == 1;
  // Has to follow the key assignments above, since the lookup reads the stored keys.
  return reset_str();
}

bool ability_data::reset_str() {
  const lang_mgr& lang = lang_mgr::instance();
  desc_ = lang.get_text(desc_lang_);
  desc_brief_ = lang.get_text(desc_brief_lang_);
  return true;
}

}  // namespace ns_ability
