/*
 * Draws one attendance day by comparing its row with a track's progress. The normal and newbie
 * entry points differ in which current day and taken flag they read from attendance_mgr; both end
 * in set_info, which picks the state and then fills the day, reward text and picture. Nothing here
 * listens for changes, so the owner must set the info again when the track moves on.
 */
#include "src/features/attendance/ui/slot.h"

#include "src/features/attendance/attendance_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_attendance::manage {

void slot::start() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_day_.get(), "txt_day");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, img_reward_.get(), "img_reward");
  u.check_null(TAG, complete_.get(), "complete");
  u.check_null(TAG, btn_take_.get(), "btn_take");
}

// start() checks the references stored here, so widgets handed over after it has run miss that
// check.
void slot::set_widgets(const widgets& in_widgets) {
  txt_day_ = in_widgets.txt_day;
  txt_reward_ = in_widgets.txt_reward;
  img_reward_ = in_widgets.img_reward;
  complete_ = in_widgets.complete;
  btn_take_ = in_widgets.btn_take;
}

// With current day 5 and a reward to take, day 4 is RECEIVED, day 5 RECEIVE_ENABLE and day 6
// NORMAL; once the reward is taken, day 5 turns RECEIVED too. The flag matters for the current day
// alone.
slot::state slot::get_state(const attendance_data& in_row, int in_current_day, bool in_is_takable) {
  if (in_row.day() < in_current_day) return state::RECEIVED;
  if (in_row.day() > in_current_day) return state::NORMAL;
  return in_is_takable ? state::RECEIVE_ENABLE : state::RECEIVED;
}

bool slot::set_info(const attendance_data* in_row, const std::string& in_sprite, int in_current_day,
                    bool in_is_takable) {
  // Without a row the slot keeps whatever it showed before.
  if (!in_row) return false;
  set_state(get_state(*in_row, in_current_day, in_is_takable));
  set_day(in_row->day());
  set_reward_text(in_row->reward_data());
  set_reward_pic(in_sprite);
  return true;
}

bool slot::set_info_normal(const attendance_data* in_row, const std::string& in_sprite) {
  const attendance_mgr& mgr = attendance_mgr::instance();
  return set_info(in_row, in_sprite, mgr.current_day_normal(), !mgr.did_receive_today_normal());
}

bool slot::set_info_newbie(const attendance_data* in_row, const std::string& in_sprite) {
  const attendance_mgr& mgr = attendance_mgr::instance();
  return set_info(in_row, in_sprite, mgr.current_day_newbie(), !mgr.did_receive_today_newbie());
}

void slot::set_state(state in_state) {
  state_ = in_state;
  const util_mgr& u = util_mgr::instance();
  // Both widgets are set on each call, so a slot reused for another day keeps no mark or button
  // from the last one; NORMAL hides both.
  u.set_visible_obj(complete_.get(), in_state == state::RECEIVED);
  u.set_visible_obj(btn_take_.get(), in_state == state::RECEIVE_ENABLE);
}

void slot::set_day(int in_day) {
  // A day below 1 leaves the old text standing.
  if (in_day < 1) return;
  const std::string text = lang_mgr::fill_placeholder(lang_mgr::instance().get_text("ATTENDANCE_DAY"), 0,
                                                      util_mgr::instance().str_num(static_cast<std::int64_t>(in_day)));
  util_mgr::instance().set_text(txt_day_.get(), text, "");
}

void slot::set_reward_text(const ns_reward::reward_data& in_reward) {
  util_mgr::instance().set_text(txt_reward_.get(), ns_reward::reward_mgr::instance().str_reward(&in_reward, true), "");
}

void slot::set_reward_pic(const std::string& in_sprite) {
  engine::ui::image* img = img_reward_.get();
  if (!img) return;
  // An empty name hides the image and leaves its old sprite in place; a later name replaces the
  // sprite before the image is shown again.
  if (!in_sprite.empty()) img->set_sprite(in_sprite);
  util_mgr::instance().set_visible_obj(img, !in_sprite.empty());
}

}  // namespace ns_attendance::manage
