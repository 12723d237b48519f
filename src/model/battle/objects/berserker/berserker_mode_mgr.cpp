/*
 * Gives the rest of the battle a single entry to both sides' berserker modes. Starting, ending and
 * time queries are passed to the side's berserker_cooltime_mgr, which reports back through the
 * events kept here. The gauge points and stat ratios are worked out on each call from the equipped
 * form in the hero's kit. Nothing is cached, so a changed form counts from the next call, and the
 * events are the object's only state.
 */
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"

#include <optional>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_berserker {

namespace {

using form_numbers = ns_unit::hero::hero_kit::form_numbers;

// The side's equipped form when it owns it.
std::optional<form_numbers> equipped_form(berserker_mode_mgr::team_type in_team) {
  const ns_unit::hero::hero_kit* kit = ns_unit::hero::hero_mgr::instance().kit();
  // Empty both when there is no kit yet and when the kit has no numbers for the side; callers
  // treat the two alike.
  return kit ? kit->berserker_numbers(in_team) : std::nullopt;
}

}  // namespace

berserker_mode_mgr& berserker_mode_mgr::instance() {
  static berserker_mode_mgr mgr;
  return mgr;
}

bool berserker_mode_mgr::check_berserker_start(team_type in_team, bool in_is_auto) {
  // Keeps the automatic start and the button from both working: with the setting on, a call with
  // in_is_auto false is refused before the gauge is looked at, and the reverse with it off.
  if (in_team == team_type::MY_TEAM && in_is_auto != game_info_mgr::instance().is_berserker_mode_auto()) return false;
  return berserker_cooltime_mgr::get_instance(in_team).check_start();
}

bool berserker_mode_mgr::is_berserker_ing(team_type in_team) const {
  return berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

float berserker_mode_mgr::get_berserker_remain_time(team_type in_team) const {
  const berserker_cooltime_mgr& mode = berserker_cooltime_mgr::get_instance(in_team);
  // Running means a remainder above 0, so callers never see a negative time.
  return mode.is_berserker_ing() ? mode.cooltime_remain_sec() : 0.0f;
}

bool berserker_mode_mgr::reset_berserker(team_type in_team) {
  return berserker_cooltime_mgr::get_instance(in_team).reset();
}

int berserker_mode_mgr::get_gauge_add_value(team_type in_team) const {
  const std::optional<form_numbers> owned = equipped_form(in_team);
  // -1 tells "no form" apart from a form that charges 0 points, so check for it before adding the
  // result to a gauge.
  if (!owned) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  const float ratio = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::index::BERSERKER_GAUGE_BUFF, scene, in_team, ns_unit::unit_enum::unit_type::TEAM, 0,
      ns_unit::unit_enum::range_type::NONE);
  const float charge = owned->charge_speed;
  // The ratio is a share of the charge speed: charge 50 with ratio 0.25 gives 62.5, and the
  // half-to-even rounding below makes that 62, not 63. A ratio counted as zero leaves the charge
  // untouched.
  const float value = ns_unit::stat_item_buff_abstract::is_zero_amount(ratio) ? charge : charge + ratio * charge;
  return static_cast<int>(util_mgr::round_half_even(static_cast<double>(value)));
}

float berserker_mode_mgr::get_buff_attack(team_type in_team, const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  const std::optional<form_numbers> owned = equipped_form(in_team);
  // The countdown is not consulted: the form's ratio comes back whether or not the mode runs, so a
  // caller that wants it only during the mode has to ask is_berserker_ing. The two speed ratios
  // below work the same way.
  return owned ? owned->attack_ratio : 0.0f;
}

float berserker_mode_mgr::get_buff_attack_speed(team_type in_team,
                                                const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  const std::optional<form_numbers> owned = equipped_form(in_team);
  return owned ? owned->attack_speed_ratio : 0.0f;
}

float berserker_mode_mgr::get_buff_move_speed(team_type in_team,
                                              const ns_ability::ability_container* in_ability_data) const {
  (void)in_ability_data;
  const std::optional<form_numbers> owned = equipped_form(in_team);
  return owned ? owned->move_speed_ratio : 0.0f;
}

}  // namespace ns_berserker
