// count_limit: owned count over inventory size ("12/15"), the count in red once the inventory is
// full, with a plus button that enlarges the inventory up to a maximum.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/framework/core/event.h"

class count_limit : public engine::component {
 public:
  static constexpr const char* TAG = "count_limit";

  using delegate_click = void();
  ns_custom::event<delegate_click> event_click;

  bool set_info(int in_count, int in_inventory_count, int in_max_count);
  // The plus button: raises event_click while the inventory can still grow.
  void onClick();
  bool dispatch_click() { return event_click.raise(); }

  int current_count() const { return current_count_; }
  int inventory_count() const { return inventory_count_; }
  int max_count() const { return max_count_; }
  bool is_inventory_max() const { return inventory_count_ >= max_count_; }

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_btn_plus(engine::ui::button* in_btn) { btn_plus_ = in_btn; }

 protected:
  void on_destroy() override { event_click.clear(); }

 private:
  engine::ref<engine::ui::text> txt_;
  engine::ref<engine::ui::button> btn_plus_;
  int current_count_ = -1;
  int inventory_count_ = -1;
  int max_count_ = -1;
};
