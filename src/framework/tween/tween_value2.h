// ns_tween::tween_value2: a count-up written into a rich text (the toolkit's text with its
// rich-text tags on).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_value.h"
#include "src/framework/tween/tween_value_abstract.h"

namespace ns_tween {

class tween_value2 : public tween_value_abstract {
 public:
  static constexpr const char* TAG = "ns_tween.tween_value2";

  void onUpdateValue(float in_value) override { write(in_value); }
  void onComplete() override { write(complete_value_); }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 private:
  void write(float in_value) {
    if (txt_) txt_->set_text(tween_value::format(in_value, is_float_, use_comma_));
  }
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_tween
