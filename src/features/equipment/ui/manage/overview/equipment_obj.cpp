/*
 * Shows one equipment row as a picture with the held card count and a pending change in brackets.
 * set_info stores the row first because set_pic and get_have_count both read it; later set_count
 * calls rewrite only the text. The held number is looked up on every call, not cached.
 */
#include "src/features/equipment/ui/manage/overview/equipment_obj.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"

namespace ns_equipment::manage::overview {

bool equipment_obj::set_info(const std::shared_ptr<ns_equipment::equipment_data>& in_row,
                             ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!in_row) return false;
  data_ = in_row;
  set_pic(in_scene_index, in_set_index);
  set_count(0);
  return true;
}

bool equipment_obj::set_pic(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!pic_ || !data_) return false;
  pic_->init();
  return pic_->set_info(data_, ns_team::team_enum::team_type::MY_TEAM, in_scene_index, in_set_index);
}

bool equipment_obj::set_count(std::int64_t in_added) {
  const util_mgr& u = util_mgr::instance();
  std::string change = "-";
  if (in_added > 0) {
    change = u.str_color(lang_mgr::fill_placeholder("+{0}", 0, u.str_num(in_added)), COLOR_ADD);
  } else if (in_added < 0) {
    // The minus sign comes from the template, so the value is negated first to avoid printing two.
    change = u.str_color(lang_mgr::fill_placeholder("-{0}", 0, u.str_num(static_cast<float>(-in_added))), COLOR_SUB);
  }
  // The inner call fills slot 0 and leaves {1} for the change: 12 held and -3 give "12({1})", then
  // "12(-3)".
  const std::string text =
      lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}({1})", 0, u.str_num(get_have_count())), 1, change);
  return u.set_text(txt_count_.get(), text, "");
}

std::int64_t equipment_obj::get_have_count() const {
  if (!data_) return 0;
  const auto info = equipment_info_mgr_my::instance().get_info(data_->index);
  return info ? info->card() : 0;
}

}  // namespace ns_equipment::manage::overview
