/*
 * Joins the berserker rules to the services around them: the form table, the sprite atlas, the
 * popups, the timer and the battle's mode manager. Requests for a buff rebuild or a refresh event
 * can be put off through the timer, whose callbacks come back through instance() instead of
 * capturing the manager. Without a timer the same work runs immediately, so callers need no
 * separate path.
 */
#include "src/features/berserker/berserker_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"

namespace ns_berserker {

berserker_mgr& berserker_mgr::instance() {
  static berserker_mgr mgr;
  return mgr;
}

// The constructor calls this, and a later call replaces all the utility objects, so a raw pointer
// or reference to one of them must not be kept across it.
void berserker_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_buy_ = std::make_unique<util_buy>();
  util_levelup_ = std::make_unique<util_levelup>();
  // Has to follow the creation of util_stat_, which it dereferences. Because both are rebuilt
  // here, the new util_reset is given the new util_stat and not the one just destroyed.
  util_reset_ = std::make_unique<util_reset>(*util_stat_);
  util_global_buff_ = std::make_unique<util_global_buff>();
}

// --- table ---

std::shared_ptr<berserker_data> berserker_mgr::get_data(berserker_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::string berserker_mgr::str_name(berserker_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row ? row->name : std::string();
}

engine::sprites::sprite_ptr berserker_mgr::get_btn_sprite(berserker_enum::index in_index) const {
  // NONE (-1) stops here, before a name is built; SLIME (1) asks the atlas for "berserker-1".
  if (static_cast<int>(in_index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "berserker-" + std::to_string(static_cast<int>(in_index)));
}

// --- player actions ---

bool berserker_mgr::levelup(berserker_enum::index in_index) {
  const auto owned = berserker_info_mgr_my::instance().get_item(in_index);
  // The shared pointer in owned keeps the form alive while do_levelup works on the raw pointer.
  return owned ? do_levelup(owned.get()) : false;
}

bool berserker_mgr::show_levelup(berserker_enum::index in_index) const {
  if (in_index == berserker_enum::index::NONE) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::BERSERKER_LEVELUP, in_index);
}

// --- team-wide buff ---

bool berserker_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the rebuild falls back to scene GAME.
  const scene_index scene = scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
  return refresh_global_buff(scene, team_type::MY_TEAM, in_is_force);
}

bool berserker_mgr::refresh_global_buff_delay() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return refresh_global_buff(true);
  // No scene is passed along: the callback looks up the current battle scene when it fires, so a
  // scene change in between is followed.
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BERSERKER_GLOBAL_BUFF, 1,
      [](const obj_list&) { berserker_mgr::instance().refresh_global_buff(true); }, nullptr, true);
}

// --- battle side ---

bool berserker_mgr::check_berserker_start(team_type in_team, bool in_is_auto) {
  return berserker_mode_mgr::instance().check_berserker_start(in_team, in_is_auto);
}

bool berserker_mgr::reset_berserker(team_type in_team) { return berserker_mode_mgr::instance().reset_berserker(in_team); }

// --- events ---

bool berserker_mgr::dispatch_refresh(berserker_enum::index in_index, bool in_is_direct) {
  // Listeners are looked for at the time of the request; with none, no timer starts, and one that
  // subscribes later in the same frame hears nothing of this change.
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // A direct raise leaves a pending delayed one in place, so listeners can hear both.
  if (in_is_direct || !timer) return event_refresh.raise(in_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BERSERKER, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The cast matches only the exact enum type put in the list above; an index boxed as an
        // int would give null and raise nothing.
        if (const auto* index = std::any_cast<berserker_enum::index>(&in_list->front())) {
          berserker_mgr::instance().event_refresh.raise(*index);
        }
      },
      list, true);
}

}  // namespace ns_berserker
