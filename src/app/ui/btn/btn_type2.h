// btn_type2: a goods or reward icon at a fixed size (37 for goods, 50 for other rewards) and a
// number. Goods types are ns_goods::goods_enum::goods_type values (see goods_view).
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/app/ui/pic/goods_view.h"

class btn_type2 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type2";
  static constexpr float GOODS_SIZE = 37.0f;
  static constexpr float REWARD_SIZE = 50.0f;

  // False for a negative value.
  bool set_info(int in_goods_type, int in_value);
  // A reward (type, index, amount).
  bool set_info_reward(int in_reward_type, int in_index, std::int64_t in_value);
  bool set_img(int in_goods_type);
  bool set_img_reward(int in_reward_type, int in_index);
  bool set_img_internal(const goods_view::sprite_ptr& in_sprite, float in_size);
  // False for a negative value or without a text.
  bool set_text(std::int64_t in_value);

  void set_widgets(engine::ui::image* in_img, engine::ui::text* in_txt) {
    img_ = in_img;
    txt_ = in_txt;
  }

 private:
  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;
};
