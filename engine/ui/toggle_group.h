// Keeps at most one of its toggles on (tabs, radio choices). With allow_switch_off false, the
// toggle that is on cannot be turned off by a click on it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {

class toggle;

class toggle_group : public component {
 public:
  static constexpr const char* TAG = "engine.ui.toggle_group";

  bool allow_switch_off() const { return allow_switch_off_; }
  void set_allow_switch_off(bool v) { allow_switch_off_ = v; }
  bool any_toggles_on() const;
  std::vector<toggle*> active_toggles() const;
  void set_all_toggles_off(bool notify = true);

 private:
  friend class toggle;
  void register_toggle(toggle& t);
  void unregister_toggle(toggle& t);
  void notify_on(toggle& t, bool notify);

  bool allow_switch_off_ = false;
  std::vector<ref<toggle>> toggles_;
};

}  // namespace engine::ui
