/*
 * Serves soldier rows, pictures and menu paths, and passes on refresh requests. Lookups start from
 * the soldier index and go through the table; buff refreshes go to the utility made by init, and
 * refresh events reach listeners at once or through the timer.
 */
#include "src/battle/unit/soldier/soldier_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "src/app/loader/atlas_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/battle/unit/soldier/local_data.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/game/timer.h"

namespace ns_unit::soldier {

soldier_mgr& soldier_mgr::instance() {
  static soldier_mgr mgr;
  return mgr;
}

// The constructor calls this, so the pointer is set before any refresh uses it; a later call
// destroys the old utility with whatever state it held.
void soldier_mgr::init() { util_global_buff_ = std::make_unique<util_global_buff>(); }

// Without listeners no timer is started. Without a timer instance a delayed request is raised at
// once instead of being lost.
bool soldier_mgr::dispatch_refresh(soldier_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  if (in_is_direct) return event_refresh.raise(in_index);
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return event_refresh.raise(in_index);
  // The index travels as the single element of a type-erased list, stored as soldier_enum::index;
  // the callback must ask for exactly that type.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_SOLDIER, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // mismatched list raises nothing.
        if (const auto* index = std::any_cast<soldier_enum::index>(&in_list->front())) {
          soldier_mgr::instance().event_refresh.raise(*index);
        }
      },
      list, true);
}

bool soldier_mgr::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the refresh is done for GAME.
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_global_buff(scene, ns_team::team_enum::team_type::MY_TEAM, in_need_dispatch, in_need_force,
                             in_use_unit_id);
}

bool soldier_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                      bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  return util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_dispatch, in_need_force, in_use_unit_id);
}

std::shared_ptr<soldier_data> soldier_mgr::get_data(soldier_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

engine::sprites::sprite_ptr soldier_mgr::get_pic(soldier_enum::index in_index) const {
  if (in_index == soldier_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SOLDIER_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

std::string soldier_mgr::get_ui_path(soldier_enum::index in_index) const {
  const std::shared_ptr<soldier_data> row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

// An empty name returns early, otherwise the result would be the bare folder path.
std::string soldier_mgr::get_ui_path(const std::string& in_filename) {
  if (in_filename.empty()) return "";
  return lang_mgr::fill_placeholder(UI_PATH, 0, in_filename);
}

}  // namespace ns_unit::soldier
