// btn_buy_continuity: the hold-repeat cost button (level-up and reinforcement screens): the cost
// texts and colours of the cost buttons; unlike them it shows a zero big-number cost.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy_continuity_abstract.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"

class btn_buy_continuity : public btn_buy_continuity_abstract {
 public:
  static constexpr const char* TAG = "btn_buy_continuity";
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;

  void init() override { btn_buy_continuity_abstract::init(); }
  // False for a negative cost.
  bool set_info(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  // False for null only.
  bool set_info(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value);
  bool set_cost_img(goods_type in_goods_type);
  bool set_cost_text(const std::string& in_str);
  bool set_cost_text(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  bool set_cost_text(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value);

  void set_widgets(engine::ui::image* in_img_cost, engine::ui::text* in_txt_cost) {
    img_cost_ = in_img_cost;
    txt_cost_ = in_txt_cost;
  }
  engine::ui::text* txt_cost() const { return txt_cost_.get(); }

 private:
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
};
