/*
 * Fills the right end of a mission row: btn_take writes a reward's picture and value, and
 * mission_progress writes a counter or a fixed text.
 */
#include "src/features/mission/ui/take_widgets.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_mission::manage {

bool btn_take::set_info(const ns_reward::reward_data* in_reward) {
  if (!in_reward) return false;
  set_img(in_reward);
  set_text(in_reward);
  // True tells only that a reward was given; the results of the two setters are not passed on.
  return true;
}

bool btn_take::set_img(const ns_reward::reward_data* in_reward) {
  engine::ui::image* img = img_cost_.get();
  if (!img || !in_reward) return false;
  const auto pic = ns_reward::reward_mgr::instance().get_pic(in_reward);
  // Without a picture the image keeps its old sprite, so it has to be hidden or a reused button
  // would show the previous reward's picture.
  if (pic) img->set_sprite(pic);
  util_mgr::instance().set_visible_obj(img, pic != nullptr);
  return true;
}

bool btn_take::set_text(const ns_reward::reward_data* in_reward) {
  if (!in_reward) return false;
  const util_mgr& u = util_mgr::instance();
  return u.set_text(txt_cost_.get(), u.str_num(in_reward->value()), "");
}

bool mission_progress::set_info(std::int64_t in_current, std::int64_t in_target) {
  const util_mgr& u = util_mgr::instance();
  // The numbers are not clamped: 3 of 10 reads "3 / 10", and 12 of 10 would read "12 / 10".
  return u.set_text(txt_.get(), u.str_num(in_current) + " / " + u.str_num(in_target), "");
}

bool mission_progress::set_receive() {
  return util_mgr::instance().set_text(txt_.get(), lang_mgr::instance().get_text("TAKE_COMPLETE"), "");
}

}  // namespace ns_mission::manage
