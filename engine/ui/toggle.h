// An on/off switch: a click flips it (while interactable), its check graphic shows while on, and
// on_value_changed hears every change. In a toggle group, turning one on turns the others off,
// and the last one on cannot be clicked off unless the group allows it.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class toggle_group;

class toggle : public selectable, public pointer_click_handler {
 public:
  static constexpr const char* TAG = "engine.ui.toggle";

  bool is_on() const { return is_on_; }
  // Sets the state and tells the listeners when it changed.
  void set_is_on(bool v) { set(v, true); }
  void set_is_on_without_notify(bool v) { set(v, false); }

  graphic* check_graphic() const { return check_.get(); }
  void set_check_graphic(graphic* g);
  toggle_group* group() const { return group_.get(); }
  // Joins a group (null leaves it); a toggle that is on turns the group's others off.
  void set_group(toggle_group* g);

  ui_event<bool>& on_value_changed() { return on_value_changed_; }
  void on_pointer_click(pointer_event_data& e) override;

 protected:
  void on_destroy() override;

 private:
  friend class toggle_group;
  void set(bool v, bool notify);
  void show_check();

  bool is_on_ = false;
  ref<graphic> check_;
  ref<toggle_group> group_;
  ui_event<bool> on_value_changed_;
};

}  // namespace engine::ui
