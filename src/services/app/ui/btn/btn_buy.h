// btn_buy: the cost button with a title.
#pragma once

#include <string>

#include "src/services/app/ui/btn/btn_buy_abstract.h"

class btn_buy : public btn_buy_abstract {
 public:
  static constexpr const char* TAG = "btn_buy";

  void init() override {}
  // The title is optional: until set_txt_title() has supplied a widget, this does nothing and the
  // text passed in is not kept.
  void set_title(const std::string& in_str) {
    if (txt_title_) txt_title_->set_text(in_str);
  }
  void set_txt_title(engine::ui::text* in_txt) { txt_title_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_title_;
};
