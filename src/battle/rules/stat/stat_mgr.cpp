/*
 * Answers questions about single stats and passes ability bonuses on to the two rule sets that lay
 * them. The manager keeps no data of its own: results are built from the arguments or come from
 * the language texts. Only buff_using_ability changes something, namely the stat set it is given.
 */
#include "src/battle/rules/stat/stat_mgr.h"

#include "src/battle/rules/ability/util_ability_stat_ratio.h"
#include "src/battle/rules/ability/util_ability_stat_value.h"
#include "src/core/game/lang_mgr.h"

namespace ns_unit {

stat_mgr& stat_mgr::instance() {
  static stat_mgr mgr;
  return mgr;
}

bool stat_mgr::is_percent_unit(stat_enum::index in_index) {
  switch (in_index) {
    case stat_enum::index::ATTACK:
    case stat_enum::index::HP:
    case stat_enum::index::MOVE_SPEED:
    case stat_enum::index::DODGE:
    case stat_enum::index::HIT:
    case stat_enum::index::MP:
    case stat_enum::index::DPS:
      return false;
    // A stat newly added to the enum counts as a percentage until it is listed above.
    default:
      return true;
  }
}

std::shared_ptr<lib_infinity_number::infinity_number> stat_mgr::calc_dps(
    const lib_infinity_number::infinity_number* in_atk, float in_atk_speed) const {
  // Written as a negated comparison so that a NaN interval is refused along with 0 and negatives.
  if (!in_atk || !(in_atk_speed > 0.0f)) return nullptr;
  auto dps = std::make_shared<lib_infinity_number::infinity_number>(*in_atk);
  // The speed is an interval, so a smaller value gives more: attack 100 at 0.5 makes 200.
  dps->divide(in_atk_speed, true);
  return dps;
}

std::string stat_mgr::str_name(stat_enum::index in_stat_type) const {
  const char* key = nullptr;
  switch (in_stat_type) {
    case stat_enum::index::ATTACK:
      key = "ATK";
      break;
    case stat_enum::index::HP:
      key = "HP";
      break;
    case stat_enum::index::ATTACK_SPEED:
      key = "ATK_SPEED";
      break;
    case stat_enum::index::MOVE_SPEED:
      key = "MOVE_SPEED";
      break;
    case stat_enum::index::CRITICAL_RATIO:
      key = "CRITICAL_RATIO";
      break;
    case stat_enum::index::CRITICAL_PROB:
      key = "CRITICAL_PROB";
      break;
    case stat_enum::index::DODGE:
      key = "DODGE";
      break;
    case stat_enum::index::HIT:
      key = "STAT_HIT";
      break;
    case stat_enum::index::MP:
      key = "MP";
      break;
    case stat_enum::index::RESISTANCE_POISON:
      key = "RESISTANCE_POISON";
      break;
    case stat_enum::index::DPS:
      key = "DPS";
      break;
    default:
      // Leaves before the text lookup, so the key is never null there.
      return std::string();
  }
  return lang_mgr::instance().get_text(key);
}

bool stat_mgr::buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                  ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                                  unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (!in_stat || !in_ability_data) return false;
  util_ability_stat_ratio::instance().buff_stat(in_stat, in_ability_data, in_scene_index, in_team);
  // Unlike the ratio pass, this one also takes the unit's kind and index.
  util_ability_stat_value::instance().buff_stat(in_stat, in_ability_data, in_scene_index, in_team, in_unit_type,
                                                in_unit_index);
  return true;
}

}  // namespace ns_unit
