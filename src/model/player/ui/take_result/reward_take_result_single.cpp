/*
 * Shows one reward as a picture, a text and an optional help line. set_info checks the parameters,
 * then set_reward_pic hides all four picture widgets and lets the reward's type choose one, with
 * equipment split further into armor and the rest by its data row. The picture's result does not
 * reach the caller of set_info, so a valid reward that cannot be drawn still shows its text.
 */
#include "src/model/player/ui/take_result/reward_take_result_single.h"

#include <memory>

#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_reward::take_result {

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_index = ns_scene::scene_enum::index;

}  // namespace

// The references have to be set before init runs its null checks and before set_info, which reads
// all of them except where the reward's type makes a picture unnecessary.
void reward_take_result_single::set_widgets(const widgets& in_widgets) {
  img_reward_ = in_widgets.img_reward;
  pic_soldier_ = in_widgets.pic_soldier;
  pic_equipment_ = in_widgets.pic_equipment;
  pic_armor_ = in_widgets.pic_armor;
  txt_reward_ = in_widgets.txt_reward;
  txt_help_ = in_widgets.txt_help;
}

void reward_take_result_single::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_reward_.get(), "img_reward");
  u.check_null(TAG, pic_soldier_.get(), "pic_soldier");
  u.check_null(TAG, pic_equipment_.get(), "pic_equipment");
  u.check_null(TAG, pic_armor_.get(), "pic_armor");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, txt_help_.get(), "txt_help");
}

bool reward_take_result_single::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  const auto reward = u.unpack<std::shared_ptr<ns_reward::reward_data>>(in_obj_list, 0, nullptr);
  // An invalid reward is turned away before any widget changes, so the popup keeps what it showed
  // before.
  if (!reward || !reward->is_valid()) return false;
  set_reward_pic(*reward);
  u.set_text(txt_reward_.get(), ns_reward::reward_mgr::instance().str_reward(reward.get(), true), "");
  set_help(u.unpack<bool>(in_obj_list, 1, false));
  return true;
}

bool reward_take_result_single::set_reward_pic(const ns_reward::reward_data& in_reward) {
  const util_mgr& u = util_mgr::instance();
  // All four are hidden first because only one is shown below; without this, a soldier left from
  // an earlier call would stay beside a new sprite. Every early return below therefore leaves no
  // picture visible.
  u.set_visible_obj(img_reward_.get(), false);
  u.set_visible_obj(pic_soldier_.get(), false);
  u.set_visible_obj(pic_equipment_.get(), false);
  u.set_visible_obj(pic_armor_.get(), false);
  switch (in_reward.type()) {
    case ns_reward::reward_enum::type::EQUIPMENT:
      return set_equipment_pic(in_reward.index());
    case ns_reward::reward_enum::type::SOLDIER: {
      ns_pic::pic_soldier* pic = pic_soldier_.get();
      if (!pic) return false;
      // Shown first: a picture set up later draws the kept request when it wakes.
      u.set_visible_obj(pic, true);
      const bool drawn = pic->set_info(static_cast<ns_pic::pic_soldier::soldier_index>(in_reward.index()),
                                       team_type::NONE, scene_index::NONE, -1);
      // A failed draw hides the widget again, so no empty or outdated soldier remains on screen.
      u.set_visible_obj(pic, drawn);
      return drawn;
    }
    // Every type without a widget of its own lands here and is drawn as a plain sprite. The image
    // becomes visible only once a sprite has been found.
    default: {
      engine::ui::image* img = img_reward_.get();
      if (!img) return false;
      auto sprite = ns_reward::reward_mgr::instance().get_pic(&in_reward);
      if (!sprite) return false;
      img->set_sprite(sprite);
      u.set_visible_obj(img, true);
      return true;
    }
  }
}

bool reward_take_result_single::set_equipment_pic(int in_equipment_index) {
  ns_pic::pic_equipment* equipment = pic_equipment_.get();
  ns_pic::pic_armor* armor = pic_armor_.get();
  // Both widgets are required even though one is used, because the data row that decides between
  // them is read only afterwards.
  if (!equipment || !armor) return false;
  const std::shared_ptr<ns_equipment::equipment_data> row =
      ns_equipment::equipment_mgr::instance().get_data(in_equipment_index);
  if (!row) return false;
  const util_mgr& u = util_mgr::instance();
  bool drawn = false;
  // The row's type and not the reward's picks the widget, since armor also arrives as an EQUIPMENT
  // reward. Both branches show, draw and then hide on failure, in the same order as the soldier.
  if (row->type == ns_equipment::equipment_enum::type::ARMOR) {
    u.set_visible_obj(armor, true);
    drawn = armor->set_info(row, team_type::NONE, scene_index::NONE, -1);
    u.set_visible_obj(armor, drawn);
  } else {
    u.set_visible_obj(equipment, true);
    drawn = equipment->set_info(row, team_type::NONE, scene_index::NONE, -1);
    u.set_visible_obj(equipment, drawn);
  }
  return drawn;
}

bool reward_take_result_single::set_help(bool in_is_msg_box) {
  return util_mgr::instance().set_visible_obj(txt_help_.get(), in_is_msg_box);
}

}  // namespace ns_reward::take_result
