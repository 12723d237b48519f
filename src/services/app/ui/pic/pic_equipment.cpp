/*
 * Draws one equipment piece into a template's widgets by combining its data row with the team's
 * record of that piece. Until init has run, set_info only stores the call; awake then replays it
 * through set_info_reserved, which leads back into set_info. A missing record is passed on as -1
 * or NONE, so the part setters need no separate path for pieces the team lacks. set_info ignores
 * the setters' results, so one unset widget does not stop the others from being drawn.
 */
#include "src/services/app/ui/pic/pic_equipment.h"

#include "src/framework/loader/material_mgr.h"
#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_pic {

// The order matters: set_info_reserved refuses to run until init has set did_init_, and reset must
// come before the replay or it would wipe what the kept call has just drawn.
void pic_equipment::awake() {
  init();
  reset();
  set_info_reserved();
}

// Does its work once and returns false on later calls. did_init_ is the switch that makes set_info
// draw instead of keep. The results of the null checks are not used, so set-up completes even with
// a reference unset.
bool pic_equipment::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, obj_equip_.get(), "obj_equip");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, txt_grade_.get(), "txt_grade");
  u.check_null(TAG, count_.get(), "count");
  u.check_null(TAG, property_.get(), "property");
  u.check_null(TAG, star_.get(), "star");
  u.check_null(TAG, img_lock_.get(), "img_lock");
  enable_btn_as_used();
  return true;
}

bool pic_equipment::set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
  if (!in_row) {
    reset();
    return false;
  }
  if (!did_init_) {
    equipment_data_reserved_.keep(in_row, in_team, in_scene_index, in_set_index);
    return true;
  }
  const ns_equipment::equipment_data& row = *in_row;
  const auto record = ns_equipment::equipment_info_mgr::get_info(in_team, row.index);
  // The equipped lookup runs only when a record exists, so a piece without one counts as not
  // equipped.
  const bool equipped = record && ns_equipment_equip::equipment_equip_info_mgr::is_equipped(in_team, in_scene_index,
                                                                                            in_set_index, row.index);
  // Team NONE passes true here even without a record. With another team and no record this passes
  // false, and level, awakening and count below all become -1.
  set_pic(row, in_team == team_type::NONE || record);
  set_lv(record ? record->lv() : -1, record ? record->awakening() : -1);
  set_grade(row.grade);
  set_count(record ? record->card() : -1);
  set_star(row.star);
  set_property(record ? record->property() : ns_property::property_enum::index::NONE);
  set_visible_equip(equipped);
  set_visible_lock(record && record->is_lock());
  return true;
}

bool pic_equipment::set_info(int in_equipment_index, team_type in_team, scene_index in_scene_index, int in_set_index) {
  return set_info(ns_equipment::equipment_mgr::instance().get_data(in_equipment_index), in_team, in_scene_index,
                  in_set_index);
}

bool pic_equipment::set_info_reserved() {
  if (!did_init_) return false;
  // did_init_ is already true here, so this set_info draws the row and does not keep it again.
  equipment_data_reserved_.replay([this](const row_ptr& in_row, team_type in_team, scene_index in_scene, int in_set) {
    set_info(in_row, in_team, in_scene, in_set);
  });
  reset_reserved();
  return true;
}

bool pic_equipment::reset_reserved() {
  equipment_data_reserved_.clear();
  return true;
}

// Leaves the kept call alone, which lets awake reset first and replay afterwards.
bool pic_equipment::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(obj_equip_.get(), false);
  if (count_) count_->set_info(0);
  if (star_) star_->reset();
  if (property_) property_->set_info(ns_property::property_enum::index::NONE);
  u.set_visible_obj(txt_lv_.get(), false);
  u.set_visible_obj(img_lock_.get(), false);
  u.set_text(txt_grade_.get(), "", "");
  u.set_visible_obj(img_pic_.get(), false);
  return true;
}

bool pic_equipment::set_pic(const ns_equipment::equipment_data& in_row, bool in_is_have) {
  if (!img_pic_) return false;
  auto sprite = ns_equipment::equipment_mgr::instance().get_pic(&in_row);
  // Returning here leaves the image's sprite, alpha, material and visibility as they were. The
  // test must come before the move, which gives the pointer away.
  if (!sprite) return false;
  img_pic_->set_sprite(std::move(sprite));
  lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  // Both branches set alpha and material, because the same image may still carry the look of the
  // piece drawn before. Without a material manager only the alpha tells the two apart.
  if (in_is_have) {
    img_pic_->set_alpha(1.0f);
    if (materials) materials->set_default(img_pic_.get());
  } else {
    img_pic_->set_alpha(0.6f);
    if (materials) materials->set_intensity(img_pic_.get());
  }
  util_mgr::instance().set_visible_obj(img_pic_.get(), true);
  return true;
}

bool pic_equipment::set_lv(int in_lv, int in_awakening) {
  // The text is built from both numbers, level first, joined by " / ". The lambda captures the
  // parameters by reference, so it must not be used after this method returns.
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] {
    return ns_equipment::equipment_mgr::instance().str_reinforcement_lv(in_lv) + " / " +
           ns_unit::unit_mgr::instance().str_awakening(in_awakening);
  });
}

bool pic_equipment::set_grade(ns_equipment::equipment_enum::grade in_grade) {
  if (!txt_grade_) return false;
  const util_mgr& u = util_mgr::instance();
  const ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  // NONE becomes an empty text without asking for a grade name or colour.
  const std::string text = in_grade == ns_equipment::equipment_enum::grade::NONE
                               ? ""
                               : u.str_color(equipment.str_grade(in_grade, false), equipment.get_grade_color(in_grade));
  return u.set_text(txt_grade_.get(), text, "");
}

bool pic_equipment::set_count(std::int64_t in_count) {
  if (!count_) return false;
  // With the flag off the card is hidden whatever the count, and the result is that of hide.
  if (!is_count_visible_) return count_->hide();
  return count_->set_info(in_count);
}

bool pic_equipment::set_property(ns_property::property_enum::index in_property) {
  return property_ && property_->set_info(in_property);
}

bool pic_equipment::set_star(int in_count) { return star_ && star_->set_info(in_count); }

bool pic_equipment::set_visible_equip(bool in_is_visible) {
  if (!obj_equip_) return false;
  // Both conditions must hold: is_equip_visible_ starts false, so the mark stays hidden even for
  // an equipped piece until the flag is turned on.
  return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && is_equip_visible_);
}

bool pic_equipment::set_visible_lock(bool in_is_visible) {
  if (!img_lock_) return false;
  return util_mgr::instance().set_visible_obj(img_lock_.get(), in_is_visible);
}

}  // namespace ns_pic
