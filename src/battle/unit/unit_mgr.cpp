#include "src/battle/unit/unit_mgr.h"

#include "engine/ui/rect_transform.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"

namespace ns_unit {

unit_mgr& unit_mgr::instance() {
  static unit_mgr mgr;
  return mgr;
}

unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor,
                                bool in_touch_enable, int in_weapon_index, int in_armor_index, int in_berserker_index,
                                bool in_auto_find) {
  (void)in_auto_find;
  if (!in_parent || !figure_builder_ || in_unit_type == unit_enum::unit_type::NONE) return nullptr;
  auto* obj = engine::game_object::create("unit_ui", in_parent);
  obj->set_active(false);
  auto& rt = engine::ui::rect_transform::of(*obj);
  const engine::vec2 anchor = logic::enums::get_anchor_min(in_anchor);
  rt.set_anchors(anchor, anchor);
  rt.set_anchored_position(in_pos);
  obj->transform().set_local_scale(in_scale);
  auto* figure = obj->add_component<unit_ui>();
  if (!figure_builder_(*figure, in_unit_type, in_unit_index, in_weapon_index, in_armor_index, in_berserker_index)) {
    obj->destroy();
    return nullptr;
  }
  if (figure->model()) figure->model()->set_raycast_target(in_touch_enable);
  obj->set_active(true);
  return figure;
}

std::string unit_mgr::str_awakening(std::int64_t in_level) const {
  std::string text = lang_mgr::instance().get_text("AWAKENING_LV");
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

std::string unit_mgr::str_lv(std::int64_t in_level) const {
  if (in_level < 0) return "";
  std::string text = lang_mgr::instance().get_text("LV");
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

}  // namespace ns_unit
