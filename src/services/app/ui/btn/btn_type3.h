// btn_type3: a goods icon at its template size and a number.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"

// Shows a goods icon and an amount through the two widgets given to set_widgets. set_info swaps
// the sprite, writes the number, then asks for a layout refresh; the icon keeps the size it
// already has.
class btn_type3 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type3";

  // False for a negative value.
  bool set_info(ns_goods::goods_enum::goods_type in_goods_type, int in_value) {
    if (in_value < 0) return false;
    // Without a sprite the earlier icon stays while the number still changes, and the result is
    // still true.
    if (auto pic = ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type); img_ && pic) img_->set_sprite(pic);
    set_text(in_value);
    layout_refresh::dispatch_refresh();
    return true;
  }
  bool set_text(int in_value) {
    if (in_value < 0 || !txt_) return false;
    const auto& u = util_mgr::instance();
    return u.set_text(txt_.get(), u.str_num(in_value), "");
  }
  void set_widgets(engine::ui::image* in_img, engine::ui::text* in_txt) {
    img_ = in_img;
    txt_ = in_txt;
  }

 private:
  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;
};
