// btn_buy_abstract: the cost button: a goods icon and a cost, optionally as owned over cost with
// the owned part in red when it falls short. It only displays; the screen performs and refuses
// the purchase. Dimming (interactable false) sets alpha 0.4 but does not block the tap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_data.h"

class btn_buy_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "btn_buy";
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;
  using sprite_ptr = engine::sprites::sprite_ptr;

  virtual void init() {}
  bool show();
  bool hide();
  // False for a negative cost.
  bool set_info(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  // False for null or a zero amount; the previous text stays.
  bool set_info(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value);
  // A cost given as a reward record: its picture, its amount, and the text in red when the owned
  // value of its type and index falls short. False for null.
  bool set_info(const ns_reward::reward_data* in_cost_data);
  bool set_cost_img(goods_type in_goods_type);
  bool set_cost_img(const sprite_ptr& in_sprite);
  bool set_cost_text(const std::string& in_str);
  bool set_cost_text(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  bool set_cost_text(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value);

  bool interactable() const { return is_interactable_; }
  void set_interactable(bool in_value);
  void set_sprite(const sprite_ptr& in_sprite);

  // The cost texts shared with the hold cost button; empty for a refused cost.
  static std::optional<std::string> cost_text(goods_type in_goods_type, std::int64_t in_value,
                                              bool in_is_show_current_value);
  static std::optional<std::string> cost_text(goods_type in_goods_type, const number* in_value,
                                              bool in_is_show_current_value);

  // Template data.
  void set_widgets(engine::ui::image* in_img_btn, engine::ui::image* in_img_cost, engine::ui::text* in_txt_cost) {
    img_btn_ = in_img_btn;
    img_cost_ = in_img_cost;
    txt_cost_ = in_txt_cost;
  }
  engine::ui::text* txt_cost() const { return txt_cost_.get(); }
  engine::ui::image* img_cost() const { return img_cost_.get(); }

 protected:
  void awake() override { init(); }

  engine::ref<engine::ui::image> img_btn_;
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
  bool is_interactable_ = true;
};
