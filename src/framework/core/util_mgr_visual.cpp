// util_mgr's operations on texts, colours, transparency and sorting order of scene objects.
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"

namespace {

// The null test comes first, so alive() is not called through a null pointer. The methods below
// use this guard before they touch a target, which covers both a missing pointer and an object
// that no longer counts as alive.
bool live(const engine::object* o) { return o && o->alive(); }

}  // namespace

// An empty text selects the default. If the default is empty too, the element's text is set to
// empty and the answer is still true, so the result tells that the target was live, not which text
// was used.
bool util_mgr::set_text(engine::ui::text* in_txt, std::string_view in_str, std::string_view in_str_default) const {
  if (!live(in_txt)) return false;
  in_txt->set_text(std::string(in_str.empty() ? in_str_default : in_str));
  return true;
}

bool util_mgr::set_text(engine::ui::input_field* in_input, std::string_view in_str,
                        std::string_view in_str_default) const {
  if (!live(in_input)) return false;
  in_input->set_text(std::string(in_str.empty() ? in_str_default : in_str));
  return true;
}

bool util_mgr::set_visible_outline(engine::game_object* in_obj, bool in_is_enalbed) const {
  if (!live(in_obj)) return false;
  auto* o = in_obj->get_component<engine::ui::outline>();
  // A live object without an outline answers the same as a dead one; no outline is added to it.
  if (!o) return false;
  o->set_enabled(in_is_enalbed);
  return true;
}

// The guard has to run before game_obj(), because that call goes through the pointer. The overload
// for objects then checks the owner and looks up the outline.
bool util_mgr::set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const {
  if (!live(in_obj)) return false;
  return set_visible_outline(&in_obj->game_obj(), in_is_enalbed);
}

bool util_mgr::set_color(engine::ui::graphic* in_graphic, engine::color in_color) const {
  if (!live(in_graphic)) return false;
  in_graphic->set_color(in_color);
  return true;
}

bool util_mgr::set_color(engine::ui::graphic* in_graphic, std::string_view in_str_color) const {
  if (!live(in_graphic)) return false;
  // Text that does not parse as a colour gives white, and the answer is still true.
  in_graphic->set_color(convert_color_using_string(in_str_color, engine::color::white()));
  return true;
}

engine::color util_mgr::convert_color_using_string(std::string_view in_str_color, engine::color in_default_color) const {
  const auto c = engine::ui::rich_text::parse_color(in_str_color);
  return c ? *c : in_default_color;
}

// Writes the tint, not the colour that set_color writes. set_alpha_ui_renderer edits the alpha of
// this same tint, so of the two calls the later one decides it.
bool util_mgr::set_color_material(engine::ui::graphic* in_graphic, engine::color in_color) const {
  if (!live(in_graphic)) return false;
  in_graphic->set_tint(in_color);
  return true;
}

bool util_mgr::set_color_material(engine::game_object* in_obj, engine::color in_color) const {
  if (!live(in_obj)) return false;
  auto* r = in_obj->get_component<engine::renderer>();
  // Testing shared_material() first means material() is asked only of a renderer that has one.
  if (!r || !r->shared_material()) return false;
  r->material().set_color(in_color);
  return true;
}

// The sprite renderers found all get the same absolute alpha: with 0.3 passed, children at 1.0 and
// 0.5 both end at 0.3. A live object without sprite renderers answers false.
bool util_mgr::set_alpha(engine::game_object* in_obj, float in_alpha) const {
  if (!live(in_obj)) return false;
  const auto list = in_obj->get_components_in_children<engine::sprite_renderer>(true);
  for (auto* r : list) r->set_alpha(in_alpha);
  return !list.empty();
}

bool util_mgr::set_alpha(engine::sprite_renderer* in_renderer, float in_alpha) const {
  if (!live(in_renderer)) return false;
  in_renderer->set_alpha(in_alpha);
  return true;
}

bool util_mgr::set_alpha_ui(engine::ui::graphic* in_graphic, float in_alpha) const {
  if (!live(in_graphic)) return false;
  in_graphic->set_alpha(in_alpha);
  return true;
}

bool util_mgr::set_alpha_ui(engine::game_object* in_obj, float in_alpha, bool in_is_include_children) const {
  if (!live(in_obj)) return false;
  // Without children, only the graphic found on the object itself counts, and its absence is a
  // failure even if children have graphics.
  if (!in_is_include_children) {
    auto* g = in_obj->get_component<engine::ui::graphic>();
    if (!g) return false;
    g->set_alpha(in_alpha);
    return true;
  }
  const auto list = in_obj->get_components_in_children<engine::ui::graphic>(true);
  for (auto* g : list) g->set_alpha(in_alpha);
  return !list.empty();
}

bool util_mgr::set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  if (!live(in_obj)) return false;
  return set_alpha_ui(&in_obj->game_obj(), in_alpha, in_is_include_children);
}

bool util_mgr::set_alpha_ui_renderer(engine::game_object* in_obj, float in_alpha,
                                     bool in_is_include_children) const {
  if (!live(in_obj)) return false;
  // Only the alpha of the tint is replaced: (1, 0.5, 0, 1) with 0.25 becomes (1, 0.5, 0, 0.25).
  auto apply = [in_alpha](engine::ui::graphic* g) { g->set_tint(g->tint().with_alpha(in_alpha)); };
  if (!in_is_include_children) {
    auto* g = in_obj->get_component<engine::ui::graphic>();
    if (!g) return false;
    apply(g);
    return true;
  }
  const auto list = in_obj->get_components_in_children<engine::ui::graphic>(true);
  for (auto* g : list) apply(g);
  return !list.empty();
}

bool util_mgr::set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  if (!live(in_obj)) return false;
  return set_alpha_ui_renderer(&in_obj->game_obj(), in_alpha, in_is_include_children);
}

// One order is written to all sprite renderers found, so different orders among the children are
// not kept.
bool util_mgr::set_sorting_order(engine::game_object* in_obj, int in_order) const {
  if (!live(in_obj)) return false;
  const auto list = in_obj->get_components_in_children<engine::sprite_renderer>(true);
  for (auto* r : list) r->set_sorting_order(in_order);
  return !list.empty();
}

bool util_mgr::reset_mesh_renderer_setting(engine::mesh_renderer* in_renderer) const { return live(in_renderer); }
