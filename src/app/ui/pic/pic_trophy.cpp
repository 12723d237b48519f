/*
 * Draws a trophy picture from its row and the record a team may hold: image, level, count, stars,
 * name and ability text. A set_info that arrives before awake is stored as a row and team, and
 * awake draws it once the picture is set up and blanked. Unlike the level, count and description,
 * the stars and name come from the row whether or not the trophy is owned.
 */
#include "src/app/ui/pic/pic_trophy.h"

#include "src/app/ui/pic/pic_draw.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

// set_info_reserved needs did_init_ from init, and it runs last so that reset does not blank the
// kept trophy.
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

bool pic_trophy::set_info(const std::optional<trophy_row>& in_row, int in_team) {
  if (!in_row) {
    reset();
    return false;
  }
  // A later early call overwrites this one, so only the last row and team are drawn.
  if (!did_init_) {
    trophy_data_reserved_ = in_row;
    team_reserved_ = in_team;
    return true;
  }
  const trophy_row& row = *in_row;
  const std::optional<trophy_record> record = pic_services::trophy_item(in_team, row.index);
  const bool owned = record.has_value();
  // An owned trophy, or one shown for no team, is opaque; one the given team lacks is drawn at
  // alpha 0.5.
  set_pic(row, owned || in_team == NONE);
  set_lv(owned ? record->lv : -1);
  set_count(owned ? record->count : -1);
  set_star(row.star);
  set_name(row.name);
  set_desc(owned ? record->desc : row.default_desc);
  return true;
}

bool pic_trophy::set_info(int in_trophy_index, int in_team) {
  const std::optional<trophy_row> row = pic_services::trophy_data(in_trophy_index);
  // An unknown index returns here and leaves the picture as it was, whereas passing an empty row
  // to the other overload blanks it.
  if (!row) return false;
  return set_info(row, in_team);
}

bool pic_trophy::set_info_reserved() {
  if (!did_init_) return false;
  if (trophy_data_reserved_) {
    // The row and team are copied out first because reset_reserved clears both members before the
    // draw.
    const std::optional<trophy_row> row = trophy_data_reserved_;
    const int team = team_reserved_;
    reset_reserved();
    set_info(row, team);
  }
  reset_reserved();
  return true;
}

bool pic_trophy::reset_reserved() {
  trophy_data_reserved_.reset();
  team_reserved_ = NONE;
  return true;
}

bool pic_trophy::reset() {
  if (count_) count_->set_info(0);
  if (star_) star_->reset();
  util_mgr::instance().set_visible_obj(txt_lv_.get(), false);
  set_name("");
  set_desc("");
  return true;
}

bool pic_trophy::set_pic(const trophy_row& in_row, bool in_is_have) {
  if (!img_pic_) return false;
  auto sprite = pic_services::trophy_pic(in_row.index);
  // Without a sprite the image keeps both its current sprite and its alpha.
  if (!sprite) return false;
  img_pic_->set_sprite(std::move(sprite));
  img_pic_->set_alpha(in_is_have ? 1.0f : 0.5f);
  return true;
}

bool pic_trophy::set_lv(int in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] { return pic_services::str_reinforcement_lv(in_lv); });
}

bool pic_trophy::set_count(std::int64_t in_count) { return count_ && count_->set_info(in_count); }
bool pic_trophy::set_star(int in_count) { return star_ && star_->set_info(in_count); }

bool pic_trophy::set_name(const std::string& in_str) { return pic_draw::set_name_bracketed(txt_name_.get(), in_str); }

bool pic_trophy::set_desc(const std::string& in_desc) {
  return util_mgr::instance().set_text(txt_desc_.get(), in_desc, "");
}

}  // namespace ns_pic
