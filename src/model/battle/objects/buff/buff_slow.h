// ns_buff::buff_slow: the slow icon, which writes the slow-down as a percentage ("-30%") into its
// text (wired in the template).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/objects/buff/buff_abstract.h"

namespace ns_buff {

class buff_slow : public buff_abstract {
 public:
  static constexpr const char* TAG = "buff.buff_slow";

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

  // "-{0}" with the ratio as a percentage (0.3 shows -30%); false, text unchanged, for a ratio
  // not above 0 or without a text.
  bool set_ratio(float in_ratio) override;

 protected:
  bool init() override;

 private:
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_buff
