// ns_goods::slot_abstract: a small reward or cost slot: the thing's picture and an amount text.
// The subclasses say how an amount reads (slot: against what the player holds, slot2: a plain
// value or a range, slot3: held / needed). A tap would open the reward detail screen, which the
// game does not have.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/model/player/reward_enum.h"

namespace ns_goods {

class slot_abstract : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "goods.slot_abstract";
  using reward_type = ns_reward::reward_enum::type;

  engine::game_object* get_game_obj() override { return &game_obj(); }
  // The amount forms; the base shows none of them (false).
  virtual bool set_value(int in_value);
  virtual bool set_value(int in_value, bool in_is_mine);
  virtual bool set_value(int in_value_min, int in_value_max);

  // Type and index, the picture, then the matching amount. Refused for type NONE and a negative
  // index; otherwise true.
  bool set_info(reward_type in_type, int in_index, int in_value);
  bool set_info(reward_type in_type, int in_index, int in_value, bool in_is_mine);
  bool set_info(reward_type in_type, int in_index, int in_value_min, int in_value_max);
  // The same without an amount.
  bool set_info_internal(reward_type in_type, int in_index);
  // The thing's picture; left as it was when there is none.
  bool set_pic();
  bool set_value(const std::string& in_str);
  bool set_text_color(engine::color in_color);
  void onClick();

  reward_type type() const { return type_; }
  int index() const { return index_; }
  // Template references.
  void set_widgets(engine::ui::image* in_img_pic, engine::ui::text* in_txt_value) {
    img_pic_ = in_img_pic;
    txt_value_ = in_txt_value;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

 protected:
  virtual void init();
  void awake() override { init(); }

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_value_;
  reward_type type_ = reward_type::NONE;
  int index_ = -1;
};

}  // namespace ns_goods
