/*
 * Answers questions about units from their kind and index, and builds the menu figures. Lookups go
 * through get_unit_local_data for heroes and soldiers, while the boss, vorun and bomb questions go
 * straight to the monster manager. The overloads taking a unit check it for null and then ask by
 * kind and index. The manager holds no per-unit state, so the calls here can come in any order.
 */
#include "src/battle/unit/unit_mgr.h"

#include "engine/rig/rig_graphic.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/rules/ability/ability_container.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/battle/unit/monster/monster_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/util_basic_state.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"

namespace ns_unit {

unit_mgr& unit_mgr::instance() {
  // Built on the first call and shared by every caller after that.
  static unit_mgr mgr;
  return mgr;
}

std::shared_ptr<unit_local_data> unit_mgr::get_unit_local_data(unit_enum::unit_type in_unit_type,
                                                               int in_unit_index) const {
  // The index only has meaning together with the kind, as each kind casts it to its own enum.
  // MONSTER and GAME_OBJ end in the default, so whatever builds on the row must cope with null.
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO:
      return hero::hero_mgr::instance().get_data(static_cast<hero::hero_enum::index>(in_unit_index));
    case unit_enum::unit_type::SOLDIER:
      return soldier::soldier_mgr::instance().get_data(static_cast<soldier::soldier_enum::index>(in_unit_index));
    default:
      return nullptr;
  }
}

float unit_mgr::get_origin_move_vel(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  // The -1 for a missing row or missing stats is below 0, so is_enable_move reads it as a unit
  // that cannot walk. That covers MONSTER too, which has no row here.
  return row && row->base_stat() ? row->base_stat()->move_speed() : -1.0f;
}

bool unit_mgr::is_enable_move(const unit* in_unit) const {
  return in_unit && is_enable_move(in_unit->unit_type(), in_unit->index());
}

bool unit_mgr::is_enable_move(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  return get_origin_move_vel(in_unit_type, in_unit_index) > 0.0f;
}

namespace {

monster::monster_enum::index monster_index(const unit* in_unit) {
  // Dereferences the unit unchecked, so callers test is_monster first and rely on && to stop
  // before this runs.
  return static_cast<monster::monster_enum::index>(in_unit->index());
}

bool is_monster(const unit* in_unit) { return in_unit && in_unit->unit_type() == unit_enum::unit_type::MONSTER; }

}  // namespace

bool unit_mgr::is_boss(const unit* in_unit) const { return in_unit && is_boss(in_unit->unit_type(), in_unit->index()); }

bool unit_mgr::is_boss(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  // The kind is tested first because the same number in another kind's table means a different
  // unit and must not be cast to a monster index.
  return in_unit_type == unit_enum::unit_type::MONSTER &&
         monster::monster_mgr::instance().is_boss(static_cast<monster::monster_enum::index>(in_unit_index));
}

bool unit_mgr::is_boss_pure(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_boss_pure(monster_index(in_unit));
}

bool unit_mgr::is_vorun(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_vorun(monster_index(in_unit));
}

bool unit_mgr::is_bomb_type(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_bomb_type(monster_index(in_unit));
}

float unit_mgr::get_skill_cooltime(float in_origin_time, const ns_ability::ability_container* in_ability_data) const {
  if (!in_ability_data) return in_origin_time;
  // No ability reduces a skill's cooldown, so the reduction ratio is 0.
  const float value = in_origin_time;
  // The floor applies only with a container: 0.4 becomes 1 with one and stays 0.4 without, while 5
  // stays 5 either way.
  return value < 1.0f ? 1.0f : value;
}

bool unit_mgr::battle_start(unit* in_unit) const {
  if (!in_unit) return false;
  // The target is dropped before the basic state is taken, so the state change starts with no
  // target left from earlier.
  in_unit->reset_target();
  return util_basic_state::instance().reset_basic_state(in_unit, true);
}

bool unit_mgr::reset_basic_state(unit* in_unit, bool in_is_change_force) const {
  return util_basic_state::instance().reset_basic_state(in_unit, in_is_change_force);
}

engine::sprites::sprite_ptr unit_mgr::get_pic(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (in_unit_type != unit_enum::unit_type::SOLDIER) return nullptr;
  return soldier::soldier_mgr::instance().get_pic(static_cast<soldier::soldier_enum::index>(in_unit_index));
}

unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor,
                                bool in_touch_enable, int in_weapon_index, int in_armor_index,
                                ns_berserker::berserker_enum::index in_berserker_index, bool in_auto_find) {
  (void)in_auto_find;
  if (!in_parent) return nullptr;
  std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  if (!row) return nullptr;
  // Wired while inactive, so the figure wakes with its model and dress in place.
  auto* obj = engine::game_object::create("unit_ui", in_parent);
  obj->set_active(false);
  auto& rt = engine::ui::rect_transform::of(*obj);
  const engine::vec2 anchor = logic::enums::get_anchor_min(in_anchor);
  // Both anchors get the same point, so the figure is pinned to one spot of the parent and does
  // not stretch with it.
  rt.set_anchors(anchor, anchor);
  rt.set_anchored_position(in_pos);
  obj->transform().set_local_scale(in_scale);
  auto* graphic = obj->add_component<engine::rig_graphic>(row->filename());
  auto* figure = obj->add_component<unit_ui>();
  auto model = std::make_shared<ns_model::model_rig_ui>();
  // A model that fails to init is not attached, yet the figure is still returned. Its animation
  // calls then answer false, so callers should not take a non-null figure as proof of a model.
  if (model->init(graphic)) {
    model->set_raycast_target(in_touch_enable);
    figure->set_model(std::move(model));
  }
  figure->set_unit_type(in_unit_type);
  figure->set_weapon_index(in_weapon_index);
  figure->set_armor_index(in_armor_index);
  figure->set_berserker_index(in_berserker_index);
  // Moves the row away, so it has to come after the file name is read from it above.
  figure->set_unit_local_data(std::move(row));
  obj->set_active(true);
  // The rectangle must be captured after the scale is set, since it multiplies size by local
  // scale, and before set_init_complete, whose refresh_scale does nothing without a rectangle.
  figure->init_rect();
  figure->set_init_complete();
  return figure;
}

unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, ANCHOR_PRESET in_anchor, bool in_touch_enable,
                                float in_rect_height, float in_max_scale) {
  // Built at scale 1, so the captured height is the unscaled one that the automatic scale divides
  // by. The -1 indices and NONE leave the figure without weapon, armour or berserker form.
  unit_ui* figure = make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, {1.0f, 1.0f, 1.0f}, in_anchor,
                                 in_touch_enable, -1, -1, ns_berserker::berserker_enum::index::NONE, true);
  // The figure is already set up, so this rescales it at once. With a height of 200, a target of
  // 100 gives 0.5; a target of 300 gives 1.5, cut to 1.2 if that is the maximum.
  if (figure) figure->set_scale_info(in_rect_height, in_max_scale);
  return figure;
}

std::string unit_mgr::str_awakening(std::int64_t in_level) const {
  std::string text = lang_mgr::instance().get_text("AWAKENING_LV");
  // Placeholder 0 of the translated text takes the number. Unlike str_lv, a negative level is not
  // filtered out here.
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

std::string unit_mgr::str_lv(std::int64_t in_level) const {
  if (in_level < 0) return "";
  std::string text = lang_mgr::instance().get_text("LV");
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

}  // namespace ns_unit
