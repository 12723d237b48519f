// ns_equipment::manage::overview::awakening::btn_awakening: the awakening button's cost text, the
// cards the player holds against the cards the next awakening takes ("{0} / {1}", the held count
// red when short).
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ns_equipment::manage::overview::awakening {

class btn_awakening : public engine::component {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.awakening.btn_awakening";
  static constexpr const char* COLOR_SHORT = "#FF0000";

  // False without a text or for a cost below 1 (the text unchanged).
  bool set_cost_text(std::int64_t in_have_count, int in_cost);

  void set_txt_cost(engine::ui::text* in_txt) { txt_cost_ = in_txt; }
  engine::ui::text* txt_cost() const { return txt_cost_.get(); }

 private:
  engine::ref<engine::ui::text> txt_cost_;
};

}  // namespace ns_equipment::manage::overview::awakening
