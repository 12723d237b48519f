// ns_reward::take_result::reward_take_result_single: the popup REWARD_TAKE_RESULT_SINGLE, showing
// one granted reward with a large picture: a soldier's or a piece of equipment's own picture
// widget, or the reward's sprite. Parameters: 0 the reward (std::shared_ptr<reward_data>), 1
// whether it is a message box (bool), which shows the help line.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/model/player/reward_data.h"

namespace ns_reward::take_result {

class reward_take_result_single : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.reward_take_result_single";

  // False for fewer than two parameters, no record or a record that is not valid.
  bool set_info(const obj_list& in_obj_list) override;
  // Hides every picture, then shows the one the reward's type draws with.
  bool set_reward_pic(const ns_reward::reward_data& in_reward);
  bool set_help(bool in_is_msg_box);

  struct widgets {
    engine::ui::image* img_reward = nullptr;
    ns_pic::pic_soldier* pic_soldier = nullptr;
    ns_pic::pic_equipment* pic_equipment = nullptr;
    ns_pic::pic_armor* pic_armor = nullptr;
    engine::ui::text* txt_reward = nullptr;
    engine::ui::text* txt_help = nullptr;
  };
  // Template references.
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  ns_pic::pic_soldier* pic_soldier() const { return pic_soldier_.get(); }
  ns_pic::pic_equipment* pic_equipment() const { return pic_equipment_.get(); }
  ns_pic::pic_armor* pic_armor() const { return pic_armor_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }

 protected:
  void init() override;

 private:
  bool set_equipment_pic(int in_equipment_index);

  engine::ref<engine::ui::image> img_reward_;
  engine::ref<ns_pic::pic_soldier> pic_soldier_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<ns_pic::pic_armor> pic_armor_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::text> txt_help_;
};

}  // namespace ns_reward::take_result
