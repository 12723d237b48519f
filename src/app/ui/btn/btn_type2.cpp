/*
 * Shows a goods or reward icon with its amount. The set_info methods choose the picture through
 * goods_view, then set_img_internal and set_text write to the widgets.
 */
#include "src/app/ui/btn/btn_type2.h"

#include "engine/ui/rect_transform.h"
#include "src/core/layout_refresh.h"
#include "src/core/util_mgr.h"

bool btn_type2::set_info(int in_goods_type, int in_value) {
  // Checked first, so a refused value leaves the old icon and number untouched.
  if (in_value < 0) return false;
  set_img(in_goods_type);
  set_text(in_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_type2::set_info_reward(int in_reward_type, int in_index, std::int64_t in_value) {
  set_img_reward(in_reward_type, in_index);
  set_text(in_value);
  return true;
}

bool btn_type2::set_img(int in_goods_type) {
  return set_img_internal(goods_view::goods_pic(in_goods_type), GOODS_SIZE);
}

bool btn_type2::set_img_reward(int in_reward_type, int in_index) {
  // For goods the index is itself the goods type: reward type 0 with index 5 shows goods_pic(5) at
  // size 37.
  if (in_reward_type == goods_view::REWARD_GOODS) return set_img_internal(goods_view::goods_pic(in_index), GOODS_SIZE);
  return set_img_internal(goods_view::reward_pic(in_reward_type, in_index), REWARD_SIZE);
}

bool btn_type2::set_img_internal(const goods_view::sprite_ptr& in_sprite, float in_size) {
  if (!img_ || !in_sprite) return false;
  img_->set_sprite(in_sprite);
  // A size below 1 keeps the image's current size.
  if (in_size >= 1.0f) engine::ui::rect_transform::of(img_->game_obj()).set_size_delta({in_size, in_size});
  return true;
}

bool btn_type2::set_text(std::int64_t in_value) {
  if (in_value < 0 || !txt_) return false;
  const auto& u = util_mgr::instance();
  return u.set_text(txt_.get(), u.str_num(in_value), "");
}
