/*
 * Turns a make record and its table row into a fighting monster. Making runs the unit core's init
 * first, then reads type and boss flag from the row in a callback. Resetting builds the numbers in
 * a fixed order, since later steps use earlier ones: stat set, defence element, abilities, team
 * buffs, HP. What depends on the place of the fight comes from the stage manager in GAME and from
 * the rule held by monster_mgr in other scenes.
 */
#include "src/model/battle/unit/monster/monster.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/util_ability_refresh.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/monster/scene_monster_rule.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit_kind.h"

namespace ns_unit::monster {

namespace {

using scene = ns_scene::scene_enum::index;
using property = ns_property::property_enum::index;

// The current scene; NONE without a scene manager.
scene current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : scene::NONE;
}

// What the scene's folder adds to its monsters; null for the main stage and a scene without one.
const scene_monster_rule* scene_rule(scene in_scene) { return monster_mgr::instance().get_scene_rule(in_scene); }

}  // namespace

// Looked up by the unit's index on each call, so no row is kept here; callers check for null.
std::shared_ptr<monster_data> monster::row() const { return monster_mgr::instance().get_data(index()); }

bool monster::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  // The record has to be in make_data_ before the callback runs, because init_internal refuses a
  // null one.
  if (!util_unit_kind::take_record(*this, make_data_, in_make_data, in_is_reuse, [this] { return init_internal(); })) {
    return false;
  }
  set_unit_info(make_data_->additional_info_list());
  init_hp_gauge();
  return true;
}

bool monster::init_internal() {
  const std::shared_ptr<monster_data> data_row = row();
  // All checks come before the first write, so a refusal leaves the type and boss flag as they
  // were.
  if (!make_data_ || !data_row || !data_row->base_stat() || !data()) return false;
  type_ = data_row->type();
  is_boss_ = monster_mgr::is_boss(type_);
  return util_unit_kind::init_from_row(this, data_row.get(), static_cast<int>(type_));
}

bool monster::reset_stat() {
  if (!ns_scene::scene_mgr::instance() || !make_data_ || !brain()) return false;
  const std::shared_ptr<monster_data> data_row = row();
  if (!data_row || !stat() || !data() || !refresh_stat(data_row.get())) return false;
  // Must precede refresh_ability: make_ability hands property_defense() to the scene's ability
  // rules.
  set_property();
  refresh_ability(data_row.get());
  const scene current = current_scene();
  // Table monsters carry maker id -1 from make_normal_data, so a summoned one with a maker id of 0
  // or more skips these buffs. The call follows refresh_ability, which empties the container
  // passed here.
  if (make_data_->maker_id() < 0) {
    unit_mgr::instance().refresh_buff_stat(team(), current, unit_enum::unit_type::MONSTER, index(), stat(),
                                           ability_data(), true);
  }
  const scene_monster_rule* rule = scene_rule(current);
  // Shared HP needs both values. With 300 left of 1000, the stat set's origin HP becomes 1000 and
  // the brain receives 300 and 1000, so the fight resumes where the shared HP stands.
  if (rule && rule->monster_hp() && rule->monster_hp_max()) {
    stat()->set_origin_hp(rule->monster_hp_max());
    brain()->reset_hp(rule->monster_hp(), rule->monster_hp_max());
  } else {
    const auto hp = stat()->hp();
    brain()->reset_hp(hp.get());
  }
  print_stat();
  return true;
}

bool monster::refresh_stat(const monster_data* in_data) {
  unit_stat* own = stat();
  if (!own) return false;
  own->reset();
  // The record's stats are cloned into the unit's own set, and the level rule below is skipped.
  // DROOBY goes by the row even when its record holds stats.
  if (make_data_ && make_data_->make_type() != unit_enum::make_type::DROOBY && make_data_->stat()) {
    own->clone(make_data_->stat().get());
    return true;
  }
  if (!in_data || !in_data->base_stat()) return false;
  own->set_using_base_stat(in_data->base_stat().get());
  // Without a positive level the row's base HP stands, and that counts as success.
  if (lv() <= 0) return true;
  util_stat* hp_rules = monster_mgr::instance().get_util_stat();
  if (!hp_rules) return false;
  // The rule takes the origin HP just set from the row, so the base stats must come first; a null
  // answer keeps that HP.
  if (const auto hp = hp_rules->get_hp(in_data->type(), lv(), own->origin_hp())) {
    own->set_origin_value(stat_enum::index::HP, hp.get());
  }
  return true;
}

bool monster::set_property() {
  if (!data()) return false;
  // A scene without a rule still passes NONE on below, rather than skipping the call.
  property defense = property::NONE;
  const scene current = current_scene();
  if (current == scene::GAME) {
    const auto& position = ns_stage::stage_info_mgr::instance();
    defense = ns_stage::stage_mgr::instance().get_monster_property(position.current_lv(), position.current_chapter());
  } else if (const scene_monster_rule* rule = scene_rule(current)) {
    defense = rule->get_monster_property();
  }
  return data()->set_property(property::NONE, defense);
}

bool monster::refresh_ability(const monster_data* in_data) {
  ns_ability::ability_container* abilities = ability_data();
  if (!ns_scene::scene_mgr::instance() || !abilities) return false;
  // Emptied first so that a repeated refresh does not pile the same abilities up.
  abilities->reset();
  ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(
      in_data ? in_data->base_stat().get() : nullptr, abilities, team(), id());
  make_ability(abilities);
  util_unit_kind::refresh_global_buff_ability(this);
  return true;
}

bool monster::make_ability(ns_ability::ability_container* io_ability_data) {
  if (!io_ability_data) return false;
  const scene current = current_scene();
  const property defense = property_defense();
  if (current == scene::GAME) {
    const auto& position = ns_stage::stage_info_mgr::instance();
    return ns_stage::stage_mgr::instance().make_monster_ability(io_ability_data, position.current_lv(),
                                                                position.current_chapter(), defense);
  }
  const scene_monster_rule* rule = scene_rule(current);
  return rule && rule->make_monster_ability(io_ability_data, defense);
}

void monster::dispose() {
  ani_stop();
  // With the record gone, reset_stat answers false until another init stores one.
  make_data_.reset();
  type_ = monster_enum::type::NONE;
  unit::dispose();
}

}  // namespace ns_unit::monster
