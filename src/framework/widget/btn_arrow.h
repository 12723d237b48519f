// btn_arrow: a button that only shows a (rich) text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class btn_arrow : public engine::component {
 public:
  static constexpr const char* TAG = "btn_arrow";

  // "" without a text widget.
  std::string text() const { return txt_ ? txt_->get_text() : std::string(); }
  void set_text(const std::string& in_str) {
    if (txt_) txt_->set_text(in_str);
  }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_;
};
