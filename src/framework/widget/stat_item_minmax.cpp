/*
 * Changes the look of a row's texts, treating the outline as a component that is kept and
 * switched.
 */
#include "src/framework/widget/stat_item_minmax.h"

#include "engine/core/game_object.h"
#include "engine/ui/outline.h"

namespace ns_stat {

bool stat_item_minmax::set_outline(engine::ui::text* in_txt, bool in_is_add) {
  if (!in_txt || !in_txt->alive() || !in_txt->game_obj().alive()) return false;
  engine::game_object& obj = in_txt->game_obj();
  auto* effect = obj.get_component<engine::ui::outline>();
  if (in_is_add) {
    // Reusing a disabled outline keeps repeated switching from piling up components on the text's
    // object.
    if (effect) {
      effect->set_enabled(true);
      return true;
    }
    // A new outline keeps its default colour and distance, as none are set here.
    return obj.add_component<engine::ui::outline>() != nullptr;
  }
  if (!effect) return false;
  effect->set_enabled(false);
  return true;
}

void stat_item_minmax::set_name_color(engine::color in_color) {
  if (engine::ui::text* t = txt_name()) t->set_color(in_color);
}

void stat_item_minmax::set_value_color(engine::color in_color) {
  if (engine::ui::text* t = txt_value()) t->set_color(in_color);
}

}  // namespace ns_stat
