/*
 * Fills one row from its data item, with the picture and the text both looked up through
 * reward_mgr. Either widget is optional in refresh: a null image skips only the picture step.
 */
#include "src/model/player/ui/take_result/item.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_reward::take_result {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_reward_.get(), "img_reward");
  u.check_null(TAG, txt_.get(), "txt");
  return true;
}

bool item::refresh() {
  if (!data() || !data()->reward_data) return false;
  const util_mgr& u = util_mgr::instance();
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  const ns_reward::reward_data* reward = data()->reward_data.get();
  if (engine::ui::image* img = img_reward_.get()) {
    auto pic = rewards.get_pic(reward);
    if (pic) img->set_sprite(pic);
    // Visibility is set on each refresh, in both directions, so a row hidden for a reward without
    // a picture appears again for one that has it.
    u.set_visible_obj(img, pic != nullptr);
  }
  u.set_text(txt_.get(), rewards.str_reward(reward, true), "");
  return true;
}

}  // namespace ns_reward::take_result
