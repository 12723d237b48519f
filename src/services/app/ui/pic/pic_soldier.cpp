#include "src/services/app/ui/pic/pic_soldier.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_pic {

void pic_soldier::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_soldier::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, transform_unit_.get(), "transform_unit");
  u.check_null(TAG, obj_equip_.get(), "obj_equip");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, count_.get(), "count");
  u.check_null(TAG, property_.get(), "property");
  u.check_null(TAG, star_.get(), "star");
  enable_btn_as_used();
  return true;
}

bool pic_soldier::set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
  if (!in_row) {
    reset();
    return false;
  }
  if (!did_init_) {
    soldier_data_reserved_.keep(in_row, in_team, in_scene_index, in_set_index);
    return true;
  }
  const ns_unit::soldier::soldier_data& row = *in_row;
  const soldier_index index = row.soldier_index();
  const auto record = ns_unit::soldier::soldier_info_mgr::get_item(in_team, index);
  set_star(record ? record->star() : row.star);
  if (record) {
    set_lv(record->lv(), record->awakening());
  } else {
    set_lv(-1, -1);
  }
  set_count(record ? record->card() : -1);
  set_property(row.property);
  util_mgr::instance().set_visible_obj(property_.get(), true);
  set_visible_equip(ns_party::party_info_mgr::is_party(in_team, in_scene_index, in_set_index, index));
  set_unit(index, record || in_team == team_type::NONE);
  return true;
}

bool pic_soldier::set_info(soldier_index in_soldier_index, team_type in_team, scene_index in_scene_index,
                           int in_set_index) {
  return set_info(ns_unit::soldier::soldier_mgr::instance().get_data(in_soldier_index), in_team, in_scene_index,
                  in_set_index);
}

bool pic_soldier::set_info_reserved() {
  if (!did_init_) return false;
  return soldier_data_reserved_.replay([this](const row_ptr& in_row, team_type in_team, scene_index in_scene,
                                              int in_set) { set_info(in_row, in_team, in_scene, in_set); });
}

bool pic_soldier::reset_reserved() {
  soldier_data_reserved_.clear();
  return true;
}

bool pic_soldier::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(obj_equip_.get(), false);
  if (count_) count_->set_info(0);
  if (star_) star_->reset();
  u.set_visible_obj(txt_lv_.get(), false);
  u.set_visible_obj(property_.get(), false);
  dispose_unit();
  return true;
}

bool pic_soldier::set_lv(std::int64_t in_lv, std::int64_t in_awakening) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] {
    const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
    return units.str_lv(in_lv) + " / " + units.str_awakening(in_awakening);
  });
}

bool pic_soldier::set_count(std::int64_t in_count) { return count_ && count_->set_info(in_count); }
bool pic_soldier::set_star(int in_count) { return star_ && star_->set_info(in_count); }
bool pic_soldier::set_property(ns_property::property_enum::index in_property) {
  return property_ && property_->set_info(in_property);
}

bool pic_soldier::set_visible_equip(bool in_is_visible) {
  if (!obj_equip_) return false;
  return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && use_equip_);
}

bool pic_soldier::set_unit(soldier_index in_soldier_index, bool in_is_have) {
  if (!transform_unit_) return false;
  // No figure is made for NONE; the old one still goes.
  if (in_soldier_index == soldier_index::NONE) {
    unit_.dispose();
    return false;
  }
  const int index = static_cast<int>(in_soldier_index);
  if (!unit_.ensure(index, ns_unit::unit_enum::unit_type::SOLDIER, index, transform_unit_.get(), {1.0f, 1.0f, 1.0f},
                    NONE, ns_berserker::berserker_enum::index::NONE)) {
    return false;
  }
  return set_unit_color(in_is_have);
}

bool pic_soldier::set_unit_color(bool in_is_have) {
  ns_unit::unit_ui* figure = unit();
  if (!figure) return false;
  figure->set_color(in_is_have ? engine::color(1, 1, 1, 1) : engine::color(0, 0, 0, 1));
  return true;
}

void pic_soldier::onClick() {
  if (ns_unit::unit_ui* figure = unit()) figure->ani_skill();
}

}  // namespace ns_pic
