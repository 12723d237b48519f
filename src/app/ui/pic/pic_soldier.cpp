/*
 * Draws a soldier picture from a table row plus the record a team may hold, both read through
 * pic_services. awake sets the picture up, blanks it, then replays a set_info that came too early;
 * later set_info calls draw directly. Each draw fills the stars, level, count, element, equipped
 * mark and figure through small setters, most of which return false when their component is
 * unassigned. did_init_ decides whether a call is drawn or kept.
 */
#include "src/app/ui/pic/pic_soldier.h"

#include "src/app/ui/pic/pic_draw.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

// The order matters: the replay does nothing until init has set did_init_, and a reset after it
// would wipe what it had just drawn.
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

bool pic_soldier::set_info(const std::optional<soldier_row>& in_row, int in_team, int in_scene_index,
                           int in_set_index) {
  if (!in_row) {
    reset();
    return false;
  }
  // Only the row, team, scene and set are kept, so the owner's record is read when the replay
  // draws, not now.
  if (!did_init_) {
    soldier_data_reserved_.keep(in_row, in_team, in_scene_index, in_set_index);
    return true;
  }
  const soldier_row& row = *in_row;
  const std::optional<soldier_record> record = pic_services::soldier_item(in_team, row.index);
  const bool owned = record.has_value();
  // An owned soldier shows its record's stars; otherwise the row's are used, and level, awakening
  // and count are passed as -1.
  set_star(owned ? record->star : row.star);
  if (owned) {
    set_lv(record->lv, record->awakening);
  } else {
    set_lv(-1, -1);
  }
  set_count(owned ? record->count : -1);
  set_property(row.property);
  // reset hides the element symbol, so each draw has to show it again.
  util_mgr::instance().set_visible_obj(property_.get(), true);
  set_visible_equip(pic_services::is_party(in_team, in_scene_index, in_set_index, row.index));
  // With no team (NONE) there is no owner to check, so the figure keeps full colour; a real team
  // without a record gets it in black.
  set_unit(row.index, owned || in_team == NONE);
  return true;
}

bool pic_soldier::set_info(int in_soldier_index, int in_team, int in_scene_index, int in_set_index) {
  return set_info(pic_services::soldier_data(in_soldier_index), in_team, in_scene_index, in_set_index);
}

bool pic_soldier::set_info_reserved() {
  if (!did_init_) return false;
  return soldier_data_reserved_.replay([this](const std::optional<soldier_row>& in_row, int in_team, int in_scene,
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
    return pic_services::str_lv(in_lv) + " / " + pic_services::str_awakening(in_awakening);
  });
}

bool pic_soldier::set_count(std::int64_t in_count) { return count_ && count_->set_info(in_count); }
bool pic_soldier::set_star(int in_count) { return star_ && star_->set_info(in_count); }
bool pic_soldier::set_property(int in_property) { return property_ && property_->set_info(in_property); }

bool pic_soldier::set_visible_equip(bool in_is_visible) {
  if (!obj_equip_) return false;
  // The mark needs both the party check and use_equip_, so a picture with use_equip_ off never
  // turns it on.
  return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && use_equip_);
}

bool pic_soldier::set_unit(int in_soldier_index, bool in_is_have) {
  if (!transform_unit_) return false;
  // No figure is made for NONE; the old one still goes.
  if (in_soldier_index == NONE) {
    unit_.dispose();
    return false;
  }
  if (!unit_.ensure(in_soldier_index, UNIT_TYPE_SOLDIER, in_soldier_index, transform_unit_.get(), {1.0f, 1.0f, 1.0f},
                    NONE, NONE)) {
    return false;
  }
  // The colour is applied on every call because ownership can change while the soldier index stays
  // the same.
  return set_unit_color(in_is_have);
}

bool pic_soldier::set_unit_color(bool in_is_have) {
  unit_figure* figure = unit();
  if (!figure) return false;
  figure->set_color(in_is_have ? engine::color(1, 1, 1, 1) : engine::color(0, 0, 0, 1));
  return true;
}

void pic_soldier::onClick() {
  if (unit_figure* figure = unit()) figure->ani_skill();
}

}  // namespace ns_pic
