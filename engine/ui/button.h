// A push button: a click on it (press and release on the button, no drag in between) calls its
// on_click listeners while it is interactable; a disabled button swallows the click.
// click() runs the same as a finger's click from code.
#pragma once

#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class button : public selectable, public pointer_click_handler {
 public:
  static constexpr const char* TAG = "engine.ui.button";

  ui_event<>& on_click() { return on_click_; }
  void on_pointer_click(pointer_event_data& e) override;
  // Presses the button from code; false (nothing called) when it is not active or interactable.
  bool press();

 private:
  ui_event<> on_click_;
};

}  // namespace engine::ui
