// btn_buy_continuity_abstract: the hold-repeat button with a title and the cost buttons' dimming
// (alpha 0.4 when not interactable; taps still reach the screen).
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_continuity.h"

class btn_buy_continuity_abstract : public btn_continuity {
 public:
  void init() override { btn_continuity::init(); }
  bool show();
  // Hides the hint first.
  bool hide();
  void set_title(const std::string& in_str) {
    if (txt_title_) txt_title_->set_text(in_str);
  }
  bool interactable() const { return is_interactable_; }
  void set_interactable(bool in_value);
  void set_txt_title(engine::ui::text* in_txt) { txt_title_ = in_txt; }

 protected:
  btn_buy_continuity_abstract() = default;

  engine::ref<engine::ui::text> txt_title_;
  bool is_interactable_ = true;
};
