#include "src/features/quest/quest_data.h"

#include "src/framework/core/util_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_quest {

void quest_data::load(const json_data& in_row) {
  index_ = static_cast<quest_enum::index>(in_row.i);
  name_lang_ = in_row.n;
  stage_lv_ = in_row.s_l;
  stage_chapter_ = in_row.s_c;
  stage_stage_ = in_row.s_s;
  count_ = in_row.c;
  reward_data_ = ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_row.r_t), in_row.r_i, in_row.r_v);
  reset_str();
}

void quest_data::reset_str() {
  const std::int64_t number = is_stage_clear_quest() ? stage_stage_ : count_;
  name_ = lang_mgr::fill_placeholder(lang_mgr::instance().get_text(name_lang_), 0, util_mgr::instance().str_num(number));
}

}  // namespace ns_quest
