/*
 * Builds a unit's menu figure in two stages: row, path and template are fetched first, while
 * nothing has been created, and only then is the template instantiated and dressed. The path comes
 * from the manager of the unit's kind, and an empty one ends the making. Nothing is kept here; the
 * returned figure is a component of the new object and lives no longer than that object.
 */
#include "src/model/battle/unit/util_unit_ui.h"

#include "src/model/battle/unit/unit_ui.h"

#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

std::string util_unit_ui::get_ui_path(unit_enum::unit_type in_unit_type, int in_unit_index, int in_equipment_index,
                                      ns_berserker::berserker_enum::index in_berserker_index,
                                      bool in_is_auto_find) const {
  // The unit index is cast to the index enum of its kind, so the same number names different rows
  // for a SOLDIER and a MONSTER. HERO ignores it and uses the equipment, the berserker form and
  // in_is_auto_find, which the other kinds ignore.
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO:
      return hero::hero_mgr::instance().get_ui_path(in_equipment_index, in_berserker_index, in_is_auto_find);
    case unit_enum::unit_type::SOLDIER:
      return soldier::soldier_mgr::instance().get_ui_path(static_cast<soldier::soldier_enum::index>(in_unit_index));
    case unit_enum::unit_type::MONSTER:
      return monster::monster_mgr::instance().get_ui_path(static_cast<monster::monster_enum::index>(in_unit_index));
    case unit_enum::unit_type::GAME_OBJ:
      return game_obj::game_obj_mgr::instance().get_ui_path(static_cast<game_obj::game_obj_enum::index>(in_unit_index));
    default:
      return "";
  }
}

unit_ui* util_unit_ui::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, engine::vec2 in_pos, engine::vec3 in_scale,
                                    engine::vec2 in_anchor_min, engine::vec2 in_anchor_max, bool in_is_touch_enable,
                                    float in_rect_height, float in_max_scale, int in_weapon_index,
                                    int in_armor_index, ns_berserker::berserker_enum::index in_berserker_index,
                                    bool in_is_auto_find) const {
  if (!in_parent) return nullptr;
  // The row is required for a HERO too, although the hero's path does not depend on it, because
  // the figure receives it below.
  std::shared_ptr<unit_local_data> row = unit_mgr::instance().get_unit_local_data(in_unit_type, in_unit_index);
  if (!row) return nullptr;
  const std::string path = get_ui_path(in_unit_type, in_unit_index, in_armor_index, in_berserker_index,
                                       in_is_auto_find);
  if (path.empty()) return nullptr;
  const auto tpl = engine::templates::load(path);
  if (!tpl) return nullptr;
  // Its set-up starts here and completes at once when its references are ready.
  engine::game_object* obj = engine::templates::instantiate(tpl, in_parent);
  if (!obj) return nullptr;
  auto* figure = obj->get_component<unit_ui>();
  auto* rt = obj->get_component<engine::ui::rect_transform>();
  // The object has already been created under the parent at this point, so it is destroyed before
  // giving up; otherwise an object that the caller has no pointer to would stay there.
  if (!figure || !rt) {
    obj->destroy();
    return nullptr;
  }
  rt->set_anchored_position(in_pos);
  obj->transform().set_local_scale(in_scale);
  rt->set_anchors(in_anchor_min, in_anchor_max);
  figure->set_unit_type(in_unit_type);
  figure->set_weapon_index(in_weapon_index);
  figure->set_armor_index(in_armor_index);
  figure->set_berserker_index(in_berserker_index);
  figure->set_unit_local_data(std::move(row));
  figure->set_btn_interactable(in_is_touch_enable);
  figure->set_scale_info(in_rect_height, in_max_scale);
  return figure;
}

}  // namespace ns_unit
