/*
 * Stands between the sources that publish buffs and the store that keeps them. Single abilities
 * are screened here and then handed to the store, while a full rebuild asks the installed sources
 * in part order to publish again. Sources must therefore be installed before refresh_all can have
 * any effect. It also decides which scenes count as battle scenes, and the store builds its
 * branches from that answer.
 */
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/log_mgr.h"

namespace ns_global_buff {

namespace {

// 0, and ratios within a few of the smallest steps of the float type around it, count as no
// bonus (the engine's approximate comparison with 0).
bool is_about_zero(float in_ratio) {
  const float size = std::fabs(in_ratio);
  // For an ordinary value the relative term is a millionth of the value and can't exceed it, so
  // the tiny fixed term decides: 0 is below it and counts as zero, 0.001 does not. The sign is
  // dropped first, so a negative ratio such as -0.2 is kept as a real effect.
  return size < std::max(1e-6f * size, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

global_buff_mgr& global_buff_mgr::instance() {
  static global_buff_mgr mgr;
  return mgr;
}

namespace {

bool is_battle_scene_fixed(global_buff_mgr::scene in_scene) {
  using scene = global_buff_mgr::scene;
  switch (in_scene) {
    case scene::GAME:
    case scene::DUNGEON_DWARF:
    case scene::DUNGEON_FLAME:
    case scene::DUNGEON_GATE:
    case scene::PVP_BASIC:
    case scene::DUNGEON_VORUN:
    case scene::RAID_NIGHTCAT:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool global_buff_mgr::is_battle_scene(scene in_scene) {
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) return scenes->is_battle_scene(in_scene);
  return is_battle_scene_fixed(in_scene);
}

bool global_buff_mgr::is_pvp_scene(scene in_scene) {
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) return scenes->is_pvp_scene(in_scene);
  return in_scene == scene::PVP_BASIC;
}

bool global_buff_mgr::add(scene in_scene, part in_part, const ns_ability::ability_stat_data* in_data,
                          team in_maker_team, int in_maker_unit_id) {
  // The null test has to come first, as the ratio and the index are both read from the record.
  if (!in_data || is_about_zero(in_data->ratio())) return false;
  if (!ns_ability::ability_mgr::instance().is_global_buff(in_data->index())) return false;
  return global_buff_ability_mgr::instance().add(in_scene, in_part, in_data, in_maker_team, in_maker_unit_id);
}

bool global_buff_mgr::add_using_list(scene in_scene, part in_part, const ability_list* in_list, team in_maker_team,
                                     int in_maker_unit_id) {
  if (!in_list || in_list->empty()) return false;
  // Single refusals are dropped: with three elements, one null and one of ratio 0, at most one is
  // stored and the answer is still true.
  for (const auto& data : *in_list) add(in_scene, in_part, data.get(), in_maker_team, in_maker_unit_id);
  return true;
}

bool global_buff_mgr::reset_part(team in_team, scene in_scene, part in_part) {
  global_buff_ability_mgr::instance().reset_part(in_team, in_scene, in_part);
  return true;
}

bool global_buff_mgr::reset(team in_team) {
  global_buff_ability_mgr::instance().reset(in_team);
  return true;
}

void global_buff_mgr::init() { global_buff_ability_mgr::instance().reset(); }

bool global_buff_mgr::remove_after_unit_dead(const ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  std::vector<part> parts;
  switch (in_unit->unit_type()) {
    case ns_unit::unit_enum::unit_type::SOLDIER:
      parts = {part::SOLDIER};
      break;
    case ns_unit::unit_enum::unit_type::HERO:
      parts = {part::HERO, part::EQUIPMENT};
      break;
    default:
      return false;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the main stage is taken as the current scene. Only this one scene is
  // cleaned; what the unit made in other scenes stays.
  const scene current = scenes ? scenes->current_battle_scene_index() : scene::GAME;
  global_buff_ability_mgr& store = global_buff_ability_mgr::instance();
  for (part p : parts) {
    // Both sides can be walked without harm to other makers, because the part removes only what
    // carries this unit's side and id. The results are ignored, so true means the kind was
    // handled, not that something was removed.
    for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) store.remove_ability(side, current, p, in_unit);
  }
  return true;
}

// The two enums are tied together by name, not by number. A part added without a case here would
// have its abilities enter under NONE.
ns_unit::stat_enum::buff_type global_buff_mgr::get_buff_type(part in_part) {
  using buff = ns_unit::stat_enum::buff_type;
  switch (in_part) {
    case part::HERO:
      return buff::HERO;
    case part::SOLDIER:
      return buff::SOLDIER;
    case part::EQUIPMENT:
      return buff::EQUIPMENT;
    case part::SKILL_HERO:
      return buff::SKILL_HERO;
    case part::TROPHY:
      return buff::TROPHY;
    case part::COLLECTION:
      return buff::COLLECTION;
    case part::AWAKENING_ABILITY:
      return buff::AWAKENING_ABILITY;
    case part::BERSERKER:
      return buff::BERSERKER;
    case part::BUFF_BLESS:
      return buff::BUFF_BLESS;
    default:
      return buff::NONE;
  }
}

std::vector<global_buff_mgr::scene> global_buff_mgr::dungeon_index_list() {
  std::vector<scene> found;
  // Scenes are tried by number up to and including BATTLE_DELAY, so a battle scene numbered above
  // it would get no store.
  for (int s = 0; s <= static_cast<int>(scene::BATTLE_DELAY); ++s) {
    if (is_battle_scene(scene(s))) found.push_back(scene(s));
  }
  if (!found.empty()) return found;
  // A scene manager whose scene table is not read yet knows no battle scene: the store, built
  // once, must not be left without scenes.
  for (int s = 0; s <= static_cast<int>(scene::BATTLE_DELAY); ++s) {
    if (is_battle_scene_fixed(scene(s))) found.push_back(scene(s));
  }
  return found;
}

bool global_buff_mgr::refresh_all(scene in_scene, team in_team, bool in_use_unit_id) {
  if (in_scene == scene::NONE || in_team == team::NONE) return false;
  // Outside PvP the enemy side is turned away before any source is asked, so its parts keep what
  // they held.
  if (in_team == team::ENEMY_TEAM && !is_pvp_scene(in_scene)) return false;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    // A missing source is logged and skipped, and the later parts are still rebuilt.
    if (stat_source* s = sources_[i]) {
      s->refresh_stat_part(in_scene, in_team, in_use_unit_id);
    } else {
      log_mgr::instance().log_error(TAG, "no stat source of part " + std::to_string(i));
    }
  }
  return true;
}

bool global_buff_mgr::add_hero_ability(ns_ability::ability_container& io_abilities, team in_team,
                                       int in_unit_id) const {
  bool added = false;
  for (const stat_source* s : sources_) {
    // The source is called before the flag is set, so every installed source gets its turn even
    // after one has added something.
    if (s && s->add_hero_ability(io_abilities, in_team, in_unit_id)) added = true;
  }
  return added;
}

void global_buff_mgr::install_sources(const std::vector<stat_source*>& in_sources) {
  // Cleared first, so a shorter new list leaves no pointer from the old set. The pointers are only
  // borrowed: each source must outlive its place here.
  sources_.fill(nullptr);
  for (stat_source* s : in_sources) {
    // A null element is treated as part -1 and so takes the same error path as a source with an
    // invalid part.
    const int p = s ? static_cast<int>(s->stat_part()) : -1;
    if (p < 0 || p >= static_cast<int>(part::END)) {
      log_mgr::instance().log_error(TAG, "stat source of no part : " + std::to_string(p));
      continue;
    }
    stat_source*& place = sources_[static_cast<std::size_t>(p)];
    // The first source of a part wins: of two for HERO, the second is logged and dropped.
    if (place) {
      log_mgr::instance().log_error(TAG, "second stat source of part " + std::to_string(p));
      continue;
    }
    place = s;
  }
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (!sources_[i]) log_mgr::instance().log_error(TAG, "no stat source of part " + std::to_string(i));
  }
}

bool global_buff_mgr::has_every_source() const {
  return std::all_of(sources_.begin(), sources_.end(), [](const stat_source* s) { return s != nullptr; });
}

stat_source* global_buff_mgr::source(part in_part) const {
  const int p = static_cast<int>(in_part);
  return p < 0 || p >= static_cast<int>(part::END) ? nullptr : sources_[static_cast<std::size_t>(p)];
}

}  // namespace ns_global_buff
