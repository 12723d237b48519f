#include "src/features/berserker/berserker_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

namespace ns_berserker {

berserker_mgr& berserker_mgr::instance() {
  static berserker_mgr mgr;
  return mgr;
}

void berserker_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_buy_ = std::make_unique<util_buy>();
  util_levelup_ = std::make_unique<util_levelup>();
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
  if (static_cast<int>(in_index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "berserker-" + std::to_string(static_cast<int>(in_index)));
}

// --- player actions ---

bool berserker_mgr::levelup(berserker_enum::index in_index) {
  const auto owned = berserker_info_mgr_my::instance().get_item(in_index);
  return owned ? do_levelup(owned.get()) : false;
}

bool berserker_mgr::show_levelup(berserker_enum::index in_index) const {
  if (in_index == berserker_enum::index::NONE) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::BERSERKER_LEVELUP, in_index);
}

// --- team-wide buff ---

bool berserker_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const scene_index scene = scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
  return refresh_global_buff(scene, team_type::MY_TEAM, in_is_force);
}

bool berserker_mgr::refresh_global_buff_delay() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return refresh_global_buff(true);
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BERSERKER_GLOBAL_BUFF, 1,
      [](const obj_list&) { berserker_mgr::instance().refresh_global_buff(true); }, nullptr, true);
}

// --- battle side ---

bool berserker_mgr::check_berserker_start(team_type in_team, bool in_is_auto) {
  if (in_team == team_type::MY_TEAM && in_is_auto != game_info_mgr::instance().is_berserker_mode_auto()) return false;
  return berserker_cooltime_mgr::get_instance(in_team).check_start();
}

bool berserker_mgr::is_berserker_ing(team_type in_team) const {
  return berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

float berserker_mgr::get_berserker_remain_time(team_type in_team) const {
  const berserker_cooltime_mgr& mode = berserker_cooltime_mgr::get_instance(in_team);
  return mode.is_berserker_ing() ? mode.cooltime_remain_sec() : 0.0f;
}

bool berserker_mgr::reset_berserker(team_type in_team) { return berserker_cooltime_mgr::get_instance(in_team).reset(); }

int berserker_mgr::get_gauge_add_value(team_type in_team) const {
  auto owned = get_equipped_info(in_team);
  if (!owned) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const scene_index scene = scenes ? scenes->current_scene_index() : scene_index::NONE;
  const float ratio = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::index::BERSERKER_GAUGE_BUFF, scene, in_team, ns_unit::unit_enum::unit_type::TEAM, 0,
      ns_unit::unit_enum::range_type::NONE);
  const float charge = owned->charge_speed();
  const float value = ns_unit::stat_item_buff_abstract::is_zero_amount(ratio) ? charge : charge + ratio * charge;
  return static_cast<int>(util_mgr::round_half_even(static_cast<double>(value)));
}

std::shared_ptr<berserker_info> berserker_mgr::get_equipped_info(team_type in_team) const {
  const berserker_enum::index form =
      ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(in_team, scene_index::NONE, -1);
  return form == berserker_enum::index::NONE ? nullptr : berserker_info_mgr::get_item(in_team, form);
}

float berserker_mgr::get_buff_attack(team_type in_team, const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  auto owned = get_equipped_info(in_team);
  return owned ? owned->attack_ratio() : 0.0f;
}

float berserker_mgr::get_buff_attack_speed(team_type in_team,
                                           const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  auto owned = get_equipped_info(in_team);
  return owned ? owned->attack_speed_ratio() : 0.0f;
}

float berserker_mgr::get_buff_move_speed(team_type in_team,
                                         const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  auto owned = get_equipped_info(in_team);
  return owned ? owned->move_speed_ratio() : 0.0f;
}

// --- events ---

bool berserker_mgr::dispatch_refresh(berserker_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (in_is_direct || !timer) return event_refresh.raise(in_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BERSERKER, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        if (const auto* index = std::any_cast<berserker_enum::index>(&in_list->front())) {
          berserker_mgr::instance().event_refresh.raise(*index);
        }
      },
      list, true);
}

}  // namespace ns_berserker
