// ns_pic::pic_button: the optional button a picture's template may give it, and whether the
// picture uses it. A part of each picture that has one (not a base anything is handled through):
// without a button every property reads false and every change does nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ns_pic {

class pic_button {
 public:
  bool btn_enabled() const { return btn_ && btn_->enabled(); }
  void set_btn_enabled(bool in_value) {
    if (btn_) btn_->set_enabled(in_value);
  }
  bool interactable() const { return btn_ && btn_->interactable(); }
  void set_interactable(bool in_value) {
    if (btn_) btn_->set_interactable(in_value);
  }

  void set_btn(engine::ui::button* in_btn) { btn_ = in_btn; }
  void set_use_btn(bool in_value) { use_btn_ = in_value; }

 protected:
  pic_button() = default;
  ~pic_button() = default;

  // At set-up: the button is enabled exactly when the picture uses it.
  void enable_btn_as_used() {
    if (btn_) btn_->set_enabled(use_btn_);
  }

  engine::ref<engine::ui::button> btn_;
  bool use_btn_ = false;
};

}  // namespace ns_pic
