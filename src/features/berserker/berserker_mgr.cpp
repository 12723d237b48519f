#include "src/features/berserker/berserker_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/core/util_mgr.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker/local_data.h"

namespace ns_berserker {

berserker_mgr& berserker_mgr::instance() {
  static berserker_mgr mgr;
  return mgr;
}

std::shared_ptr<berserker_data> berserker_mgr::get_data(berserker_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

engine::sprites::sprite_ptr berserker_mgr::get_btn_sprite(berserker_enum::index in_index) const {
  if (static_cast<int>(in_index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "berserker-" + std::to_string(static_cast<int>(in_index)));
}

bool berserker_mgr::check_berserker_start(team_type in_team, bool in_is_auto) {
  if (in_team == team_type::MY_TEAM && in_is_auto != game_info_mgr::instance().is_berserker_mode_auto()) return false;
  return berserker_cooltime_mgr::get_instance(in_team).check_start();
}

bool berserker_mgr::is_berserker_ing(team_type in_team) const {
  return berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

bool berserker_mgr::reset_berserker(team_type in_team) { return berserker_cooltime_mgr::get_instance(in_team).reset(); }

int berserker_mgr::get_gauge_add_value(team_type in_team) const {
  const berserker_enum::index form =
      ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(in_team, ns_scene::scene_enum::index::NONE, -1);
  if (form == berserker_enum::index::NONE) return -1;
  auto owned = berserker_info_mgr::get_item(in_team, form);
  if (!owned) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const ns_scene::scene_enum::index scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  const float ratio = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::index::BERSERKER_GAUGE_BUFF, scene, in_team, ns_unit::unit_enum::unit_type::TEAM, 0,
      ns_unit::unit_enum::range_type::NONE);
  const float charge = owned->charge_speed();
  const float value = ns_unit::stat_item_buff_abstract::is_zero_amount(ratio) ? charge : charge + ratio * charge;
  return static_cast<int>(util_mgr::round_half_even(static_cast<double>(value)));
}

std::shared_ptr<berserker_info> berserker_mgr::get_equipped_info(team_type in_team) const {
  const berserker_enum::index form =
      ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(in_team, ns_scene::scene_enum::index::NONE, -1);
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

bool berserker_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                        bool in_need_force) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_berserker
