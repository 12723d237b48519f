// ns_stage::select::stage_input: the stage counter of the stage select popup: a label and minus
// and plus buttons that fire once on press and repeat while held. Every write of the count is
// clamped into its range and raised as event_select, also when the value stayed the same, so a
// held button at the end of the range still refreshes what listens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_continuity.h"
#include "src/framework/core/event.h"

namespace ns_stage::select {

class stage_input : public engine::component {
 public:
  static constexpr const char* TAG = "ns_stage.select.stage_input";

  ns_custom::event<void(int)> event_select;

  void init();
  // False, nothing changed, when max is below min or either is negative; else stores the range,
  // clamps the current value and redraws, without raising event_select.
  bool set_info(int in_min, int in_max, int in_current);
  int count_current() const { return count_current_; }
  // Clamped, redrawn and raised.
  void set_count_current(int in_value);
  int count_min() const { return count_min_; }
  int count_max() const { return count_max_; }
  bool set_text();
  bool check_exception();
  bool dispatch_select() const { return event_select.raise(count_current_); }
  void onSubClick();
  void onAddClick();

  void set_widgets(engine::ui::text* in_txt, btn_continuity* in_sub, btn_continuity* in_add) {
    txt_ = in_txt;
    btn_sub_ = in_sub;
    btn_add_ = in_add;
  }
  engine::ui::text* txt() const { return txt_.get(); }
  btn_continuity* btn_sub() const { return btn_sub_.get(); }
  btn_continuity* btn_add() const { return btn_add_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  engine::ref<engine::ui::text> txt_;
  engine::ref<btn_continuity> btn_sub_;
  engine::ref<btn_continuity> btn_add_;
  int count_min_ = -1;
  int count_max_ = -1;
  int count_current_ = -1;
};

}  // namespace ns_stage::select
