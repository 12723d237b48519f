// ns_equipment::manage::overview::count_input: the count chooser of the compose page: a range, the
// current count kept inside it, and four buttons (minimum, maximum, minus, plus). Writing the
// count redraws it and announces it; setting the range only clamps and redraws.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/event.h"

namespace ns_equipment::manage::overview {

class count_input : public engine::component {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.count_input";

  ns_custom::event<void(std::int64_t)> event_select;

  // False (nothing changes) for max below min or a negative bound.
  bool set_info(std::int64_t in_min, std::int64_t in_max);
  std::int64_t count_current() const { return count_current_; }
  // Clamped into the range, redrawn and announced.
  void set_count_current(std::int64_t in_value);
  std::int64_t count_min() const { return count_min_; }
  std::int64_t count_max() const { return count_max_; }

  void onMinClick();
  void onMaxClick();
  void onSubClick();
  void onAddClick();
  // False without a listener.
  bool dispatch_select();
  // Clamps the current count into the range (no text, no event).
  void check_exception();

  void set_txt_count(engine::ui::text* in_txt) { txt_count_ = in_txt; }
  engine::ui::text* txt_count() const { return txt_count_.get(); }

 protected:
  void on_destroy() override { event_select.clear(); }

 private:
  void refresh_text();

  engine::ref<engine::ui::text> txt_count_;
  std::int64_t count_min_ = -1;
  std::int64_t count_max_ = -1;
  std::int64_t count_current_ = -1;
};

}  // namespace ns_equipment::manage::overview
