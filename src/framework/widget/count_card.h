// ns_pic::count_card: the copies-held number on a picture; empty for none.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ns_pic {

class count_card : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.count_card";

  // "" for a count of 0 or less, else the count with thousands commas; false without a text.
  bool set_text(std::int64_t in_count);
  bool set_info(std::int64_t in_count);
  bool show();
  bool hide();
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_pic
