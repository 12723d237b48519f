/*
 * Draws a collection entry from its static row joined with the player's own record. set_info keeps
 * a row that comes before init and draws a later one at once; awake then runs init, reset and
 * set_info_reserved to draw what was kept. The overview form stops after picture and name, without
 * looking up the record.
 */
#include "src/services/app/ui/pic/pic_collection.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_pic {

void pic_collection::awake() {
  init();
  // Must come before the kept row is drawn, or it would wipe the name, description and count just
  // written. init comes first because set_info_reserved refuses to work until did_init_ is set.
  reset();
  set_info_reserved();
}

bool pic_collection::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, txt_count_.get(), "txt_count");
  enable_btn_as_used();
  return true;
}

bool pic_collection::set_info(const row_ptr& in_row) {
  if (!in_row) return false;
  if (!did_init_) {
    // One slot only: a second early call replaces the first row.
    collection_data_reserved_ = in_row;
    return true;
  }
  const ns_collection::collection_data& row = *in_row;
  const util_mgr& u = util_mgr::instance();
  if (is_overview_) {
    set_pic(row);
    set_name(row.name);
    u.set_visible_obj(txt_desc_.get(), false);
    // reset leaves the level label showing level 0, so the overview form has to hide it itself.
    u.set_visible_obj(txt_lv_.get(), false);
    u.set_visible_obj(txt_count_.get(), false);
    return true;
  }
  const auto record = ns_collection::collection_info_mgr_my::instance().get_item(row.index);
  // No record counts as level 0 with 0 copies, so an entry not yet owned is still drawn in full.
  const int lv = record ? record->lv() : 0;
  const std::int64_t count = record ? record->count() : 0;
  const bool maxed = record && record->is_lv_max();
  // A record at level 1 or above supplies its own ability; at level 0 or without a record the
  // row's ability is described instead.
  const ns_ability::ability_stat_data* ability =
      (record && lv >= 1) ? record->ability().get() : row.ability_stat_data();
  set_pic(row);
  set_name(row.name);
  set_desc(ability, lv);
  set_lv(lv);
  set_count(row.index, lv, count, maxed);
  return true;
}

bool pic_collection::set_info(collection_index in_collection_index) {
  const row_ptr row = ns_collection::collection_mgr::instance().get_data(in_collection_index);
  if (!row) return false;
  return set_info(row);
}

bool pic_collection::set_info_reserved() {
  if (!did_init_) return false;
  if (collection_data_reserved_) {
    // The local copy keeps the row alive while the slot is emptied before drawing. did_init_ is
    // true by now, so set_info draws the row and doesn't store it again.
    const row_ptr row = collection_data_reserved_;
    reset_reserved();
    set_info(row);
  }
  reset_reserved();
  return true;
}

bool pic_collection::reset_reserved() {
  collection_data_reserved_.reset();
  return true;
}

bool pic_collection::reset() {
  const util_mgr& u = util_mgr::instance();
  set_name("");
  u.set_visible_obj(txt_desc_.get(), false);
  // set_lv raises -1 to 0, so this shows level 0 and doesn't hide the label.
  set_lv(-1);
  u.set_visible_obj(txt_count_.get(), false);
  return true;
}

bool pic_collection::set_pic(const ns_collection::collection_data& in_row) {
  if (!img_pic_) return false;
  auto sprite = ns_collection::collection_mgr::instance().get_pic(&in_row);
  // Without a sprite the earlier picture stays; set_info ignores this result and goes on to the
  // texts.
  if (!sprite) return false;
  img_pic_->set_sprite(std::move(sprite));
  return true;
}

bool pic_collection::set_name(const std::string& in_str) {
  return pic_draw::set_name_bracketed(txt_name_.get(), in_str);
}

bool pic_collection::set_desc(const ns_ability::ability_stat_data* in_ability, int in_lv) {
  if (!txt_desc_) return false;
  if (!in_ability) return util_mgr::instance().set_visible_obj(txt_desc_.get(), false);
  const ns_ability::ability_stat_data& a = *in_ability;
  // Below level 1 only the ratio is replaced by 0; probability, cooltime and duration are still
  // the ability's own.
  const std::string text = ns_ability::ability_mgr::instance().str_ability(
      a.index(), in_lv < 1 ? 0.0f : a.ratio(), a.probability(), a.cooltime(), a.duration(), a.target_type(),
      a.src_stat_index(), -1,
      ns_skill::skill_enum::index::NONE, "", false, true);
  return pic_draw::show_text(txt_desc_.get(), text);
}

bool pic_collection::set_lv(int in_lv) {
  if (!txt_lv_) return false;
  return pic_draw::show_text(txt_lv_.get(),
                             ns_equipment::equipment_mgr::instance().str_reinforcement_lv(std::max(in_lv, 0)));
}

bool pic_collection::set_count(collection_index in_index, int in_lv, std::int64_t in_count, bool in_is_lv_max) {
  if (!txt_count_) return false;
  const util_mgr& u = util_mgr::instance();
  if (in_index == collection_index::NONE || in_lv < 0 || in_count < 0)
    return u.set_visible_obj(txt_count_.get(), false);
  // Tested before the cost, so a maxed entry shows its label without a cost being looked up.
  if (in_is_lv_max) {
    u.set_text(txt_count_.get(), lang_mgr::instance().get_text("LV_MAX_BRIEF"), "");
  } else {
    const std::int64_t cost = ns_collection::collection_mgr::instance().get_levelup_cost(in_index, in_lv);
    // No positive cost means there is nothing to count towards, so the label is hidden. Otherwise
    // 3 copies at a cost of 10 read "3/10", and a count above the cost is shown uncapped.
    if (cost <= 0) return u.set_visible_obj(txt_count_.get(), false);
    u.set_text(txt_count_.get(), u.str_num(in_count) + "/" + u.str_num(cost), "");
  }
  return u.set_visible_obj(txt_count_.get(), true);
}

}  // namespace ns_pic
