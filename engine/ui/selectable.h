// Base of the interactive widgets (button, toggle, slider, input field, dropdown, scroll bar):
// the interactable switch and the colour states it shows on its target graphic (normal,
// pressed, disabled; the tint multiplies the graphic's own colour). A widget is interactable
// when its switch is on and no canvas group above it turns interaction off.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"

namespace engine::ui {

enum class selection_state { normal, highlighted, pressed, selected, disabled };

struct color_block {
  color normal_color = color::white();
  color highlighted_color = color::from_bytes(245, 245, 245);
  color pressed_color = color::from_bytes(200, 200, 200);
  color selected_color = color::from_bytes(245, 245, 245);
  color disabled_color = color::from_bytes(200, 200, 200, 128);
  float color_multiplier = 1.0f;
};

class selectable : public component, public pointer_down_handler, public pointer_up_handler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool v);
  // The switch, the canvas groups above and the component's own state.
  bool is_interactable() const;

  graphic* target_graphic() const { return target_graphic_.get(); }
  void set_target_graphic(graphic* g);
  const color_block& colors() const { return colors_; }
  void set_colors(const color_block& c);

  selection_state current_state() const;
  bool is_pressed() const { return pressed_; }

  void on_pointer_down(pointer_event_data& e) override;
  void on_pointer_up(pointer_event_data& e) override;

 protected:
  selectable() = default;
  void awake() override;
  void on_enable() override { apply_state(); }
  void on_disable() override;
  void apply_state();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  ref<graphic> target_graphic_;
  color_block colors_;
};

}  // namespace engine::ui
