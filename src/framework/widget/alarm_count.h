// alarm_count: the number badge of tabs and buttons.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class alarm_count : public engine::component {
 public:
  static constexpr const char* TAG = "alarm_count";

  // Plain decimal digits; a negative count shows as 0. False without a text.
  bool set_count(int in_count);
  bool set_text(std::string_view in_str);

  engine::ui::text* txt_count() const { return txt_count_.get(); }
  void set_txt_count(engine::ui::text* in_txt) { txt_count_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_count_;
};
