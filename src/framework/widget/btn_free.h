// btn_free: the free-offer button; it shows what its template shows and takes no count.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class btn_free : public engine::component {
 public:
  static constexpr const char* TAG = "btn_free";

  // Changes nothing; false.
  bool set_info(int) { return false; }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_;
};
