// ns_shop::manage::reward_obj and reward_soldier: one reward slot of the shop's product and row
// rewards (its name, its amount and one picture that fits it), and the row of stars that stands
// for a soldier pick key of a star grade. They only draw: nothing is kept beyond what they show.
// Their widgets are set by the template that makes them (reward_templates); a missing one makes
// the step that needs it answer false, quietly.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/equipment/equipment_data.h"
#include "src/framework/widget/star_list.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/reward_data.h"
#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/pic/pic_equipment.h"

namespace ns_shop::manage {

class reward_soldier : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.reward_soldier";

  // False for a star below 1; otherwise the star row (when there is one) lights that many, true.
  bool set_info(int in_star);
  // The same, but false without the star row, and otherwise the row's own answer.
  bool set_star(int in_star);

  void set_star_list(ns_pic::star_list* in_star) { star_ = in_star; }
  ns_pic::star_list* star() const { return star_.get(); }

 private:
  engine::ref<ns_pic::star_list> star_;
};

class reward_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.reward_obj";
  using reward = ns_reward::reward_data;

  // Title, amount and picture in that order; false only for a null reward.
  bool set_info(const reward* in_reward);
  // The reward's name without its amount; false for a null reward or without the text.
  bool set_title(const reward* in_reward);
  // "x" and the 64-bit amount with thousands separators; false for a null reward or without the
  // text.
  bool set_value(const reward* in_reward);
  // Hides every picture, then shows the one that fits: the star row of a 4- or 5-star soldier
  // key, the equipment or armour picture, the slot's own star-stone picture, or the reward's
  // sprite. False for a null reward, another pick key, and a reward without a picture.
  bool set_reward(const reward* in_reward);

  // The picture of an equipment row as a reward (no owner): an armour in its not-owned slot
  // form, any other type at full strength. False for an unknown row or a missing picture.
  bool set_equipment(int in_equipment_index);
  bool set_armor(const ns_equipment::equipment_data& in_row);
  // The soldier star row with that many stars; false below 1 or without the row.
  bool set_soldier(int in_star);
  // 4 stars for SOLDIER_STAR_4, 5 for SOLDIER_STAR_5; false for any other key.
  bool set_pick_key(ns_pick_key::pick_key_enum::index in_key);

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_value = nullptr;
    engine::ui::image* img_reward = nullptr;
    engine::ui::image* img_reward_star_stone = nullptr;
    ns_pic::pic_equipment* pic_equipment = nullptr;
    ns_pic::pic_armor* pic_armor = nullptr;
    reward_soldier* soldier = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  engine::ui::image* img_reward_star_stone() const { return img_reward_star_stone_.get(); }
  ns_pic::pic_equipment* pic_equipment() const { return pic_equipment_.get(); }
  ns_pic::pic_armor* pic_armor() const { return pic_armor_.get(); }
  reward_soldier* soldier() const { return soldier_.get(); }

 private:
  void hide_pictures();

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::image> img_reward_star_stone_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<ns_pic::pic_armor> pic_armor_;
  engine::ref<reward_soldier> soldier_;
};

}  // namespace ns_shop::manage
