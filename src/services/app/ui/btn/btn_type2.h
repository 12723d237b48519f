// btn_type2: a goods or reward icon at a fixed size (37 for goods, 50 for other rewards) and a
// number.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_data.h"

class btn_type2 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type2";
  static constexpr float GOODS_SIZE = 37.0f;
  static constexpr float REWARD_SIZE = 50.0f;
  using goods_type = ns_goods::goods_enum::goods_type;

  // False for a negative value.
  bool set_info(goods_type in_goods_type, int in_value);
  // A reward's picture and amount; false for null.
  bool set_info(const ns_reward::reward_data* in_data);
  bool set_img(goods_type in_goods_type);
  bool set_img(const ns_reward::reward_data* in_data);
  bool set_img_internal(const engine::sprites::sprite_ptr& in_sprite, float in_size);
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
