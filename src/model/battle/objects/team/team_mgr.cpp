/*
 * Checks a side's bookkeeping against what really stands in the scene, and keeps a table of makers
 * by scene and side. The enemy checks share one path: a walk over the engine's root objects
 * gathers the active tagged ones, their units on the dying list are dropped, and the rest is
 * compared with the enemy registry. The hero check reads the registry alone and relies on its
 * arrival order. Apart from the maker table nothing is stored, so each check works on the state at
 * the moment of the call.
 */
#include "src/model/battle/objects/team/team_mgr.h"

#include <mutex>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/hero/hero.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/tag_enum.h"

namespace ns_team {

// The object is created on the first call and never deleted, so references to it stay valid until
// the process ends.
team_mgr& team_mgr::instance() {
  static std::mutex lock;
  const std::lock_guard<std::mutex> guard(lock);
  static team_mgr* self = new team_mgr();
  return *self;
}

namespace {

// The active live objects carrying the tag, each hierarchy from its root down.
void collect_tagged(engine::game_object& in_obj, std::vector<engine::game_object*>& out_found) {
  // An inactive object ends the descent here, since nothing below it can be active in the
  // hierarchy either.
  if (!in_obj.alive() || !in_obj.active_in_hierarchy()) return;
  if (in_obj.compare_tag(tag_enum::MONSTER)) out_found.push_back(&in_obj);
  for (engine::transform* child : in_obj.transform().children()) {
    if (child) collect_tagged(child->game_obj(), out_found);
  }
}

}  // namespace

// The table is cleared first, so an empty list uninstalls everything. Only raw pointers are kept:
// the makers must outlive their stay in the table.
void team_mgr::install_scene_makers(const std::vector<scene_team_maker*>& in_makers) {
  scene_makers_ = {};
  for (scene_team_maker* maker : in_makers) {
    if (!maker) continue;
    const int scene = static_cast<int>(maker->scene_index());
    const int team = static_cast<int>(maker->team());
    const std::string where = "scene " + std::to_string(scene) + ", team " + std::to_string(team);
    const bool lined_up_side =
        maker->team() == team_enum::team_type::MY_TEAM || maker->team() == team_enum::team_type::ENEMY_TEAM;
    // Relies on the enum order, with the side modes' scenes lying between GAME and END. It also
    // keeps both indices inside the table before the slot is taken.
    if (scene <= static_cast<int>(ns_scene::scene_enum::index::GAME) || scene >= SCENE_COUNT || !lined_up_side) {
      log_mgr::instance().log_error(TAG, "scene team maker for no side mode's side : " + where);
      continue;
    }
    // A reference to the table's entry, so the assignment at the end of the loop fills the table
    // itself. The first maker for a slot wins.
    scene_team_maker*& slot = scene_makers_[static_cast<std::size_t>(scene)][static_cast<std::size_t>(team)];
    if (slot) {
      log_mgr::instance().log_error(TAG, "second scene team maker : " + where);
      continue;
    }
    slot = maker;
  }
}

// Both indices are checked while still signed, because a negative value cast to size_t would
// become a huge index.
scene_team_maker* team_mgr::get_scene_maker(ns_scene::scene_enum::index in_scene, team_enum::team_type in_team) const {
  const int scene = static_cast<int>(in_scene);
  const int team = static_cast<int>(in_team);
  if (scene < 0 || scene >= SCENE_COUNT || team < 0 || team >= TEAM_COUNT) return nullptr;
  return scene_makers_[static_cast<std::size_t>(scene)][static_cast<std::size_t>(team)];
}

// Dying units have left the registry but still stand in the scene, so they are filtered out;
// otherwise the checks would take them for strays.
std::vector<ns_unit::unit*> team_mgr::get_tag_units(const team_abstract* in_enemy) {
  std::vector<ns_unit::unit*> found;
  const engine::app* a = engine::app::current();
  if (!in_enemy || !a) return found;
  std::vector<engine::game_object*> tagged;
  for (engine::game_object* root : a->roots()) {
    if (root) collect_tagged(*root, tagged);
  }
  for (engine::game_object* obj : tagged) {
    ns_unit::unit* u = obj->get_component<ns_unit::unit>();
    if (u && !in_enemy->is_exist_dead_ani_unit(u)) found.push_back(u);
  }
  return found;
}

int team_mgr::get_tag_unit_count() const {
  return static_cast<int>(get_tag_units(battle_mgr::instance().get_team(team_enum::team_type::ENEMY_TEAM)).size());
}

bool team_mgr::check_count_exception_enemy_empty() const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_current_scene_pvp()) return false;
  const team_abstract* enemy = battle_mgr::instance().get_team(team_enum::team_type::ENEMY_TEAM);
  if (!enemy) {
    log_mgr::instance().log_error(TAG, "check_count_exception_empty error. team enemy null");
    return false;
  }
  // Registered units that are hidden (dead, awaiting their removal pass) have no live object to
  // be found by their tag: only the units present in the scene are compared.
  int team_count = 0;
  // With five registered units, one of them hidden, team_count is 4: four tagged units then agree,
  // while five are logged and give true.
  for (int id : enemy->unit_index_list()) {
    const ns_unit::unit* u = enemy->get_unit(id);
    if (u && u->game_obj().active_in_hierarchy()) ++team_count;
  }
  const int tag_count = static_cast<int>(get_tag_units(enemy).size());
  if (team_count == tag_count) return false;
  log_mgr::instance().log_error(TAG, "check_count_exception_empty error. team_unit_count : " +
                                         std::to_string(team_count) + ", tag_unit count : " +
                                         std::to_string(tag_count));
  return true;
}

// The threshold counts all tagged units, registered ones included: with in_check_count 3, two
// units give false. True means the pass ran, even if it found no stray.
bool team_mgr::check_count_exception_enemy(int in_check_count) const {
  const team_abstract* enemy = battle_mgr::instance().get_team(team_enum::team_type::ENEMY_TEAM);
  if (!enemy) return false;
  const std::vector<ns_unit::unit*> units = get_tag_units(enemy);
  const int n = static_cast<int>(units.size());
  if (n < 1 || n < in_check_count) return false;
  // Handles: disposing of one candidate may take another with it.
  std::vector<engine::ref<ns_unit::unit>> handles(units.begin(), units.end());
  for (const auto& handle : handles) {
    ns_unit::unit* u = handle.get();
    // Compares the unit itself, not its id, so an object whose id is registered for a different
    // unit still counts as a stray.
    if (u && !enemy->is_exist_unit(u)) team_abstract::dispose_unit(u, true);
  }
  return true;
}

std::vector<ns_unit::hero::hero*> team_mgr::get_hero_list(const team_abstract* in_team) {
  std::vector<ns_unit::hero::hero*> heroes;
  if (!in_team) return heroes;
  for (int id : in_team->unit_index_list()) {
    // The cast turns a null from get_unit, or a unit of another kind, into null, so both drop out
    // in one test.
    auto* h = dynamic_cast<ns_unit::hero::hero*>(in_team->get_unit(id));
    if (h && !h->is_dead()) heroes.push_back(h);
  }
  return heroes;
}

bool team_mgr::check_count_exception_hero(team_enum::team_type in_team) const {
  if (in_team == team_enum::team_type::NONE) return false;
  const team_abstract* side = battle_mgr::instance().get_team(in_team);
  if (!side) return false;
  const std::vector<ns_unit::hero::hero*> heroes = get_hero_list(side);
  if (heroes.size() < 2) return false;
  // The newest hero is last in arrival order and is left out: of heroes 3, 8 and 12, only 12
  // stays. The size test above keeps end() - 1 valid.
  std::vector<engine::ref<ns_unit::unit>> older(heroes.begin(), heroes.end() - 1);
  for (const auto& handle : older) {
    ns_unit::unit* hero = handle.get();
    if (!hero) continue;
    // Logged before the disposal, as the id and name are read from the hero itself.
    log_mgr::instance().log_error(TAG, "check_count_exception_hero error. dispose! id " + std::to_string(hero->id()) +
                                           ", name : " + hero->game_obj().name() + ", is_berserker unit : " +
                                           (hero->is_berserker_unit() ? "True" : "False"));
    team_abstract::dispose_unit(hero, false);
  }
  return true;
}

}  // namespace ns_team
