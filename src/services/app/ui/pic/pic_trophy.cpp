#include "src/services/app/ui/pic/pic_trophy.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_pic {

void pic_trophy::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_trophy::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, count_.get(), "count");
  u.check_null(TAG, star_.get(), "star");
  enable_btn_as_used();
  return true;
}

bool pic_trophy::set_info(const row_ptr& in_row, team_type in_team) {
  if (!in_row) {
    reset();
    return false;
  }
  if (!did_init_) {
    trophy_data_reserved_ = in_row;
    team_reserved_ = in_team;
    return true;
  }
  const ns_trophy::trophy_data& row = *in_row;
  const auto record = ns_trophy::trophy_info_mgr::get_item(in_team, row.index);
  set_pic(row, record || in_team == team_type::NONE);
  set_lv(record ? record->lv() : -1);
  set_count(record ? record->count() : -1);
  set_star(row.star);
  set_name(row.name);
  if (record) {
    set_desc(record->ability().get());
  } else {
    set_desc(row.ability_stat_defaul_data ? row.ability_stat_defaul_data->ability_stat_data().get() : nullptr);
  }
  return true;
}

bool pic_trophy::set_info(int in_trophy_index, team_type in_team) {
  const row_ptr row = ns_trophy::trophy_mgr::instance().get_data(in_trophy_index);
  if (!row) return false;
  return set_info(row, in_team);
}

bool pic_trophy::set_info_reserved() {
  if (!did_init_) return false;
  if (trophy_data_reserved_) {
    const row_ptr row = trophy_data_reserved_;
    const team_type team = team_reserved_;
    reset_reserved();
    set_info(row, team);
  }
  reset_reserved();
  return true;
}

bool pic_trophy::reset_reserved() {
  trophy_data_reserved_.reset();
  team_reserved_ = team_type::NONE;
  return true;
}

bool pic_trophy::reset() {
  if (count_) count_->set_info(0);
  if (star_) star_->reset();
  util_mgr::instance().set_visible_obj(txt_lv_.get(), false);
  set_name("");
  set_desc(nullptr);
  return true;
}

bool pic_trophy::set_pic(const ns_trophy::trophy_data& in_row, bool in_is_have) {
  if (!img_pic_) return false;
  auto sprite = ns_trophy::trophy_mgr::instance().get_pic(&in_row);
  if (!sprite) return false;
  img_pic_->set_sprite(std::move(sprite));
  img_pic_->set_alpha(in_is_have ? 1.0f : 0.5f);
  return true;
}

bool pic_trophy::set_lv(int in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv,
                               [&] { return ns_equipment::equipment_mgr::instance().str_reinforcement_lv(in_lv); });
}

bool pic_trophy::set_count(std::int64_t in_count) { return count_ && count_->set_info(in_count); }
bool pic_trophy::set_star(int in_count) { return star_ && star_->set_info(in_count); }

bool pic_trophy::set_name(const std::string& in_str) { return pic_draw::set_name_bracketed(txt_name_.get(), in_str); }

bool pic_trophy::set_desc(const ns_ability::ability_stat_data* in_ability) {
  const std::string text = ns_ability::ability_mgr::instance().str_ability_using_data(
      in_ability, -1, ns_skill::skill_enum::index::NONE, "", false, true);
  return util_mgr::instance().set_text(txt_desc_.get(), text, "");
}

}  // namespace ns_pic
