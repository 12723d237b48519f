/*
 * Styles the text on its own object and adds the outline and shadow beside it.
 */
#include "src/framework/widget/text_setting.h"

#include "engine/core/game_object.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"

void text_setting::init() {
  // Must precede reset_setting, which uses the size as the upper end of the best-fit range.
  if (font_size_ < 1) font_size_ = 20;
  reset_setting();
  if (use_outline_) {
    auto* o = game_obj().add_component<engine::ui::outline>();
    o->set_effect_color(engine::color(0, 0, 0, 1));
    o->set_effect_distance({1, -1});
  }
  if (use_shadow_) {
    auto* s = game_obj().add_component<engine::ui::shadow>();
    s->set_effect_color(engine::color(0, 0, 0, 0.5f));
    s->set_effect_distance({2, -2});
  }
}

bool text_setting::reset_setting() {
  auto* txt = game_obj().get_component<engine::ui::text>();
  if (!txt) return false;
  txt->set_best_fit(true);
  txt->set_raycast_target(false);
  txt->set_style(font_style_);
  txt->set_font_size(font_size_);
  // At size 26 the text may shrink to 2 but doesn't grow past 26.
  txt->set_best_fit_range(2, font_size_);
  return true;
}
