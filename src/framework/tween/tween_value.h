// ns_tween::tween_value: a count-up written into a UI text.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_value_abstract.h"

namespace ns_tween {

class tween_value : public tween_value_abstract {
 public:
  static constexpr const char* TAG = "ns_tween.tween_value";

  void onUpdateValue(float in_value) override { write(in_value); }
  void onComplete() override { write(complete_value_); }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

  // The text of a value: floats in their general form (with separators from 1000 when asked,
  // rounded down), whole numbers rounded half to even.
  static std::string format(float in_value, bool in_is_float, bool in_use_comma);

 private:
  void write(float in_value) {
    if (txt_) txt_->set_text(format(in_value, is_float_, use_comma_));
  }
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_tween
