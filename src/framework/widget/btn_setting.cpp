/*
 * Copies the component's five colours into the button's colour block.
 */
#include "src/framework/widget/btn_setting.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

bool btn_setting::reset_setting() {
  auto* btn = game_obj().get_component<engine::ui::button>();
  if (!btn) return false;
  // Works on a copy, so fields not set below keep the button's values; set_colors puts it into
  // effect.
  engine::ui::color_block colors = btn->colors();
  colors.normal_color = normal_color_;
  colors.highlighted_color = highlight_color_;
  colors.pressed_color = pressed_color_;
  colors.selected_color = selected_color_;
  colors.disabled_color = disabled_color_;
  btn->set_colors(colors);
  return true;
}
