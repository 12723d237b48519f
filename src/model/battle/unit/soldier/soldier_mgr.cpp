/*
 * Serves the rest of the game as one access point for soldiers: it forwards lookups and
 * calculations to tables, atlases and owned utilities, and delivers soldier events to listeners.
 * Selection and non-direct refresh events travel through a one-frame timer whose callbacks have no
 * captures and come back through instance(). The selected soldier rides along in the timer's
 * argument list, while the refreshed one waits in pending_refresh_, where requests of the same
 * frame are merged.
 */
#include "src/model/battle/unit/soldier/soldier_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_unit::soldier {

// The manager is built on the first call, and its constructor runs init, so callers find the
// utilities in place.
soldier_mgr& soldier_mgr::instance() {
  static soldier_mgr mgr;
  return mgr;
}

// Calling it again replaces every utility, so pointers into the old ones dangle. Event listeners
// stay attached. A refresh timer still running then finds nothing pending and raises nothing.
void soldier_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_global_buff_ = std::make_unique<util_global_buff>();
  util_str_ = std::make_unique<util_str>();
  util_range_ = std::make_unique<util_range>();
  pending_refresh_.reset();
}

// --- Events ---

bool soldier_mgr::dispatch_select(soldier_enum::index in_index) {
  // Listeners are looked at when the timer fires, not here: true means only that the timer
  // started, even if nobody hears the event.
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_SOLDIER_SELECT, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast yields null for an entry of another type instead of
        // throwing, so such an entry raises no event.
        const auto* index = std::any_cast<soldier_enum::index>(&in_list->front());
        soldier_mgr& mgr = soldier_mgr::instance();
        if (index && !mgr.event_select.empty()) mgr.event_select.raise(*index);
      },
      list, true);
}

bool soldier_mgr::dispatch_refresh(soldier_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  if (in_is_direct) return event_refresh.raise(in_index);
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the refresh is raised at once rather than lost.
  if (!timer) return event_refresh.raise(in_index);
  constexpr auto kind = ns_timer::timer_enum::type::DELAY_REFRESH_SOLDIER;
  // A refresh whose timer no longer waits (it fired, or was stopped) is not pending.
  if (!timer->is_exist(kind)) pending_refresh_.reset();
  // Merges this request into the waiting one. Soldier A asked twice stays A; A followed by B
  // becomes NONE, which listeners read as every soldier. Once NONE, it stays NONE until delivery,
  // since any further single soldier differs from it.
  pending_refresh_ = pending_refresh_ && *pending_refresh_ != in_index ? soldier_enum::index::NONE : in_index;
  return timer->start(kind, 1, [](const obj_list&) { soldier_mgr::instance().onDispatchRefresh(); }, nullptr, true);
}

void soldier_mgr::onDispatchRefresh() {
  // The value is copied and the slot cleared before raising. A listener that requests another
  // refresh during the raise thus fills an empty slot, and nothing wipes its request afterwards.
  const std::optional<soldier_enum::index> index = pending_refresh_;
  pending_refresh_.reset();
  if (index && !event_refresh.empty()) event_refresh.raise(*index);
}

bool soldier_mgr::dispatch_ingame_list_make(team_type in_team) const {
  // A side of NONE is refused before the listeners are considered, so they never receive it from
  // here.
  if (in_team == team_type::NONE || event_ingame_list_make.empty()) return false;
  return event_ingame_list_make.raise(in_team);
}

bool soldier_mgr::show_manage(ns_popup::popup_enum::layer in_layer, scene_index in_scene, int in_set_index,
                              int in_type, soldier_enum::index in_index) const {
  return ns_popup::popup_mgr::instance().show_using_params2(ns_popup::popup_enum::index::SOLDIER_MANAGE, in_layer,
                                                            in_scene, in_set_index, in_type, in_index);
}

// --- Team buffs ---

bool soldier_mgr::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  // The short form covers MY_TEAM in the scene being fought; without a scene manager it falls back
  // to GAME.
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
  return refresh_global_buff(scene, team_type::MY_TEAM, in_need_dispatch, in_need_force, in_use_unit_id);
}

bool soldier_mgr::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch,
                                      bool in_need_force, bool in_use_unit_id) {
  // The null test comes first, so a missing utility gives false, the same answer as a refused
  // refresh.
  return util_global_buff_ &&
         util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_dispatch, in_need_force, in_use_unit_id);
}

// --- Rows, pictures, paths ---

std::shared_ptr<soldier_data> soldier_mgr::get_data(soldier_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<soldier_data> soldier_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::shared_ptr<std::vector<std::shared_ptr<soldier_data>>> soldier_mgr::get_pick_enable_data_list(int in_star) const {
  return local_data::instance().get_pick_enable_data_list(in_star);
}

// Sprites are filed under the decimal number of the index: a soldier with index 7 is looked up as
// "7". Renumbering the enum therefore means renaming the atlas entries, here and in get_pic_icon.
engine::sprites::sprite_ptr soldier_mgr::get_pic(soldier_enum::index in_index) const {
  if (in_index == soldier_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SOLDIER_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

engine::sprites::sprite_ptr soldier_mgr::get_pic_icon(soldier_enum::index in_index) const {
  if (in_index == soldier_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SOLDIER_ICON,
                                                    std::to_string(static_cast<int>(in_index)));
}

engine::sprites::sprite_ptr soldier_mgr::get_pic_empty() const {
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, PIC_EMPTY);
}

std::string soldier_mgr::get_ui_path(soldier_enum::index in_index) const {
  // The shared pointer keeps the row alive while its file name is read.
  const std::shared_ptr<soldier_data> row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string soldier_mgr::get_ui_path(const std::string& in_filename) {
  // An empty name stops here; filled in, it would give a path ending at the folder. A name such as
  // "knight" gives "prefab/unit/soldier/ui/knight".
  if (in_filename.empty()) return {};
  return lang_mgr::fill_placeholder(UI_PATH, 0, in_filename);
}

// --- Growth numbers ---

std::shared_ptr<soldier_info::ability_list> soldier_mgr::calc_ability_have(const soldier_data* in_data,
                                                                           int in_lv) const {
  // Only the row is checked here; in_lv is passed on as it came.
  if (!in_data) return nullptr;
  return ns_ability::ability_mgr::instance().calc_stat(&in_data->ability_have_list, in_lv, true, false);
}

std::shared_ptr<ns_skill::skill_stat_data> soldier_mgr::calc_skill_stat(const soldier_data* in_data,
                                                                        int in_awakening) const {
  // A row that has no skill numbers also gives null, so callers must test the result even when
  // they hold a valid row.
  if (!in_data || !in_data->skill_stat_data()) return nullptr;
  // The base numbers, the growth type and the growth value all come from the row; the awakening
  // count is the caller's only say.
  return ns_skill::skill_mgr::instance().calc_stat(in_data->skill_stat_data().get(), in_awakening,
                                                   in_data->awakening_add_type, in_data->awakening_add_value, false);
}

}  // namespace ns_unit::soldier
