// btn_type4: a title, a goods icon and a cost or an owned-over-needed count ("{0}/{1}", the owned
// part in red when short).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/player/goods_enum.h"

class btn_type4 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type4";

  // False for a negative value.
  bool set_info(ns_goods::goods_enum::goods_type in_goods_type, int in_value);
  // A negative owned count shows as 0.
  bool set_count(int in_have_count, int in_need_count);
  std::string text() const { return txt_title_ ? txt_title_->get_text() : std::string(); }
  void set_text(const std::string& in_str) {
    if (txt_title_) txt_title_->set_text(in_str);
  }

  void set_widgets(engine::ui::text* in_title, engine::ui::image* in_goods, engine::ui::text* in_cost) {
    txt_title_ = in_title;
    img_goods_ = in_goods;
    txt_cost_ = in_cost;
  }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::image> img_goods_;
  engine::ref<engine::ui::text> txt_cost_;
};
