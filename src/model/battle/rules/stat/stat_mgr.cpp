/*
 * Acts as a thin front over helpers: stat changes go to util_stat and the two ability singletons,
 * texts go to util_str. The classification, the damage per second and the viewing conversion are
 * worked out here. Apart from the two owned helpers it holds no state, so results depend on the
 * arguments alone.
 */
#include "src/model/battle/rules/stat/stat_mgr.h"

#include "src/model/battle/rules/ability/util_ability_stat_ratio.h"
#include "src/model/battle/rules/ability/util_ability_stat_value.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

stat_mgr& stat_mgr::instance() {
  // Built on the first call; the private constructor runs init, so both helpers exist before a
  // caller gets the reference.
  static stat_mgr mgr;
  return mgr;
}

bool stat_mgr::init() {
  // A repeated init destroys the previous helpers, so raw pointers taken earlier from util_str()
  // or util_stat() then dangle.
  util_str_ = std::make_unique<ns_unit::util_str>();
  util_stat_ = std::make_unique<ns_unit::util_stat>();
  return true;
}

bool stat_mgr::is_percent_unit(index in_index) {
  switch (in_index) {
    case index::ATTACK:
    case index::HP:
    case index::MOVE_SPEED:
    case index::DODGE:
    case index::HIT:
    case index::MP:
    case index::DPS:
      return false;
    // A newly added stat lands here and is shown as a percentage unless it gets a case above.
    default:
      return true;
  }
}

bool stat_mgr::refresh_stat(unit_enum::unit_type in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                            std::int64_t in_level) const {
  // Every check comes before the first write, so a refused call leaves the stat set untouched.
  // Level 1 is the lowest accepted.
  if (!util_stat_ || !in_stat || !in_base_stat || in_level < 1 || in_unit_type == unit_enum::unit_type::HERO) {
    return false;
  }
  util_stat_->refresh_stat_hp(in_stat, in_base_stat, in_level);
  return true;
}

bool stat_mgr::buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                  ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                                  unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (!in_stat || !in_ability_data) return false;
  // Ratio bonuses go on before absolute ones; keep this order, as both calls work on the same stat
  // set. Only the absolute pass needs the unit type and index.
  util_ability_stat_ratio::instance().buff_stat(in_stat, in_ability_data, in_scene_index, in_team);
  util_ability_stat_value::instance().buff_stat(in_stat, in_ability_data, in_scene_index, in_team, in_unit_type,
                                                in_unit_index);
  return true;
}

std::shared_ptr<stat_mgr::number> stat_mgr::calc_dps(const number* in_atk, float in_atk_speed) const {
  // Written as a negated comparison so that a NaN interval is refused along with 0 and negatives.
  if (!in_atk || !(in_atk_speed > 0.0f)) return nullptr;
  // Divides a copy, because the caller's attack number must stay as it is. An attack of 100 with
  // an interval of 2 gives 50.
  auto dps = std::make_shared<number>(*in_atk);
  dps->divide(in_atk_speed, true);
  return dps;
}

float stat_mgr::convert_value_for_viewing(index in_index, float in_value) const {
  // A ratio of 0.1234 becomes 12.34.
  if (is_percent_unit(in_index)) return util_mgr::instance().convert_percent(in_value, 2);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<float>(util_mgr::round_half_even(in_value));
}

// This and the text methods below test the helper before forwarding, so a missing one yields an
// empty string, not a null dereference.
std::string stat_mgr::str_attack(float in_value) const { return util_str_ ? util_str_->str_attack(in_value) : ""; }
std::string stat_mgr::str_defense(float in_value) const { return util_str_ ? util_str_->str_defense(in_value) : ""; }
std::string stat_mgr::str_hp(float in_value) const { return util_str_ ? util_str_->str_hp(in_value) : ""; }
std::string stat_mgr::str_attack_speed(float in_value) const {
  return util_str_ ? util_str_->str_attack_speed(in_value) : "";
}
std::string stat_mgr::str_critical(float in_value) const { return util_str_ ? util_str_->str_critical(in_value) : ""; }
std::string stat_mgr::str_range(unit_enum::range_type in_range_type) const {
  return util_str_ ? util_str_->str_range(in_range_type) : "";
}
std::string stat_mgr::str_name(index in_stat_type) const { return util_str_ ? util_str_->str_name(in_stat_type) : ""; }
std::string stat_mgr::str_unit(index in_index) const { return util_str_ ? util_str_->str_unit(in_index) : ""; }
std::string stat_mgr::str_stat(index in_index, float in_value, bool in_need_add_title) const {
  return util_str_ ? util_str_->str_stat(in_index, in_value, in_need_add_title) : "";
}
std::string stat_mgr::str_stat(index in_index, float in_value_min, float in_value_max, bool in_need_add_title) const {
  return util_str_ ? util_str_->str_stat(in_index, in_value_min, in_value_max, in_need_add_title) : "";
}
std::string stat_mgr::str_diff_stat_using_value(index in_index, float in_diff) const {
  return util_str_ ? util_str_->str_diff_stat_using_value(in_index, in_diff) : "";
}
std::string stat_mgr::str_sec(float in_value) const { return util_str_ ? util_str_->str_sec(in_value) : ""; }
std::string stat_mgr::str_diff_color(index in_index, float in_value, bool in_is_atk_speed_sec) const {
  return util_str_ ? util_str_->str_diff_color(in_index, in_value, in_is_atk_speed_sec) : "";
}
std::string stat_mgr::str_buff_name(stat_enum::buff_type in_buff_type) const {
  return util_str_ ? util_str_->str_buff_name(in_buff_type) : "";
}

}  // namespace ns_unit
